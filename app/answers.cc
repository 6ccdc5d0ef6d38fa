// How every operator answer is read: one typed line taken as one item.
#include "app/answers.h"

#include <cmath>

#include "output/channel.h"
#include "output/screen_sink.h"
#include "samples/decimal_number.h"

namespace {
// Reads the prompt's answer until it is one item; the item's text.
std::string AskItem(std::string_view prompt, bool number, double* value) {
  for (;;) {
    PrintText(OutputChannel::Screen, prompt, false);
    ScreenFlush();
    const AnswerItem answer = ParseAnswer(ScreenReadLine());
    if (answer.oneItem && (!number || ParseNumberAnswer(answer.text, *value))) return answer.text;
    PrintText(OutputChannel::Screen, "Redo from start");
  }
}
}  // namespace

AnswerItem ParseAnswer(std::string_view line) {
  AnswerItem answer;
  std::size_t at = line.find_first_not_of(' ');
  if (at == std::string_view::npos) {
    answer.oneItem = true;
    return answer;
  }
  std::size_t rest;
  if (line[at] == '"') {
    // A quoted item runs to the next quote; blanks may follow it.
    const std::size_t close = line.find('"', at + 1);
    if (close == std::string_view::npos) {
      answer.text = std::string(line.substr(at + 1));
      rest = line.size();
    } else {
      answer.text = std::string(line.substr(at + 1, close - at - 1));
      rest = line.find_first_not_of(' ', close + 1);
    }
  } else {
    const std::size_t comma = line.find(',', at);
    std::string_view item = line.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    answer.text = std::string(item);
    rest = comma;
  }
  answer.oneItem = rest == std::string_view::npos || rest >= line.size();
  return answer;
}

bool ParseNumberAnswer(std::string_view item, double& value) {
  if (item.empty()) {
    value = 0;
    return true;
  }
  if (!IsDecimalNumber(item)) return false;
  value = DecimalNumberValue(item);
  // A number beyond the range of a double is refused like any other bad number.
  return std::isfinite(value);
}

std::string AskText(std::string_view prompt) { return AskItem(prompt, false, nullptr); }

double AskNumber(std::string_view prompt) {
  double value = 0;
  AskItem(prompt, true, &value);
  return value;
}

char FirstLetter(std::string_view answer) {
  return answer.empty() ? 0 : UpperCaseLetter(answer[0]);
}

