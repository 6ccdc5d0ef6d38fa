// The screen's sink: the bytes written and not yet sent, the cursor's row and
// column on an 80-column screen whatever the width of the real terminal, the
// wrap at column 80, the blanking of control characters, and when the bytes
// are sent to the terminal (platform/console.h).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Writes text at the cursor. Text that reaches column 80 runs on into the
// next line (the wrap happens when the next character arrives). A control
// character, which the terminal would act on behind the back of the row and
// column kept here, is shown as a blank.
void ScreenWrite(std::string_view text);
// The same for text known to hold no control character (the program's own
// texts): it is not looked through for one.
void ScreenWritePrintable(std::string_view text);
// The same, then the line ended as ScreenNewLine ends it, in one call.
void ScreenWritePrintableLine(std::string_view text);
// The same without a copy: the screen's buffer, for the caller to append
// text to, and then ScreenWritten with the buffer's size before, which
// takes the text appended as ScreenWrite takes its text.
std::string& ScreenBuffer();
void ScreenWritten(std::size_t from);
// The same for text known to hold no control character: it is not looked
// through for one.
void ScreenWrittenPrintable(std::size_t from);
// The same, then the line ended as ScreenNewLine ends it: the commonest
// statement of a report in one call.
void ScreenWrittenPrintableLine(std::size_t from);
// Ends the line: the cursor moves to column 0 of the next row.
void ScreenNewLine();

// Clears the screen and puts the cursor at row 1, column 0.
void ScreenClear();
// The cursor: rows from 1 (counted from the last clear), columns from 0
// (0 is the start of a line, 80 the end of a full one).
int ScreenRow();
int ScreenColumn();
void ScreenSetCursor(int row, int column);
void ScreenBeep();

// Sends the bytes held to the terminal; a failure stops the program
// ("Screen output failed: ...").
void ScreenFlush();
// Sends the screen, then waits for one key (ConsoleWaitKey).
void ScreenWaitKey();
// Sends the screen, then reads one typed line (without its line end); the
// cursor then stands at the start of the next line, the answer shown after
// the question as the terminal showed it.
std::string ScreenReadLine();

// For the program stop: the message on a line of its own, and everything
// sent; a failed send is not reported again.
void ScreenShowStopMessage(std::string_view message);
void ScreenSendAtEnd();
