// The 80-column screen on standard output: VT100/ANSI controls, the row and
// column kept here whatever the terminal's width, output buffered in memory.
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>

#include "platform/console.h"
#include "platform/descriptor_write.h"
#include "platform/control_characters.h"
#include "platform/program_stop.h"
#include "platform/terminal/screen.h"

namespace {
constexpr std::size_t LargeBuffer = 1 << 16;

std::string pending;      // written, not yet sent
int row = 1;              // counted from the last clear
int column = 0;
bool wrapPending = false; // column 80 reached; the next character starts a new line
// On a terminal the rows scroll away at its last line; `terminalRow` is where
// the cursor stands on it, so a row of ours can be found again after a scroll.
int terminalRow = 1;
int sendErrno = 0;
int height = -1;  // the terminal's rows, 0 when standard output is no terminal; -1 not yet known
// The row the cursor stops at on the terminal as rows scroll away: its last
// row, or none (the largest int) without a terminal; 0 while not yet known.
int lastTerminalRow = 0;

// Asked again at every flush: the operator may resize the window while the
// program waits.
void LearnHeight() {
  struct winsize size {};
  if (!isatty(STDOUT_FILENO) || ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) {
    height = 0;  // not a terminal: the rows are never scrolled away
  } else {
    height = size.ws_row;
  }
  lastTerminalRow = height == 0 ? INT_MAX : height;
}

int TerminalHeight() {
  if (height < 0) LearnHeight();
  return height;
}

// The cursor's row on the terminal stays at its last row while the rows
// scroll away; without a terminal no row scrolls. Every line end comes here.
[[gnu::always_inline]] inline void NextRow() {
  ++row;
  if (terminalRow < lastTerminalRow) {
    ++terminalRow;
  } else if (lastTerminalRow == 0) {
    LearnHeight();
    if (terminalRow < lastTerminalRow) ++terminalRow;
  }
}

// The line is full and more text arrives: it runs on into the next line.
void StartWrappedLine() {
  wrapPending = false;
  pending += '\n';
  NextRow();
  column = 0;
}

void SendIfLarge() {
  if (pending.size() >= LargeBuffer) [[unlikely]] ConsoleFlush();
}

// The line end of ConsoleNewLine.
void EndTheLine() {
  wrapPending = false;
  pending += '\n';
  NextRow();
  column = 0;
  SendIfLarge();
}
}  // namespace

bool ScreenSend() {
  LearnHeight();
  if (sendErrno != 0) {
    pending.clear();
    return false;
  }
  sendErrno = WriteAllBytes(STDOUT_FILENO, pending);
  pending.clear();
  return sendErrno == 0;
}

const char* ScreenError() { return sendErrno ? std::strerror(sendErrno) : ""; }

void ScreenNoteTypedLine(int length) {
  // The terminal wraps the echoed answer at its width, which is taken as 80.
  const int end = (wrapPending ? ScreenWidth : column) + length;
  wrapPending = false;
  const int extraRows = end > 0 ? (end - 1) / ScreenWidth : 0;
  for (int i = 0; i < extraRows + 1; ++i) NextRow();
  column = 0;
}

// Whole runs up to the end of the line at a time: the screen is written a
// lot, and a report must not cost a call per character.
void ConsoleWrite(std::string_view text) {
  // Texts of a sample file may hold control characters, which the terminal
  // would act on (a line end, a tab, an escape sequence) behind the back of
  // the row and column kept here: each is shown as a blank.
  if (HasControlCharacter(text)) {
    std::string shown(text);
    BlankControlCharacters(shown.data(), shown.size());
    ConsoleWritePrintable(shown);
    return;
  }
  ConsoleWritePrintable(text);
}

namespace {
// Text that reaches the end of the line, or follows a full one: out of line,
// so that the usual text saves no registers.
[[gnu::noinline]] void WriteRunningOn(std::string_view text) {
  while (!text.empty()) {
    if (wrapPending) StartWrappedLine();
    const std::size_t room = static_cast<std::size_t>(ScreenWidth - column);
    const std::size_t run = text.size() < room ? text.size() : room;
    pending.append(text.substr(0, run));
    column += static_cast<int>(run);
    text.remove_prefix(run);
    if (column == ScreenWidth) {
      column = ScreenWidth - 1;
      wrapPending = true;
    }
  }
  SendIfLarge();
}
}  // namespace

void ConsoleWritePrintable(std::string_view text) {
  // Most texts end before the line does.
  if (!wrapPending && text.size() < static_cast<std::size_t>(ScreenWidth - column)) {
    pending.append(text);
    column += static_cast<int>(text.size());
    SendIfLarge();
    return;
  }
  WriteRunningOn(text);
}

void ConsoleWritePrintableLine(std::string_view text) {
  // A text that fits the line is only ended: its column does not matter.
  if (!wrapPending && text.size() <= static_cast<std::size_t>(ScreenWidth - column)) {
    pending.append(text);
  } else {
    WriteRunningOn(text);
  }
  EndTheLine();
}

std::string& ConsoleBuffer() { return pending; }

// Text appended in place that stays on the line is only counted; text that
// runs on past the line's end or holds control characters is taken out
// again and written as ConsoleWrite writes it.
namespace {
[[gnu::noinline]] void WriteAgain(std::size_t from) {
  static std::string moved;  // reused: the screen's memory stays flat
  moved.assign(std::string_view(pending).substr(from));
  pending.resize(from);
  ConsoleWrite(moved);
}

void TakeWritten(std::size_t from, bool mayHoldControlCharacter) {
  const std::string_view text = std::string_view(pending).substr(from);
  const std::size_t room = static_cast<std::size_t>(ScreenWidth - column);
  if (text.empty() ||
      (!wrapPending && text.size() <= room && !(mayHoldControlCharacter && HasControlCharacter(text)))) {
    column += static_cast<int>(text.size());
    if (column == ScreenWidth) {
      column = ScreenWidth - 1;
      wrapPending = true;
    }
    SendIfLarge();
    return;
  }
  WriteAgain(from);
}
}  // namespace

void ConsoleWritten(std::size_t from) { TakeWritten(from, true); }
void ConsoleWrittenPrintable(std::size_t from) { TakeWritten(from, false); }

void ConsoleWrittenPrintableLine(std::size_t from) {
  // A line that fits is only ended: its column does not matter any more.
  if (!wrapPending && pending.size() - from <= static_cast<std::size_t>(ScreenWidth - column)) {
    EndTheLine();
    return;
  }
  TakeWritten(from, false);
  EndTheLine();
}

void ConsoleNewLine() { EndTheLine(); }

void ConsoleClear() {
  pending += "\x1b[H\x1b[2J";
  row = 1;
  terminalRow = 1;
  column = 0;
  wrapPending = false;
}

int ConsoleRow() { return row; }
int ConsoleColumn() { return wrapPending ? ScreenWidth : column; }

void ConsoleSetCursor(int newRow, int newColumn) {
  if (newRow < 1) newRow = 1;
  if (newColumn < 0) newColumn = 0;
  // Column 80 is the end of a full line: the next character wraps.
  wrapPending = newColumn >= ScreenWidth;
  column = wrapPending ? ScreenWidth - 1 : newColumn;
  terminalRow += newRow - row;
  if (terminalRow < 1) terminalRow = 1;  // scrolled away: the top row is the nearest
  if (TerminalHeight() > 0 && terminalRow > height) terminalRow = height;
  row = newRow;
  const int wireRow = TerminalHeight() == 0 ? row : terminalRow;
  pending += "\x1b[" + std::to_string(wireRow) + ';' + std::to_string(column + 1) + 'H';
}

void ConsoleBeep() { pending += '\a'; }

void ConsoleFlush() {
  if (!ScreenSend()) StopProgram(std::string("Screen output failed: ") + ScreenError(), 1);
}
