// The revised grain-size statistics: the modes, the median, and the moment
// measures with the corrections for grouping into classes of equal width.
#pragma once
#include <optional>

#include "extrapolation/working_curve.h"

struct GrainSizeStatistics {
  double median = 0;             // phi
  double mean = 0;               // phi
  double standardDeviation = 0;  // phi
  double skewness = 0;
  double kurtosis = 0;
};

// A mode: the midpoint of its class and the class's frequency percent.
struct Mode {
  double phi = 0;
  double frequency = 0;
};
// The modes of a curve in class order. A mode needs a rise and a fall, and
// the class after it is skipped, so 32 points hold at most 10.
struct ModeList {
  int count = 0;
  Mode modes[16];
};

// The phi at which the running sum of the curve's classes, from class 1 on,
// reaches `percent` (cumulative percent): the finer edge of the first class
// where it does, moved back by the share of that class beyond the point.
// None when the running sum never reaches it. The median is the 50 % point.
std::optional<double> PhiPercentile(const WorkingCurve& curve, double percent);
// The same for `count` percents in rising order, in one pass over the
// classes: phi[k] the point of percents[k], the same number PhiPercentile
// gives for it.
void PhiPercentiles(const WorkingCurve& curve, const double* percents, int count, std::optional<double>* phi);

// A class rising strictly above the one before, falling strictly to the one
// after and holding more than 5 h percent, from the coarsest class on.
ModeList FindModes(const WorkingCurve& curve);
// Computes the statistics of the curve (no output). A corrected variance of
// 0 or less (nearly all in one class) gives standard deviation, skewness and
// kurtosis 0; a running sum that never reaches 50 gives median 0; any other
// statistic that is not finite (bad data only) is given as 0.
GrainSizeStatistics ComputeGrainSizeStatistics(const WorkingCurve& curve);
