// The keyboard's terminal modes: the state found at start, the key mode (no
// echo, one byte at a time) kept between questions, and the line mode (the
// terminal's own echo and editing) used while a question is read.
#pragma once

// Saves the state of standard input when it is a terminal, puts it in key
// mode and installs the handlers that put it back at a signal. Returns
// whether standard input is a terminal.
bool TerminalModeStart();
void TerminalKeyMode();
void TerminalLineMode();
// Puts back the state found at start (idempotent, also from a signal handler).
void TerminalModeRestore();
