// The context of a pass: the operator's choices and the pass's files, built
// by a front end and read, by const reference, by every stage of the pass.
#pragma once
#include <string>

#include "extrapolation/method.h"
#include "extrapolation/smallest_measurable_class.h"

// The file names of a pass, in the operator's DOS form. (The run's other
// outputs are the run's, not a pass's: pass/run.h.)
struct PassFiles {
  std::string DataDrive = "C:";  // a letter and ":"
  std::string DataPath = "\\";   // begins and ends with a backslash
  std::string DataFileName;
  std::string LabNumber;         // upper case; empty starts at the first record
  std::string OutputFileName;
};

struct PassContext {
  bool PrintedOutput = false;    // reports also go to the printer
  ExtrapolationMethod method = ExtrapolationMethod::Mean;  // the operator's ExType
  SmallestMeasurableClass smallest;  // the smallest measured diameter and its class
  bool PauseEachRecord = true;   // key waits at the fixed points of a record
  bool WriteResults = true;      // revised records go to the result file
  PassFiles files;
};
