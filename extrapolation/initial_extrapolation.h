// The first step of the extrapolation: the working copy of the frequencies,
// the finest non-zero class, and the raise of the smallest measurable class
// for the share of it that the counter did not detect.
#pragma once
#include <cstdint>

#include "extrapolation/smallest_measurable_class.h"
#include "samples/size_table.h"

struct SmallestClassRaise {
  int16_t finestNonZeroClass = 1;  // NZ: the finest class holding material, 1 if none
  double measured = 0;             // the smallest measurable class as measured (0 outside the table)
  double raised = 0;               // measured / DetectedShare, when raised
  bool changed = false;            // the class was raised: measured and DetectedShare above 0
  int16_t raisedClass = 0;         // the class raised (K), 0 when none was
};

// Fills table.WorkingFrequency(1..N) from FREQ, raises class K and finds NZ.
// Prints nothing.
SmallestClassRaise InitialExtrapolation(SizeTable& table, const SmallestMeasurableClass& smallest);
