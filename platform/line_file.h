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
// With `hold` (a run over whole files, where no one watches the file line
// by line) a flush keeps the whole lines until they fill a block and writes
// them together, each write made whole before a signal that ends the program
// is taken; without it (the start) each flush writes its lines at once.
// Each thread holds its own way: a helper thread sends each flush's lines.
void LineFileHoldWholeLines(bool hold);
// A helper thread's own file, open in memory: each flush's whole lines go
// to the thread's capture (platform/captured_output.h), one piece a flush.
void LineFileCaptureInMemory();
// Adds bytes to the memory buffer; nothing reaches the file before a flush.
void LineFileWrite(std::string_view bytes);
// Puts the whole lines written so far into the file (an unfinished line
// stays in the buffer), or, when they are held, once they fill a block;
// called after each line. A failed write keeps the whole lines of it that got
// in, cuts off the part of a line after them (where the file allows it),
// closes the file, and stops.
void LineFileFlush();
// The normal close: writes out the whole lines still buffered, drops an
// unfinished line, closes. A failed write stops as in LineFileFlush, the
// file closed before the stop.
void LineFileClose();
bool LineFileIsOpen();
