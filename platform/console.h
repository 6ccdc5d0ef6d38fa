// The operator's screen and keyboard: an 80-column screen whose row and
// column this layer keeps itself, whatever the width of the real terminal.
// On a terminal it uses VT100/ANSI controls; when standard input is a file or
// a pipe the program is driven by it as by a keyboard and every answer read is
// echoed after its prompt, so the screen stream shows what a terminal would.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

constexpr int ScreenWidth = 80;

// Decides once whether standard input is a terminal, installs the handlers
// that restore the terminal on Ctrl-C, SIGTERM and SIGHUP. From here on a
// terminal shows no key typed outside a question (as the keyboard buffer of
// the old machine did); a question has the terminal's own echo and editing.
void ConsoleStart();

// Writes printable text at the cursor. Text that reaches column 80 runs on
// into the next line (the wrap happens when the next character arrives).
void ConsoleWrite(std::string_view text);
// The same for text known to hold no control character (the program's own
// texts): it is not looked through for one.
void ConsoleWritePrintable(std::string_view text);
// The same, then the line ended as ConsoleNewLine ends it, in one call.
void ConsoleWritePrintableLine(std::string_view text);
// The same without a copy: the screen's buffer, for the caller to append
// text to, and then ConsoleWritten with the buffer's size before, which
// takes the text appended as ConsoleWrite takes its text.
std::string& ConsoleBuffer();
void ConsoleWritten(std::size_t from);
// The same for text known to hold no control character: it is not looked
// through for one.
void ConsoleWrittenPrintable(std::size_t from);
// The same, then the line ended as ConsoleNewLine ends it: the commonest
// statement of a report in one call.
void ConsoleWrittenPrintableLine(std::size_t from);
// Ends the line: the cursor moves to column 0 of the next row.
void ConsoleNewLine();
// Clears the screen and puts the cursor at row 1, column 0.
void ConsoleClear();
// The cursor: rows from 1, columns from 0 (0 is the start of a line).
int ConsoleRow();
int ConsoleColumn();
void ConsoleSetCursor(int row, int column);
void ConsoleBeep();
// Waits for one key without echo and discards it; a multi-byte key (an arrow,
// a function key) counts as one. At the end of standard input the program
// stops with a message on standard error and a non-zero status.
void ConsoleWaitKey();
// Reads one typed line (without its line end); the cursor then stands at the
// start of the next line. Stops the program at the end of standard input.
std::string ConsoleReadLine();
// Sends buffered screen output to the terminal.
void ConsoleFlush();
// Puts the terminal back as it was found (idempotent).
void ConsoleRestore();
