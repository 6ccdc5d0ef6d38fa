// The screen on standard output: the bytes sent as they stand, the VT100/ANSI
// controls, and the terminal's own row, which stops at its last line while
// the rows scroll away.
#include <sys/ioctl.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>

#include "platform/console.h"
#include "platform/descriptor_write.h"

namespace {
// On a terminal the rows scroll away at its last line; `terminalRow` is where
// the cursor stands on it, so a row of the screen can be found again after a
// scroll.
int terminalRow = 1;
int sendErrno = 0;
int height = -1;  // the terminal's rows, 0 when standard output is no terminal; -1 not yet known
// The row the cursor stops at on the terminal as rows scroll away: its last
// row, or none (the largest int) without a terminal; 0 while not yet known.
int lastTerminalRow = 0;

// Asked again at every send: the operator may resize the window while the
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
}  // namespace

bool ConsoleSend(std::string_view bytes) {
  LearnHeight();
  if (sendErrno != 0) return false;
  sendErrno = WriteAllBytes(STDOUT_FILENO, bytes);
  return sendErrno == 0;
}

const char* ConsoleError() { return sendErrno ? std::strerror(sendErrno) : ""; }

// Each line end moves the cursor down a row on the terminal until it stands
// at the last one; without a terminal no row scrolls.
void ConsoleLinesEnded(int count) {
  if (count <= 0) return;
  if (lastTerminalRow == 0) LearnHeight();
  if (terminalRow >= lastTerminalRow) return;
  terminalRow = count < lastTerminalRow - terminalRow ? terminalRow + count : lastTerminalRow;
}

void ConsoleAppendClear(std::string& bytes) {
  bytes += "\x1b[H\x1b[2J";
  terminalRow = 1;
}

void ConsoleAppendCursor(std::string& bytes, int fromRow, int row, int column) {
  terminalRow += row - fromRow;
  if (terminalRow < 1) terminalRow = 1;  // scrolled away: the top row is the nearest
  if (TerminalHeight() > 0 && terminalRow > height) terminalRow = height;
  const int wireRow = TerminalHeight() == 0 ? row : terminalRow;
  bytes += "\x1b[" + std::to_string(wireRow) + ';' + std::to_string(column + 1) + 'H';
}

void ConsoleAppendBeep(std::string& bytes) { bytes += '\a'; }
