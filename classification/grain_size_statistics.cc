// The revised grain-size statistics: the modes, the median by interpolation
// within its class, and the moment measures with the corrections for
// grouping into classes of equal width.
#include "classification/grain_size_statistics.h"

#include <cmath>

namespace {

// The curve never holds more points than its array.
int PointCount(const WorkingCurve& curve) {
  if (curve.count < 0) return 0;
  if (curve.count > 32) return 32;
  return curve.count;
}

double Midpoint(const WorkingCurve& curve, int i) { return (i - 1) * curve.step + curve.start; }

// A curve whose running sum never reaches 50 (bad data only) has no
// median: 0.
double Median(const WorkingCurve& curve) { return PhiPercentile(curve, 50).value_or(0); }

double FiniteOrZero(double value) { return std::isfinite(value) ? value : 0; }
}  // namespace

namespace {
// The running sum reaches `percent` first in class i, where it is `cum`:
// the one interpolation of every percentile, the median's included.
double PointInClass(const WorkingCurve& curve, int i, double cum, double percent) {
  const double h = curve.step;
  return (i - 1) * h + curve.start - (cum - percent) * h / curve.values[i] + 0.5 * h;
}
}  // namespace

void PhiPercentiles(const WorkingCurve& curve, const double* percents, int count, std::optional<double>* phi) {
  const double* v = curve.values;
  const int n = PointCount(curve);
  double cum = 0;
  int k = 0;
  for (int i = 1; i <= n && k < count; ++i) {
    cum = cum + v[i];
    for (; k < count && cum - percents[k] >= 0; ++k) phi[k] = PointInClass(curve, i, cum, percents[k]);
  }
  for (; k < count; ++k) phi[k] = std::nullopt;
}

std::optional<double> PhiPercentile(const WorkingCurve& curve, double percent) {
  const double* v = curve.values;
  const int n = PointCount(curve);
  double cum = 0;
  for (int i = 1; i <= n; ++i) {
    cum = cum + v[i];
    if (cum - percent >= 0) return PointInClass(curve, i, cum, percent);
  }
  return std::nullopt;
}

// After a mode the next difference is skipped, so the class two further on
// is never a mode.
ModeList FindModes(const WorkingCurve& curve) {
  const double* v = curve.values;
  const double h = curve.step;
  const int n = PointCount(curve);
  ModeList list;
  double prev = -0.1;
  for (int i = 2; i <= n; ++i) {
    const double D = v[i] - v[i - 1];
    if (D * prev < 0 && D < 0 && v[i - 1] - 5 * h > 0) {
      list.modes[list.count++] = {(i - 2) * h + curve.start, v[i - 1]};
      ++i;
    }
    prev = D;
  }
  return list;
}

GrainSizeStatistics ComputeGrainSizeStatistics(const WorkingCurve& curve) {
  const double* v = curve.values;
  const double h = curve.step;
  const int n = PointCount(curve);
  GrainSizeStatistics statistics;
  statistics.median = Median(curve);

  double S0 = 0, S1 = 0, S2 = 0, S3 = 0, S4 = 0;
  for (int i = 1; i <= n; ++i) {
    const double x = Midpoint(curve, i);
    S0 = S0 + v[i];
    S1 = S1 + v[i] * x;
    S2 = S2 + x * x * v[i];
    S3 = S3 + x * x * x * v[i];
    S4 = S4 + x * x * x * x * v[i];
  }
  const double m1 = S1 / S0, m2 = S2 / S0, m3 = S3 / S0, m4 = S4 / S0;
  statistics.mean = m1;
  double mu2 = m2 - m1 * m1;
  const double mu3 = m3 - 3 * m1 * m2 + 2 * (m1 * m1 * m1);
  double mu4 = m4 + m1 * (-4 * m3 + 6 * m1 * m2 - 3 * (m1 * m1 * m1));

  // Sheppard's corrections; the fourth moment uses the uncorrected variance.
  const double h2 = h * h;
  mu4 = mu4 - 0.5 * h2 * mu2 + 0.02916667 * h2 * h2;
  mu2 = mu2 - h2 / 12;

  // Nearly everything in one class leaves no spread after the correction:
  // the sample then has no deviation, skewness or kurtosis to speak of.
  if (mu2 > 0) {
    const double sigma = std::sqrt(mu2);
    statistics.standardDeviation = sigma;
    statistics.skewness = 0.5 * mu3 / (sigma * mu2);
    statistics.kurtosis = mu4 / (mu2 * mu2) - 3;
  }
  // Absurd magnitudes (or no values at all) must never reach a report.
  statistics.median = FiniteOrZero(statistics.median);
  statistics.mean = FiniteOrZero(statistics.mean);
  statistics.standardDeviation = FiniteOrZero(statistics.standardDeviation);
  statistics.skewness = FiniteOrZero(statistics.skewness);
  statistics.kurtosis = FiniteOrZero(statistics.kurtosis);
  return statistics;
}
