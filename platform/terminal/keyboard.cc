// The keyboard: one key without echo, or one typed line. On a terminal the
// key mode and the line mode of terminal_mode.cc are used; from a file or a
// pipe the program is driven as by a keyboard and each answer is echoed.
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/console.h"
#include "platform/program_stop.h"
#include "platform/terminal/terminal_mode.h"
#include "text/control_characters.h"

namespace {
constexpr int EscapeWaitMilliseconds = 50;  // the rest of a key's codes arrives at once
// The most characters kept of a typed answer (the longest text the system
// holds); the rest of a longer line is read and dropped, so memory stays the
// same whatever arrives on standard input.
constexpr std::size_t LongestAnswer = 32767;

bool started = false;
bool fromTerminal = false;
// Standard input through a small buffer of our own, so that nothing is lost
// between line reads and key reads.
char input[4096];
std::size_t inputStart = 0;
std::size_t inputEnd = 0;
// A line or key ended with CR: a LF that follows belongs to it.
bool lineFeedBelongsToLast = false;

void AtExit() { TerminalModeRestore(); }

void StartOnce() {
  if (!started) ConsoleStart();
}

// The next byte of standard input, or -1 at its end. `chunk` limits what one
// read takes from a terminal in key mode, so no later key is taken early.
int NextByte(std::size_t chunk = sizeof input) {
  if (inputStart == inputEnd) {
    ssize_t n;
    do {
      n = read(STDIN_FILENO, input, chunk);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) return -1;
    inputStart = 0;
    inputEnd = static_cast<std::size_t>(n);
  }
  return static_cast<unsigned char>(input[inputStart++]);
}

// A byte that arrives within the short wait, or -1.
int ImmediateByte() {
  if (inputStart < inputEnd) return NextByte();
  struct pollfd in {STDIN_FILENO, POLLIN, 0};
  int ready;
  do {
    ready = poll(&in, 1, EscapeWaitMilliseconds);
  } while (ready < 0 && errno == EINTR);
  return ready > 0 ? NextByte(1) : -1;
}

// The rest of a key that began with ESC: "ESC [ ... final", "ESC O x", or
// ESC with one more code (Alt and a key); a lone ESC is a key too.
void TakeEscapeSequence() {
  int c = ImmediateByte();
  if (c == '[') {
    c = ImmediateByte();
    if (c == '[') {  // the Linux console's function keys: ESC [ [ A
      ImmediateByte();
      return;
    }
    while (c >= 0 && !(c >= 0x40 && c <= 0x7e)) c = ImmediateByte();
  } else if (c == 'O') {
    ImmediateByte();
  }
}

// The continuation codes of a character of more than one byte.
void TakeCharacterRest(int lead) {
  const int rest = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : 0;
  for (int i = 0; i < rest; ++i) {
    if (ImmediateByte() < 0) return;
  }
}

void WaitKeyOnTerminal() {
  TerminalKeyMode();
  const int c = NextByte(1);
  if (c < 0) StopProgram("Input ended at a key wait", 1);
  if (c == 0x1b) {
    TakeEscapeSequence();
  } else {
    TakeCharacterRest(c);
  }
}

void WaitKeyFromInput() {
  int c = NextByte();
  if (c == '\n' && lineFeedBelongsToLast) c = NextByte();
  if (c < 0) StopProgram("Input ended at a key wait", 1);
  lineFeedBelongsToLast = c == '\r';
}

TypedLine ReadLineOnTerminal() {
  TerminalLineMode();
  TypedLine line;
  std::size_t typed = 0;  // the terminal echoed all of it
  bool ended = false;
  for (;;) {
    const int c = NextByte();
    if (c < 0) {
      ended = true;
      break;
    }
    if (c == '\n') break;
    ++typed;
    if (line.text.size() < LongestAnswer) line.text += static_cast<char>(c);
  }
  TerminalKeyMode();
  if (ended && line.text.empty()) StopProgram("Input ended at a question", 1);
  // At the end of input after typed text the terminal echoed no line end.
  line.echo = ended ? TypedLineEcho::TerminalWithoutLineEnd : TypedLineEcho::Terminal;
  line.echoed = static_cast<int>(std::min<std::size_t>(typed, 1 << 30));
  return line;
}

// Shown as a terminal's echo shows it: a control code as ^X.
std::string Visible(const std::string& text) {
  std::string shown;
  for (char c : text) {
    const unsigned char code = static_cast<unsigned char>(c);
    if (IsControlCharacter(c)) {
      shown += '^';
      shown += static_cast<char>(code ^ 0x40);
    } else {
      shown += c;
    }
  }
  return shown;
}

TypedLine ReadLineFromInput() {
  int c = NextByte();
  if (c == '\n' && lineFeedBelongsToLast) c = NextByte();
  if (c < 0) StopProgram("Input ended at a question", 1);
  TypedLine line;
  while (c >= 0 && c != '\n' && c != '\r') {
    if (line.text.size() < LongestAnswer) line.text += static_cast<char>(c);
    c = NextByte();
  }
  lineFeedBelongsToLast = c == '\r';
  line.echo = TypedLineEcho::NotShown;
  line.shown = Visible(line.text);
  return line;
}
}  // namespace

void ConsoleStart() {
  if (started) return;
  started = true;
  // Writes to a printer command or a screen reader that has gone away must
  // fail with EPIPE, to be reported, rather than end the program silently.
  signal(SIGPIPE, SIG_IGN);
  fromTerminal = TerminalModeStart();
  std::atexit(AtExit);
}

void ConsoleWaitKey() {
  StartOnce();
  if (fromTerminal) {
    WaitKeyOnTerminal();
  } else {
    WaitKeyFromInput();
  }
}

TypedLine ConsoleReadLine() {
  StartOnce();
  return fromTerminal ? ReadLineOnTerminal() : ReadLineFromInput();
}

void ConsoleRestore() { TerminalModeRestore(); }
