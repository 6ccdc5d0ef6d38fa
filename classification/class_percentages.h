// The textural percentages of a sample and the KOLVAN routine that names its
// class.
#pragma once
#include <cstdint>

#include "samples/size_table.h"

struct ClassPercentages {
  double gravel = 0;  // classes -5 to -1 phi
  double sand = 0;    // 0 to 4 phi
  double silt = 0;    // 5 to 8 phi
  double clay = 0;    // 9 to 14 phi
};

// Shows " Calculating Descriptive Classification Percentages" and a blank
// line, sums table.FREQ into the four percentages, and replaces an exact 0 by
// 0.001.
ClassPercentages ComputeClassPercentages(const SizeTable& table);
// The class code 1 to 12 of the four percentages. A combined sand (sand +
// gravel) of exactly 0 reads "more clay than sand" as clay > 0.
int16_t KOLVAN(double gravel, double sand, double silt, double clay);
// The name of a class code: 1 "GRAVEL" ... 12 "SAND SILT CLAY"; "" for any other.
const char* ClassName(int16_t classCode);
