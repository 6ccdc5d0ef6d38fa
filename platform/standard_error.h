// Standard error, where a front end without a screen says what it found, and
// the clock its progress display reads.
#pragma once
#include <string_view>

// Writes the bytes whole (a failure to write them is not reported).
void WriteStandardError(std::string_view bytes);
// Whether standard error is a terminal, and its width in columns (80 when
// it does not say).
bool StandardErrorIsTerminal();
int StandardErrorWidth();
// Seconds of a clock that only goes forward, from an unknown start.
double MonotonicSeconds();
