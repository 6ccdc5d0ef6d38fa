// The four textural percentages of a sample, summed from the revised size
// table, with the guard that keeps the class ratios finite.
#include "classification/class_percentages.h"

namespace {
// 0.001 as the single-precision value the lab program always used.
constexpr double GuardedZero = 0.0010000000474974513;
static_assert(GuardedZero == static_cast<double>(0.001f));

// frequency(first) + ... + frequency(last), added in position order.
double SumOfPositions(const double frequency[], int first, int last) {
  double sum = 0;
  for (int i = first; i <= last; ++i) sum = sum + frequency[i];
  return sum;
}

void GuardZero(double& percent) {
  if (percent == 0) percent = GuardedZero;
}
}  // namespace

ClassPercentages ComputeClassPercentages(const double frequency[]) {
  ClassPercentages percentages;
  percentages.gravel = SumOfPositions(frequency, 1, 5);
  percentages.sand = SumOfPositions(frequency, 6, 10);
  percentages.silt = SumOfPositions(frequency, 11, 14);
  percentages.clay = SumOfPositions(frequency, 15, 20);
  GuardZero(percentages.sand);
  GuardZero(percentages.gravel);
  GuardZero(percentages.silt);
  GuardZero(percentages.clay);
  return percentages;
}
