// The file names of a pass and the first field found by the search.
#pragma once
#include <string>

struct PassFiles {
  std::string DataDrive = "C:";  // a letter and ":"
  std::string DataPath = "\\";   // begins and ends with a backslash
  std::string DataFileName;
  std::string LabNumber;         // upper case
  std::string NextFirstField;    // the item that starts the next record
  std::string OutputFileName;
};

extern PassFiles Files;
