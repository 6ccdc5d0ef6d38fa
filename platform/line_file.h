// The line file: an output file beside the result file (the statistics
// file), named by a path of this system and written sequentially. Like the
// result file it only ever receives whole lines, and any failure stops the
// program with the system's text ("Path not found", "Disk full", ...).
#pragma once
#include <string>
#include <string_view>

// Creates (or replaces) the file at `path`, closing one still open first. A
// regular file is locked (platform/output_files.h) before it is cut, and
// one another run holds stops the program with "File is in use by another
// run", the file as it was; a device or a FIFO is written in place. A
// failed write later stops naming the file (StopProgramAt).
void LineFileCreate(const std::string& path);
// Adds bytes to the memory buffer; nothing reaches the file before a flush.
void LineFileWrite(std::string_view bytes);
// Puts the whole lines written so far into the file (an unfinished line
// stays in the buffer); called after each line. A failed write cuts the
// file back to what the previous flushes put there, closes it, and stops.
void LineFileFlush();
// The normal close: writes out the whole lines still buffered, drops an
// unfinished line, closes. A failed write stops as in LineFileFlush, the
// file closed before the stop.
void LineFileClose();
bool LineFileIsOpen();
