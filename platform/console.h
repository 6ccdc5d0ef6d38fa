// The operator's terminal: the bytes of the screen sent to standard output,
// the controls that clear it, move its cursor and beep, and the keyboard.
// The screen's text, its column and its wrap at column 80 belong to the
// output layer (output/screen_sink.h); this layer only sends what it is given
// and follows where the terminal's rows scroll to. When standard input is a
// file or a pipe the program is driven by it as by a keyboard.
#pragma once
#include <string>
#include <string_view>

// The screen is 80 columns wide, whatever the width of the real terminal.
constexpr int ScreenWidth = 80;

// Decides once whether standard input is a terminal, installs the handlers
// that restore the terminal on Ctrl-C, SIGTERM and SIGHUP. From here on a
// terminal shows no key typed outside a question (as the keyboard buffer of
// the old machine did); a question has the terminal's own echo and editing.
void ConsoleStart();

// Sends the bytes to standard output as they stand. False when it cannot
// take them; every later send then drops its bytes and fails too, and
// ConsoleError says why.
bool ConsoleSend(std::string_view bytes);
const char* ConsoleError();

// The rows of the screen, counted by the output layer from the last clear,
// are found again on a terminal whose rows scroll away at its last line:
// it reports the `count` line ends it has written since its last report,
// before each send and each cursor control.
void ConsoleLinesEnded(int count);
// Each control is appended to `bytes`, the screen's bytes not yet sent, so it
// reaches the terminal in its place among them.
// The clear: the cursor at row 1, column 0 of an empty screen.
void ConsoleAppendClear(std::string& bytes);
// The cursor to `row` (from 1) and `column` (0 to 79), from the row
// `fromRow` where it stands.
void ConsoleAppendCursor(std::string& bytes, int fromRow, int row, int column);
void ConsoleAppendBeep(std::string& bytes);

// Waits for one key without echo and discards it; a multi-byte key (an arrow,
// a function key) counts as one. At the end of standard input the program
// stops with a message on standard error and a non-zero status. The screen
// is sent before the wait by the caller.
void ConsoleWaitKey();

// What the screen has shown of a typed line, for the output layer to follow.
enum class TypedLineEcho {
  Terminal,               // the terminal echoed `echoed` characters and the line end
  TerminalWithoutLineEnd, // the same, but input ended before the line end
  NotShown,               // from a file or a pipe: the screen shows `shown`, then a line end
};
struct TypedLine {
  std::string text;  // without its line end
  TypedLineEcho echo = TypedLineEcho::NotShown;
  int echoed = 0;
  std::string shown;  // the text as a terminal's echo shows it, a control code as ^X
};
// Reads one typed line. Stops the program at the end of standard input
// before any text.
TypedLine ConsoleReadLine();
// Puts the terminal back as it was found (idempotent).
void ConsoleRestore();
