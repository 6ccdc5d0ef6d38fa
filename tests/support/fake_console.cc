// The in-memory terminal: the bytes the screen's sink sends are taken as a
// terminal takes them and kept as a transcript of lines. The wrap at column
// 80 and the blanking of control characters are the sink's own (output/),
// so the transcript shows what the real screen code wrote.
#include <deque>
#include <string>

#include "output/screen_sink.h"
#include "platform/console.h"
#include "platform/program_stop.h"
#include "tests/support/fake_platform.h"

namespace {
constexpr std::string_view ClearControl = "\x1b[H\x1b[2J";

std::vector<std::string> lines{""};
int row = 0;  // index into lines
int column = 0;
// The index of the line "[clear]" of the last clear: the screen's row 1 is
// the line after it.
int clearedAt = -1;
std::deque<std::string> answers;
int keyWaits = 0;
int beeps = 0;
int linesEnded = 0;

void NextLine() {
  ++row;
  column = 0;
  if (row == static_cast<int>(lines.size())) lines.emplace_back();
}

void PutChar(char c) {
  std::string& line = lines[row];
  if (static_cast<int>(line.size()) <= column) line.resize(column + 1, ' ');
  line[column] = c;
  ++column;
}

void Clear() {
  if (!(row == static_cast<int>(lines.size()) - 1 && lines[row].empty() && column == 0)) NextLine();
  lines[row] = "[clear]";
  clearedAt = row;
  NextLine();
}

// "ESC [ row ; column H", as ConsoleAppendCursor below makes it.
std::size_t MoveCursor(std::string_view bytes) {
  const std::size_t end = bytes.find('H');
  const std::string control(bytes.substr(2, end - 2));
  const std::size_t semicolon = control.find(';');
  row = clearedAt + std::stoi(control.substr(0, semicolon));
  column = std::stoi(control.substr(semicolon + 1)) - 1;
  while (row >= static_cast<int>(lines.size())) lines.emplace_back();
  return end + 1;
}

// The bytes as the terminal acts on them.
void Take(std::string_view bytes) {
  while (!bytes.empty()) {
    if (bytes.substr(0, ClearControl.size()) == ClearControl) {
      Clear();
      bytes.remove_prefix(ClearControl.size());
    } else if (bytes[0] == '\x1b') {
      bytes.remove_prefix(MoveCursor(bytes));
    } else {
      if (bytes[0] == '\n') {
        NextLine();
      } else if (bytes[0] == '\a') {
        ++beeps;
      } else {
        PutChar(bytes[0]);
      }
      bytes.remove_prefix(1);
    }
  }
}
}  // namespace

void FakeResetConsole() {
  // The sink starts again at row 1 of an empty screen.
  ScreenClear();
  ScreenFlush();
  lines.assign(1, "");
  row = 0;
  column = 0;
  clearedAt = -1;
  answers.clear();
  keyWaits = 0;
  beeps = 0;
  linesEnded = 0;
}

void FakeAnswers(std::initializer_list<std::string> more) {
  for (const std::string& answer : more) answers.push_back(answer);
}

std::string FakeScreen() {
  ScreenFlush();
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) text += '\n';
    text += lines[i];
  }
  return text;
}

std::string FakeScreenTrimmed() {
  std::string text = FakeScreen();
  std::string trimmed;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    std::string_view line = std::string_view(text).substr(start, end - start);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    trimmed += line;
    if (end == std::string::npos) break;
    trimmed += '\n';
    start = end + 1;
  }
  return trimmed;
}

int FakeKeyWaits() { return keyWaits; }
int FakeBeeps() {
  ScreenFlush();
  return beeps;
}
int FakeLinesEnded() {
  ScreenFlush();
  return linesEnded;
}

void ConsoleStart() {}
bool ConsoleSend(std::string_view bytes) {
  Take(bytes);
  return true;
}
const char* ConsoleError() { return ""; }
void ConsoleLinesEnded(int count) { linesEnded += count; }
void ConsoleAppendClear(std::string& bytes) { bytes += ClearControl; }
void ConsoleAppendCursor(std::string& bytes, int, int newRow, int newColumn) {
  bytes += "\x1b[" + std::to_string(newRow) + ';' + std::to_string(newColumn + 1) + 'H';
}
void ConsoleAppendBeep(std::string& bytes) { bytes += '\a'; }
void ConsoleWaitKey() { ++keyWaits; }
TypedLine ConsoleReadLine() {
  if (answers.empty()) StopProgram("Input ended at a question", 1);
  TypedLine line;
  line.text = answers.front();
  line.shown = line.text;
  answers.pop_front();
  return line;
}
void ConsoleRestore() {}
