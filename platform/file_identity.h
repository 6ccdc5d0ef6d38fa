// Whether two names on this system are one file, whatever the names: by the
// device and the inode, so symlinks and hard links count.
#pragma once
#include <string>

// Two existing names are one file when they have one device and inode. Two
// names of files yet to be made are one file when they would be made under
// one name in one directory (found by its device and inode too). An
// existing file and one yet to be made are never one file.
bool NamesTheSameFile(const std::string& first, const std::string& second);
