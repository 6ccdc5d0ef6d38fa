// Ending the program: every way out closes the files, ends the print job and
// restores the terminal first.
#pragma once
#include <string_view>

// Stops with a failure: the message is shown on the screen as a line of its
// own and on standard error; exit status `status` (non-zero).
[[noreturn]] void StopProgram(std::string_view message, int status = 1);
// Ends the program after output the caller has already shown.
[[noreturn]] void EndProgram(int status);
