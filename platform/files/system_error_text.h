// The operator's text for a failed system call on a file, in the words the
// lab program has always used where it has them ("File not found", "Disk full").
#pragma once
#include <string>

constexpr char FileNotFoundText[] = "File not found";
constexpr char PathNotFoundText[] = "Path not found";
constexpr char BadFileNameText[] = "Bad file name";
constexpr char DiskFullText[] = "Disk full";
// A file another run holds: its sample file being read, or its result file
// being written (an advisory lock, flock, that this run could not take).
constexpr char InUseByAnotherRunText[] = "File is in use by another run";
// A sample file that is a FIFO, a device or a socket: it could block or
// never end, so it is refused before it is read.
constexpr char NotARegularFileText[] = "Not a regular file";

// ENOENT "File not found", ENOTDIR "Path not found", ENOSPC and EDQUOT
// "Disk full"; any other error number the system's own text (strerror).
std::string SystemErrorText(int errorNumber);
