// The operator's text for a failed system call on a file, in the words the
// lab program has always used where it has them ("File not found", "Disk full").
#pragma once
#include <string>

constexpr char FileNotFoundText[] = "File not found";
constexpr char PathNotFoundText[] = "Path not found";
constexpr char BadFileNameText[] = "Bad file name";
constexpr char DiskFullText[] = "Disk full";

// ENOENT "File not found", ENOTDIR "Path not found", ENOSPC and EDQUOT
// "Disk full"; any other error number the system's own text (strerror).
std::string SystemErrorText(int errorNumber);
