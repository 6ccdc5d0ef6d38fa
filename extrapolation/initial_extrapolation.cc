// The first step of the extrapolation: the working copy of the frequencies,
// the finest non-zero class, and the raise of the smallest measurable class
// for the share of it that the counter did not detect.
#include "extrapolation/initial_extrapolation.h"

#include <algorithm>
#include <cmath>

namespace {
// The classes in use, kept inside the table whatever N holds.
int ClassesInUse(const SizeTable& table) {
  return std::clamp<int>(table.N, 1, SizeTableCapacity);
}

// The finest class holding material. A table without any (which the size
// table's sum check rules out) ends the scan at class 1, never at 0; the
// extension then refuses it.
int16_t FinestNonZeroClass(const SizeTable& table) {
  for (int i = ClassesInUse(table); i >= 1; --i) {
    if (table.FREQ[i] > 0) return static_cast<int16_t>(i);
  }
  return 1;
}

// The measured value of the smallest measurable class; a class outside the
// classes in use holds nothing (the record carries no value finer than 11 phi).
double SmallestClassValue(const SizeTable& table, int K) {
  if (K < 1 || K > ClassesInUse(table)) return 0;
  return table.FREQ[K];
}
}  // namespace

SmallestClassRaise InitialExtrapolation(SizeTable& table, const SmallestMeasurableClass& smallest) {
  const int classes = ClassesInUse(table);
  for (int i = 1; i <= classes; ++i) table.WorkingFrequency[i] = table.FREQ[i];
  SmallestClassRaise raise;
  raise.finestNonZeroClass = FinestNonZeroClass(table);

  const int K = smallest.K;
  raise.measured = SmallestClassValue(table, K);
  const double q = smallest.DetectedShare;
  // A detected share of 0 would divide by zero: the class is left as measured.
  raise.raised = q > 0 ? raise.measured / q : 0;
  raise.changed = raise.measured > 0 && q > 0 && std::isfinite(raise.raised);
  if (raise.changed) {
    table.WorkingFrequency[K] = raise.raised;
    raise.raisedClass = static_cast<int16_t>(K);
  }
  return raise;
}
