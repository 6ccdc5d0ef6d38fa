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

// Computes the statistics of the curve (no output).
GrainSizeStatistics ComputeGrainSizeStatistics(const WorkingCurve& curve);
// Shows the heading, the mode lines and the statistics (and prints them with
// a new page at the end when printed output is on); returns the statistics.
GrainSizeStatistics GrainSizeStatisticsReport(const WorkingCurve& curve);
