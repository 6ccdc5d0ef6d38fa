// The result file: created or replaced, written sequentially. Any failure
// stops the program with the system's text ("Path not found", "Disk full", ...).
#pragma once
#include <string_view>

// Creates (or replaces) the file named in DOS form.
void ResultFileCreate(std::string_view dosName);
void ResultFileWrite(std::string_view bytes);
// Puts everything written so far into the file; called after each whole line.
void ResultFileFlush();
void ResultFileClose();
bool ResultFileIsOpen();
