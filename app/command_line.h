// The command line of the dialogue: the drives, the printer and the outputs
// a run writes beside the result file; everything else is the operator's
// dialogue. Reading it only returns values; main applies them.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "options/shared_options.h"

// What the command line asked for. On an error, `error` holds the message.
struct CommandLine {
  bool help = false;
  bool version = false;
  std::vector<std::pair<char, std::string>> drives;  // --drive X=DIR, in order
  SharedOptions shared;  // --printer, --statistics, --plots, --plot-format, --report
  std::string error;
};

// Reads --drive X=DIR (repeatable), the shared options (a --printer DEST
// ending in .pdf typesets the printed reports), --help and --version.
CommandLine ParseCommandLine(int argc, const char* const argv[]);
// The --help text.
extern const char UsageText[];
