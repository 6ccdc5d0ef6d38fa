// The command line: it maps the platform (drives, printer) and names the
// statistics file; everything else is the operator's dialogue.
#pragma once
#include <string>

// What the command line asked for. On an error, `error` holds the message.
struct CommandLine {
  bool help = false;
  bool version = false;
  std::string statisticsFileName;  // a path of this system; empty: no statistics file
  std::string plotsDirectory;      // --plots: the pictures' directory; empty: no pictures
  std::string plotFormat;          // --plot-format: svg, png or pdf; empty: svg
  std::string reportFileName;      // --report: the run's page, a path of this system; empty: none
  std::string error;
};

// Reads --drive X=DIR (repeatable), --printer DEST, --statistics FILE,
// --plots DIR, --plot-format F, --report FILE, --help and --version, and
// applies the drive and printer settings (a DEST ending in .pdf typesets the
// printed reports), the pictures' directory, which must be one this program
// can write in, and the report page, which must be one it can write.
CommandLine ParseCommandLine(int argc, const char* const argv[]);
// The --help text.
extern const char UsageText[];
