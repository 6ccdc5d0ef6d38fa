// The revised grain-size statistics: modes (screen only), median and the
// moment measures with the corrections for grouping.
#pragma once
#include "extrapolation/working_curve.h"

struct GrainSizeStatistics {
  double median = 0;             // phi
  double mean = 0;               // phi
  double standardDeviation = 0;  // phi
  double skewness = 0;
  double kurtosis = 0;
};

// Computes the statistics of the curve (no output). A corrected variance of
// 0 or less (nearly all in one class) gives standard deviation, skewness and
// kurtosis 0; a running sum that never reaches 50 gives median 0; any other
// statistic that is not finite (bad data only) is given as 0.
GrainSizeStatistics ComputeGrainSizeStatistics(const WorkingCurve& curve);
// Shows the heading, the mode lines and the statistics (and prints them with
// a new page at the end when printed output is on); returns the statistics.
GrainSizeStatistics GrainSizeStatisticsReport(const WorkingCurve& curve);
