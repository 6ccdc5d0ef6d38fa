// The screen's sink: its buffer, its cursor, the wrap at column 80 and the
// control characters shown as blanks; the terminal only gets the bytes.
#include "output/screen_sink.h"

#include <string>
#include <utility>

#include "text/control_characters.h"
#include "platform/console.h"
#include "platform/program_stop.h"

namespace {
// The terminal takes the screen's bytes in large sends: a report must not
// cost a system call per line.
constexpr std::size_t LargeBuffer = 1 << 16;

struct ScreenSink {
  std::string held;          // written, not yet sent
  int row = 1;               // counted from the last clear
  int column = 0;
  bool wrapPending = false;  // column 80 reached; the next character starts a new line
  int reportedRow = 1;       // the row when the line ends were last reported to the terminal
};
ScreenSink screen;

// The line ends written since the last report go to the terminal before
// anything that depends on where its cursor stands.
void ReportLineEnds() {
  ConsoleLinesEnded(screen.row - screen.reportedRow);
  screen.reportedRow = screen.row;
}

// Sends what is held; false when the terminal cannot take it.
bool Send() {
  ReportLineEnds();
  const bool sent = ConsoleSend(screen.held);
  screen.held.clear();
  return sent;
}

// The line is full and more text arrives: it runs on into the next line.
void StartWrappedLine() {
  screen.wrapPending = false;
  screen.held += '\n';
  ++screen.row;
  screen.column = 0;
}

void SendIfLarge() {
  if (screen.held.size() >= LargeBuffer) [[unlikely]] ScreenFlush();
}

// The line end of ScreenNewLine.
void EndTheLine() {
  screen.wrapPending = false;
  screen.held += '\n';
  ++screen.row;
  screen.column = 0;
  SendIfLarge();
}

// Text that reaches the end of the line, or follows a full one: out of line,
// so that the usual text saves no registers. Whole runs up to the end of the
// line at a time.
[[gnu::noinline]] void WriteRunningOn(std::string_view text) {
  while (!text.empty()) {
    if (screen.wrapPending) StartWrappedLine();
    const std::size_t room = static_cast<std::size_t>(ScreenWidth - screen.column);
    const std::size_t run = text.size() < room ? text.size() : room;
    screen.held.append(text.substr(0, run));
    screen.column += static_cast<int>(run);
    text.remove_prefix(run);
    if (screen.column == ScreenWidth) {
      screen.column = ScreenWidth - 1;
      screen.wrapPending = true;
    }
  }
  SendIfLarge();
}

// Text appended in place that runs on past the line's end or holds control
// characters is taken out again and written as ScreenWrite writes it.
[[gnu::noinline]] void WriteAgain(std::size_t from) {
  static std::string moved;  // reused: the screen's memory stays flat
  moved.assign(std::string_view(screen.held).substr(from));
  screen.held.resize(from);
  ScreenWrite(moved);
}

// Text appended in place that stays on the line is only counted.
void TakeWritten(std::size_t from, bool mayHoldControlCharacter) {
  const std::string_view text = std::string_view(screen.held).substr(from);
  const std::size_t room = static_cast<std::size_t>(ScreenWidth - screen.column);
  if (text.empty() ||
      (!screen.wrapPending && text.size() <= room && !(mayHoldControlCharacter && HasControlCharacter(text)))) {
    screen.column += static_cast<int>(text.size());
    if (screen.column == ScreenWidth) {
      screen.column = ScreenWidth - 1;
      screen.wrapPending = true;
    }
    SendIfLarge();
    return;
  }
  WriteAgain(from);
}

// A question was answered on a terminal: the terminal itself echoed the
// `length` characters and the line end after the cursor, and wrapped the
// echo at its width, which is taken as 80.
void NoteTypedLine(int length) {
  const int end = (screen.wrapPending ? ScreenWidth : screen.column) + length;
  screen.wrapPending = false;
  const int extraRows = end > 0 ? (end - 1) / ScreenWidth : 0;
  screen.row += extraRows + 1;
  screen.column = 0;
}
}  // namespace

void ScreenWrite(std::string_view text) {
  // Texts of a sample file may hold control characters, which the terminal
  // would act on (a line end, a tab, an escape sequence): each is shown as a
  // blank.
  if (HasControlCharacter(text)) {
    std::string shown(text);
    BlankControlCharacters(shown.data(), shown.size());
    ScreenWritePrintable(shown);
    return;
  }
  ScreenWritePrintable(text);
}

void ScreenWritePrintable(std::string_view text) {
  // Most texts end before the line does.
  if (!screen.wrapPending && text.size() < static_cast<std::size_t>(ScreenWidth - screen.column)) {
    screen.held.append(text);
    screen.column += static_cast<int>(text.size());
    SendIfLarge();
    return;
  }
  WriteRunningOn(text);
}

void ScreenWritePrintableLine(std::string_view text) {
  // A text that fits the line is only ended: its column does not matter.
  if (!screen.wrapPending && text.size() <= static_cast<std::size_t>(ScreenWidth - screen.column)) {
    screen.held.append(text);
  } else {
    WriteRunningOn(text);
  }
  EndTheLine();
}

std::string& ScreenBuffer() { return screen.held; }

void ScreenWritten(std::size_t from) { TakeWritten(from, true); }
void ScreenWrittenPrintable(std::size_t from) { TakeWritten(from, false); }

void ScreenWrittenPrintableLine(std::size_t from) {
  // A line that fits is only ended: its column does not matter any more.
  if (!screen.wrapPending && screen.held.size() - from <= static_cast<std::size_t>(ScreenWidth - screen.column)) {
    EndTheLine();
    return;
  }
  TakeWritten(from, false);
  EndTheLine();
}

void ScreenNewLine() { EndTheLine(); }

void ScreenClear() {
  ConsoleAppendClear(screen.held);
  screen.row = 1;
  screen.reportedRow = 1;
  screen.column = 0;
  screen.wrapPending = false;
}

int ScreenRow() { return screen.row; }
int ScreenColumn() { return screen.wrapPending ? ScreenWidth : screen.column; }

void ScreenSetCursor(int row, int column) {
  if (row < 1) row = 1;
  if (column < 0) column = 0;
  // Column 80 is the end of a full line: the next character wraps.
  screen.wrapPending = column >= ScreenWidth;
  screen.column = screen.wrapPending ? ScreenWidth - 1 : column;
  ReportLineEnds();
  ConsoleAppendCursor(screen.held, screen.row, row, screen.column);
  screen.row = row;
  screen.reportedRow = row;
}

void ScreenBeep() { ConsoleAppendBeep(screen.held); }

void ScreenFlush() {
  if (!Send()) StopProgram(std::string("Screen output failed: ") + ConsoleError(), 1);
}

void ScreenWaitKey() {
  ScreenFlush();
  ConsoleWaitKey();
}

std::string ScreenReadLine() {
  ScreenFlush();
  TypedLine line = ConsoleReadLine();
  switch (line.echo) {
    case TypedLineEcho::Terminal:
      NoteTypedLine(line.echoed);
      break;
    case TypedLineEcho::TerminalWithoutLineEnd:
      EndTheLine();
      Send();
      break;
    case TypedLineEcho::NotShown:
      ScreenWrite(line.shown);
      EndTheLine();
      break;
  }
  return std::move(line.text);
}

void ScreenShowStopMessage(std::string_view message) {
  if (ScreenColumn() != 0) EndTheLine();
  ScreenWrite(message);
  EndTheLine();
  Send();
}

void ScreenSendAtEnd() { Send(); }
