// The result file: created or replaced, written sequentially. Any failure
// stops the program with the system's text ("Path not found", "Disk full", ...).
// The output layer (output/result_file_sink.h) holds a line until its line
// end and only ever sends whole lines, so an abort never leaves half a line.
#pragma once
#include <string_view>

// Creates (or replaces) the file named in DOS form. An existing file whose
// name matches without regard to case is the one replaced.
// The caller has held the name against the run's other files (the open
// sample file above all). A regular file holds an exclusive advisory lock
// (flock, platform/output_files.h), taken before it is cut to nothing; when
// another run holds it (as its sample file or one of its outputs) the
// program stops with "File is in use by another run" and the file is left
// as it was. A device or a FIFO is written in place, without a lock.
void ResultFileCreate(std::string_view dosName);
// Creates (or replaces) the file at that path of this system as
// ResultFileCreate does. Returns "", or the text of the stop
// ResultFileCreate would make (nothing is then open).
std::string ResultFileOpenPath(const std::string& path);
// From here on each write is made whole before a signal that ends the
// program is taken (for a run that writes many lines in one write).
void ResultFileGuardWritesFromSignals();
// The result lines go to standard output instead of a file (a pipe or a
// device cannot be cut back after a failed write; what it took stays).
void ResultFileUseStandardOutput();
// Writes the bytes into the file now; with no file open they are dropped.
// A failed write cuts the file back to what the previous sends put there,
// closes it, and then stops the program ("Disk full" for a full disk), the
// stop naming the file (StopProgramAt).
void ResultFileSend(std::string_view bytes);
// Closes the file. Nothing is written at the close: what the output layer
// still holds is an unfinished line, which is dropped.
void ResultFileClose();
bool ResultFileIsOpen();
