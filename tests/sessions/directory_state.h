// What a scratch directory holds, to compare before and after a run: every
// name below it with a regular file's bytes, a symlink's target, or the kind
// of a FIFO or device node (whose own bytes are not read).
#pragma once
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "tests/sessions/program_session.h"

inline std::map<std::string, std::string> DirectoryState(const std::string& directory) {
  std::map<std::string, std::string> state;
  std::error_code ignored;
  for (auto entry = std::filesystem::recursive_directory_iterator(directory, ignored);
       entry != std::filesystem::recursive_directory_iterator(); entry.increment(ignored)) {
    const std::string path = entry->path();
    const std::string name = path.substr(directory.size() + 1);
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) continue;
    if (S_ISLNK(status.st_mode)) {
      state[name] = "symlink to " + std::filesystem::read_symlink(path).string();
    } else if (S_ISREG(status.st_mode)) {
      state[name] = "file: " + ReadWholeFile(path);
    } else if (S_ISDIR(status.st_mode)) {
      state[name] = "directory";
    } else if (S_ISFIFO(status.st_mode)) {
      state[name] = "FIFO";
    } else {
      state[name] = "device " + std::to_string(major(status.st_rdev)) + "," + std::to_string(minor(status.st_rdev));
    }
  }
  return state;
}
