// The result file: created or replaced, written sequentially. Any failure
// stops the program with the system's text ("Path not found", "Disk full", ...).
// The file only ever receives whole lines: bytes written after the last line
// end are held back until the line is finished, and dropped if it never is.
#pragma once
#include <string>
#include <string_view>

// Creates (or replaces) the file named in DOS form. An existing file whose
// name matches without regard to case is the one replaced.
// The open sample file is never replaced: the program stops with
// "Output file would overwrite the data file being read".
void ResultFileCreate(std::string_view dosName);
// Adds bytes to the memory buffer; nothing reaches the file before a flush.
void ResultFileWrite(std::string_view bytes);
// The same without a copy: the memory buffer, for the caller to append to.
// With no file open it is a scratch buffer, emptied at each call, whose
// bytes go nowhere (as ResultFileWrite drops them).
std::string& ResultFileBuffer();
// Puts everything written so far into the file; called after each whole line.
// A failed write cuts the file back to what the previous flushes put there,
// closes it, and then stops the program ("Disk full" for a full disk).
void ResultFileFlush();
// The normal close: writes out the whole lines still buffered, drops an
// unfinished line (one without its line end), closes. A failed write stops the
// program as in ResultFileFlush; the file is closed before the stop.
void ResultFileClose();
bool ResultFileIsOpen();
