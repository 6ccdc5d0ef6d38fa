// The numeric value of a field text: the longest leading decimal number, read
// by our own scan so that hexadecimal, "inf" or "nan" texts count as 0.
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

#include "samples/sample_record.h"

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(const std::string& text, std::size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

// The end of the number that starts at `start`, or `start` when there is none.
// An exponent letter counts only when digits follow it.
std::size_t NumberEnd(const std::string& text, std::size_t start) {
  std::size_t at = start;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  const std::size_t integerStart = at;
  at = SkipDigits(text, at);
  bool anyDigit = at > integerStart;
  if (at < text.size() && text[at] == '.') {
    const std::size_t fractionStart = at + 1;
    const std::size_t fractionEnd = SkipDigits(text, fractionStart);
    if (anyDigit || fractionEnd > fractionStart) {
      anyDigit = true;
      at = fractionEnd;
    }
  }
  if (!anyDigit) return start;
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e' || text[at] == 'D' || text[at] == 'd')) {
    std::size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const std::size_t exponentEnd = SkipDigits(text, exponent);
    if (exponentEnd > exponent) at = exponentEnd;
  }
  return at;
}
}  // namespace

double FieldValue(const std::string& text) {
  std::size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  const std::size_t end = NumberEnd(text, start);
  if (end == start) return 0;
  std::string number = text.substr(start, end - start);
  for (char& c : number) {
    if (c == 'D' || c == 'd') c = 'E';
  }
  // The prefix is a plain decimal number, which strtod reads whole and exactly.
  const double value = std::strtod(number.c_str(), nullptr);
  // A number beyond the range of a double is held as the largest double of its
  // sign: finite for every report, and its class sum is then not finite, so
  // the size table rejects the record.
  if (std::isinf(value)) return value < 0 ? -DBL_MAX : DBL_MAX;
  return value;
}
