// The command line: it maps the platform (drives, printer); everything else
// is the operator's dialogue.
#pragma once
#include <string>

// What the command line asked for. On an error, `error` holds the message.
struct CommandLine {
  bool help = false;
  bool version = false;
  std::string error;
};

// Reads --drive X=DIR (repeatable), --printer DEST, --help and --version,
// and applies the drive and printer settings.
CommandLine ParseCommandLine(int argc, const char* const argv[]);
// The --help text.
extern const char UsageText[];
