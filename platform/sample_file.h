// The sample file, read sequentially as bytes; a Ctrl-Z (26) is its end, and
// a UTF-8 byte-order mark at its start is not part of its text.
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
// The line (from 1) of the next byte to be read: the line ends before it,
// plus one. A line end is a carriage return and the line feed after it, a
// line feed alone or a carriage return alone, as the lab's files were
// written on DOS, Unix and old Macintosh machines. The lines are counted
// only as far as asked.
long SampleFileLine();
// True when the next byte begins a line: it is the first of the text, or a
// line end comes right before it.
bool SampleFileAtLineStart();

// A place in the open sample file to go back to: the bytes of the file
// before it, its line, and the byte before it (-1 at the start of the text).
struct SampleFilePlace {
  long long offset = 0;
  long line = 1;
  int before = -1;
};
// The place of the next byte to be read; the lines are counted up to it, as
// SampleFileLine counts them, so noting a place costs no more than asking
// the line.
SampleFilePlace SampleFileHere();
// Goes back (or on) to a place noted in the file now open: its byte is the
// next one read and the lines are counted on from its line. A place among
// the bytes held in the read buffer is reached at once; any other is read
// again from the file, which is always a regular file or bytes in memory.
// A read error stops the program with the system's text.
void SampleFileReturnTo(const SampleFilePlace& place);
// The first bytes of the open file (a byte-order mark included), at most
// `most` of them, read without moving the reading position: to tell what
// kind of file it is, before or after its records were read. "" when none
// can be read.
std::string SampleFileFirstBytes(std::size_t most);
// How far the reading has come: bytes taken of the file, and its size (0
// when it is not known, as for bytes in memory or a pipe).
struct SampleFileProgress {
  long long read = 0;
  long long size = 0;
};
SampleFileProgress SampleFileProgressNow();
void SampleFileClose();
bool SampleFileIsOpen();

// The open file as a helper thread reads it too, each thread at its own
// place: its descriptor (read with pread, so that no thread moves another's
// reading) or, for bytes in memory, a copy of them.
struct SampleFileShare {
  int descriptor = -1;
  long long size = 0;
  long long textStart = 0;  // after a byte-order mark
  std::string bytes;        // when the file is bytes in memory
};
SampleFileShare SampleFileShared();
// Makes this (helper) thread read the shared file on its own; it goes to a
// place with SampleFileReturnTo. A read error then ends its reading as the
// end of the file would, noted for SampleFileReadError, instead of stopping
// the program; its close leaves the descriptor open for the program.
void SampleFileOpenShared(const SampleFileShare& share);
// The errno of this thread's failed read of a shared file, or 0.
int SampleFileReadError();
