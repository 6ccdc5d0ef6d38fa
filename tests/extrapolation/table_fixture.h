// Hand-filled size tables and smallest measurable classes for the
// extrapolation tests: the standard phi sizes (class i is i - 6 phi) and
// frequencies set class by class.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "extrapolation/smallest_measurable_class.h"
#include "samples/size_table.h"

// A table as the size-table build leaves it: PHI(1..32) = -5 to 26, every
// frequency 0 except the given (class, percent) pairs.
inline SizeTable StandardTable(std::initializer_list<std::pair<int, double>> frequencies) {
  SizeTable table;
  table.N = 20;
  for (int i = 1; i <= SizeTableCapacity; ++i) table.PHI[i] = i - 6;
  for (const auto& [index, percent] : frequencies) table.FREQ[index] = percent;
  return table;
}

// The worked sample: 88 % at 9 phi, 10 % at 10 phi, 2 % at 11 phi.
inline SizeTable WorkedSample() { return StandardTable({{15, 88.0}, {16, 10.0}, {17, 2.0}}); }

// The class values the options dialogue derives from a smallest diameter.
inline SmallestMeasurableClass SmallestClassForDiameter(double microns) {
  return DeriveSmallestMeasurableClass(microns);
}

// The smallest measurable class set directly: K = KPHI + 6.
inline SmallestMeasurableClass SmallestClass(int16_t K, double detectedShare) {
  SmallestMeasurableClass smallest;
  smallest.K = K;
  smallest.KPHI = static_cast<int16_t>(K - 6);
  smallest.DetectedShare = detectedShare;
  return smallest;
}
