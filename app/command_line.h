// The command line: it maps the platform (drives, printer) and names the
// statistics file; everything else is the operator's dialogue.
#pragma once
#include <string>

// What the command line asked for. On an error, `error` holds the message.
struct CommandLine {
  bool help = false;
  bool version = false;
  std::string statisticsFileName;  // a path of this system; empty: no statistics file
  std::string error;
};

// Reads --drive X=DIR (repeatable), --printer DEST, --statistics FILE,
// --help and --version, and applies the drive and printer settings.
CommandLine ParseCommandLine(int argc, const char* const argv[]);
// The --help text.
extern const char UsageText[];
