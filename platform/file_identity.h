// Whether two names on this system are one file, whatever the names: by the
// device and the inode, so symlinks and hard links count.
#pragma once
#include <string>

// False when either does not exist (a file yet to be made is no other).
bool NamesTheSameFile(const std::string& first, const std::string& second);
