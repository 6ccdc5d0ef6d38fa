// Whether some process has a file open, read from /proc: for a test to wait
// until a run it started in the background holds its files.
#pragma once
#include <dirent.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <climits>
#include <string>
#include <thread>

// Whether any process of this user has `path` (an absolute path without
// symlinks) open.
inline bool SomeProcessHasOpen(const std::string& path) {
  DIR* processes = opendir("/proc");
  if (processes == nullptr) return false;
  bool found = false;
  while (const dirent* process = readdir(processes)) {
    if (found || process->d_name[0] < '0' || process->d_name[0] > '9') continue;
    const std::string descriptors = std::string("/proc/") + process->d_name + "/fd";
    DIR* open = opendir(descriptors.c_str());
    if (open == nullptr) continue;
    while (const dirent* descriptor = readdir(open)) {
      char target[PATH_MAX];
      const ssize_t n = readlink((descriptors + "/" + descriptor->d_name).c_str(), target, sizeof target - 1);
      if (n > 0 && std::string(target, static_cast<std::size_t>(n)) == path) found = true;
    }
    closedir(open);
  }
  closedir(processes);
  return found;
}

// Waits up to `seconds` for some process to have the file at `path` open.
inline bool WaitUntilOpen(const std::string& path, int seconds = 20) {
  std::error_code failed;
  const std::string real = std::filesystem::canonical(path, failed).string();
  for (int tries = 0; tries < seconds * 100; ++tries) {
    if (SomeProcessHasOpen(failed ? path : real)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}
