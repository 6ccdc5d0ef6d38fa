// The command line of the batch front end: what a run over whole sample
// files is asked to do.
#pragma once
#include <string>
#include <vector>

#include "options/shared_options.h"

struct BatchOptions {
  SharedOptions shared;        // --method, --printer, --statistics, --plots, --plot-format, --report
  double diameter = 0;         // microns, the smallest measured
  bool diameterIsNormal = true;  // within the calibration's usual range
  std::string from;            // the first lab number, upper case; empty: the first record
  std::string output;          // one result file for every sample file; "-" standard output;
                               // empty: each file's beside it
  bool printed = false;        // the reports of each file printed, one job a file (--printer implies it)
  bool quiet = false;          // no progress display, nor the lines saying what was written
  bool stopAtFirstError = false;  // a file's run ends at its first record that cannot be taken
  int jobs = 0;                // threads that analyse the records; 0: the cores available
  std::vector<std::string> sampleFiles;
  bool help = false;
  std::string error;           // a bad command line: what is wrong
};

// Reads the arguments after "batch". An error leaves its message in `error`.
BatchOptions ParseBatchOptions(int argc, const char* const argv[]);
// The most threads --jobs asks for.
constexpr int MostJobs = 1024;
// The --help text of the batch front end.
extern const char BatchUsageText[];
