// The command line of the batch front end: what a run over whole sample
// files is asked to do.
#pragma once
#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "extrapolation/method.h"

struct BatchOptions {
  ExtrapolationMethod method = ExtrapolationMethod::Mean;
  double diameter = 0;         // microns, the smallest measured
  bool diameterIsNormal = true;  // within the calibration's usual range
  std::string from;            // the first lab number, upper case; empty: the first record
  std::string output;          // one result file for every sample file; "-" standard output;
                               // empty: each file's beside it
  bool printed = false;        // the reports of each file printed, one job a file
  std::string printer;         // the printer's destination; empty: the print spooler
  bool quiet = false;          // no progress display
  std::string statistics;      // the statistics file of the run; empty: none
  std::string plots;           // the pictures' directory; empty: no pictures
  std::string report;          // the report page of the run; empty: none
  PictureFormat plotFormat = PictureFormat::Svg;
  bool plotFormatGiven = false;
  std::vector<std::string> sampleFiles;
  bool help = false;
  std::string error;           // a bad command line: what is wrong
};

// Reads the arguments after "batch". An error leaves its message in `error`.
BatchOptions ParseBatchOptions(int argc, const char* const argv[]);
// The --help text of the batch front end.
extern const char BatchUsageText[];
