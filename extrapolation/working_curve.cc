// The hand-over of the revised distribution to the classification stage.
#include "extrapolation/working_curve.h"

namespace {
constexpr int HandedClasses = 20;
}  // namespace

WorkingCurve HandOver(const SizeTable& table) {
  WorkingCurve curve;
  curve.step = table.PHI[20] - table.PHI[19];
  curve.start = table.PHI[1] - 0.5 * curve.step;
  curve.count = HandedClasses;
  for (int i = 1; i <= HandedClasses; ++i) curve.values[i] = table.RevisedFrequency[i];
  return curve;
}
