// The sample file, read sequentially as bytes; a Ctrl-Z (26) is its end.
#pragma once
#include <string>
#include <string_view>

// Opens the file named in DOS form; stops the program with the system's text
// ("File not found", "Path not found", "Is a directory", ...) when it cannot
// be opened, with "Not a regular file" for a FIFO, a device or a socket, and
// with "File is in use by another run" when another run is writing it. The
// open file holds a shared advisory lock (flock) until it is closed. A read
// error later on stops the program with the system's text.
void SampleFileOpen(std::string_view dosName);
// Opens the file of that path on this system, as it stands, as
// SampleFileOpen does. Returns "", or the text of the stop SampleFileOpen
// would make when it cannot be opened (nothing is then open).
std::string SampleFileOpenPath(const std::string& path);
// Reads from bytes in memory instead of a file (tests, fuzzing).
void SampleFileOpenBytes(std::string bytes);
// The next byte (0 to 255) and moves on, or -1 at the end of the file.
int SampleFileGetChar();
// The next byte without moving on, or -1 at the end of the file.
int SampleFilePeekChar();
bool SampleFileAtEnd();
// The bytes already read from the file and not yet taken, up to the next
// read of the file or a Ctrl-Z, for the readers to scan many at a time;
// empty when the next byte needs a read or there is none (GetChar then says).
std::string_view SampleFileWaitingBytes();
// Takes the first `count` of the waiting bytes (at most as many as there are).
void SampleFileTake(std::size_t count);
// The line (from 1) of the next byte to be read: the line ends (line feeds)
// before it, plus one. The lines are counted only as far as asked.
long SampleFileLine();
// How far the reading has come: bytes taken of the file, and its size (0
// when it is not known, as for bytes in memory or a pipe).
struct SampleFileProgress {
  long long read = 0;
  long long size = 0;
};
SampleFileProgress SampleFileProgressNow();
void SampleFileClose();
bool SampleFileIsOpen();
