// The revised distribution as the classification stage reads it.
#pragma once
#include <cstdint>

struct WorkingCurve {
  double values[33] = {};  // values[1..count]: revised frequency percent of class i
  int16_t count = 0;
  double step = 0;         // phi width of a class
  double start = 0;        // phi midpoint of class 1
};
