// The revised distribution as the classification stage reads it.
#pragma once
#include <cstdint>

#include "samples/size_table.h"

struct WorkingCurve {
  double values[33] = {};  // values[1..count]: revised frequency percent of class i
  int16_t count = 0;
  double step = 0;         // phi width of a class
  double start = 0;        // phi midpoint of class 1
};

// The hand-over: the curve of table.RevisedFrequency(1..20), its step the
// width of the 20th class and its start the middle of class 1. The table's
// original frequencies stay as they are, for the reports and pictures that
// show both.
WorkingCurve HandOver(const SizeTable& table);
