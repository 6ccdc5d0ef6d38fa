// Runs the real program through the session driver in a scratch directory of
// its own, with drive C: mapped to it and the printer going to a file there.
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/driver/session_driver.h"
#include "tests/sessions/probe_session.h"

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void WriteWholeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string SourceFile(const std::string& relative) {
  return ReadWholeFile(std::string(GRAINSIZE_SOURCE_DIR) + "/" + relative);
}

// The program run in `scratch` (its C: drive and working directory), printing
// to scratch/printer.prn, fed `script`.
inline SessionOutcome RunGrainsize(const ScratchDirectory& scratch, const std::string& script,
                                   std::vector<std::string> extraArguments = {}) {
  SessionRun run;
  run.program = GRAINSIZE_BINARY;
  run.arguments = {"--drive", "C=" + scratch.path, "--printer", scratch / "printer.prn"};
  for (std::string& argument : extraArguments) run.arguments.push_back(std::move(argument));
  run.directory = scratch.path;
  run.script = script;
  return RunSession(run);
}

// The batch form run in `scratch` with the usual answers (the mean of both
// methods at 0.8 micron), quietly unless `quiet` is false, and `arguments`
// after them.
inline SessionRun MeanBatchRun(const ScratchDirectory& scratch, const std::vector<std::string>& arguments,
                               bool quiet = true) {
  SessionRun run;
  run.program = GRAINSIZE_BINARY;
  run.arguments = {"batch", "--method", "mean", "--diameter", "0.8"};
  if (quiet) run.arguments.push_back("--quiet");
  run.arguments.insert(run.arguments.end(), arguments.begin(), arguments.end());
  run.directory = scratch.path;
  return run;
}

// The run under a file-size limit of `blocks` blocks of 512 bytes (the
// shell's ulimit -f), so that a write past it fails as on a full disk.
inline SessionRun UnderFileSizeLimit(SessionRun run, int blocks) {
  run.arguments.insert(run.arguments.begin(),
                       {"-c", "ulimit -f " + std::to_string(blocks) + " && exec \"$0\" \"$@\"", run.program});
  run.program = "/bin/sh";
  return run;
}

// The lines of a text file with CR LF line ends.
inline std::vector<std::string> CrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}
