// Runs the console probe through the session driver, and a scratch directory
// for the tests that need files.
#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/driver/session_driver.h"

inline SessionRun ProbeRun(std::vector<std::string> steps, std::string script) {
  SessionRun run;
  run.program = CONSOLE_PROBE;
  run.arguments = std::move(steps);
  run.script = std::move(script);
  return run;
}

inline SessionOutcome RunProbe(std::vector<std::string> steps, std::string script) {
  return RunSession(ProbeRun(std::move(steps), std::move(script)));
}

// A directory of its own for one test, removed at the end.
struct ScratchDirectory {
  std::string path;
  ScratchDirectory() {
    std::string name = (std::filesystem::temp_directory_path() / "grainsize-session-XXXXXX").string();
    path = mkdtemp(name.data()) ? name : "";
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  std::string operator/(const std::string& name) const { return path + "/" + name; }
};

// The program of that name on the search path, or "" when there is none.
inline std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream directories(path ? path : "/usr/bin:/bin");
  std::string directory;
  while (std::getline(directories, directory, ':')) {
    const std::string candidate = (directory.empty() ? "." : directory) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

inline std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}
