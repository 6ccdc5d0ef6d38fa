// The screen's side of the console for the keyboard and the program stop.
#pragma once

// Sends the buffered screen output; false when standard output cannot take it
// (the output is then dropped from here on, and `ScreenError` says why).
bool ScreenSend();
const char* ScreenError();
// A question was answered on a terminal: the terminal itself echoed the
// `length` characters and the line end after the cursor.
void ScreenNoteTypedLine(int length);
