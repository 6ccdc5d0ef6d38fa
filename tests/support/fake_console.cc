// The in-memory screen and keyboard: a transcript of lines with a cursor that
// wraps at 80 columns like the real screen.
#include <deque>
#include <string>

#include "platform/console.h"
#include "platform/program_stop.h"
#include "tests/support/fake_platform.h"

namespace {
std::vector<std::string> lines{""};
int row = 0;             // index into lines
int column = 0;
bool wrapPending = false;
std::deque<std::string> answers;
int keyWaits = 0;
int beeps = 0;

void PutChar(char c) {
  if (wrapPending) {
    wrapPending = false;
    ConsoleNewLine();
  }
  std::string& line = lines[row];
  if (static_cast<int>(line.size()) <= column) line.resize(column + 1, ' ');
  line[column] = c;
  if (++column == ScreenWidth) {
    column = ScreenWidth - 1;
    wrapPending = true;
  }
}
}  // namespace

void FakeResetConsole() {
  lines.assign(1, "");
  row = 0;
  column = 0;
  wrapPending = false;
  answers.clear();
  keyWaits = 0;
  beeps = 0;
}

void FakeAnswers(std::initializer_list<std::string> more) {
  for (const std::string& answer : more) answers.push_back(answer);
}

std::string FakeScreen() {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) text += '\n';
    text += lines[i];
  }
  return text;
}

std::string FakeScreenTrimmed() {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) text += '\n';
    std::string line = lines[i];
    while (!line.empty() && line.back() == ' ') line.pop_back();
    text += line;
  }
  return text;
}

int FakeKeyWaits() { return keyWaits; }
int FakeBeeps() { return beeps; }

void ConsoleStart() {}
void ConsoleWrite(std::string_view text) {
  for (char c : text) PutChar(c);
}
void ConsoleWritePrintable(std::string_view text) { ConsoleWrite(text); }
void ConsoleWritePrintableLine(std::string_view text) {
  ConsoleWrite(text);
  ConsoleNewLine();
}
std::string& ConsoleBuffer() {
  static std::string appended;
  return appended;
}
void ConsoleWritten(std::size_t from) {
  std::string& appended = ConsoleBuffer();
  ConsoleWrite(std::string_view(appended).substr(from));
  appended.clear();
}
void ConsoleWrittenPrintable(std::size_t from) { ConsoleWritten(from); }
void ConsoleWrittenPrintableLine(std::size_t from) {
  ConsoleWritten(from);
  ConsoleNewLine();
}
void ConsoleNewLine() {
  wrapPending = false;
  ++row;
  column = 0;
  if (row == static_cast<int>(lines.size())) lines.emplace_back();
}
void ConsoleClear() {
  if (!(row == static_cast<int>(lines.size()) - 1 && lines[row].empty() && column == 0)) ConsoleNewLine();
  lines[row] = "[clear]";
  ConsoleNewLine();
}
int ConsoleRow() { return row + 1; }
int ConsoleColumn() { return wrapPending ? ScreenWidth : column; }
void ConsoleSetCursor(int newRow, int newColumn) {
  wrapPending = false;
  row = newRow - 1;
  column = newColumn;
  while (row >= static_cast<int>(lines.size())) lines.emplace_back();
}
void ConsoleBeep() { ++beeps; }
void ConsoleWaitKey() { ++keyWaits; }
std::string ConsoleReadLine() {
  if (answers.empty()) StopProgram("Input ended at a question", 1);
  std::string answer = answers.front();
  answers.pop_front();
  ConsoleWrite(answer);
  ConsoleNewLine();
  return answer;
}
void ConsoleFlush() {}
void ConsoleRestore() {}
