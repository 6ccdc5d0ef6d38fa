// The usual moment measures: the means of the midpoints and of their sizes,
// the central moments about them, and the geometric form read off the
// logarithmic one.
#include "classification/usual_moments.h"

#include <cmath>

namespace {
using Value = std::optional<double>;

Value Finite(double value) { return std::isfinite(value) ? Value(value) : std::nullopt; }

// The curve never holds more points than its array.
int PointCount(const WorkingCurve& curve) {
  if (curve.count < 0) return 0;
  if (curve.count > 32) return 32;
  return curve.count;
}

// The sums of f d^2, f d^3 and f d^4 over the classes, d a class's distance
// from the mean.
struct CentralSums {
  double s2 = 0, s3 = 0, s4 = 0;
  void Add(double f, double d) {
    const double d2 = d * d;
    s2 = s2 + d2 * f;
    s3 = s3 + d2 * d * f;
    s4 = s4 + d2 * d2 * f;
  }
};

// The mean, and with a spread the standard deviation and the standardised
// third and fourth central moments.
MomentMeasures MeasuresOf(double mean, const CentralSums& sums, double total, bool spread) {
  MomentMeasures measures;
  measures.mean = Finite(mean);
  const double mu2 = sums.s2 / total;
  if (!spread || !(mu2 > 0)) return measures;
  const double sigma = std::sqrt(mu2);
  measures.sorting = Finite(sigma);
  measures.skewness = Finite(sums.s3 / total / (sigma * mu2));
  measures.kurtosis = Finite(sums.s4 / total / (mu2 * mu2));
  return measures;
}

// ln(1000 x 2^-m) = ln 1000 - m ln 2: the logarithm of the size is a line in
// phi falling by ln 2 a phi, so its mean and sorting are those of phi
// mapped through the line, its skewness turns sign and its kurtosis stays.
MomentMeasures GeometricOf(const MomentMeasures& logarithmic) {
  MomentMeasures geometric;
  if (logarithmic.mean) geometric.mean = Finite(1000 * std::exp2(-*logarithmic.mean));
  if (logarithmic.sorting) geometric.sorting = Finite(std::exp2(*logarithmic.sorting));
  if (logarithmic.skewness) geometric.skewness = -*logarithmic.skewness;
  geometric.kurtosis = logarithmic.kurtosis;
  return geometric;
}
}  // namespace

// Two short loops over the classes serve all three forms: the first for the
// means, the second for the moments about them. Powers of the values
// themselves, summed in one loop, lose the spread of a sample with nearly
// everything in one class to rounding.
UsualMoments ComputeUsualMoments(const WorkingCurve& curve) {
  const double* v = curve.values;
  const double h = curve.step;
  const int n = PointCount(curve);
  double micrometres[33];
  double total = 0, phiSum = 0, sizeSum = 0;
  int classesHolding = 0;
  // The size halves from class to class of whole phi: one power of two for
  // the first class and one for the step, then a product per class. Every
  // revised curve has the same start and step, so the two powers are kept.
  thread_local double lastStart = 0, lastStep = 0, firstSize = 1000, sizeStep = 1;
  if (curve.start != lastStart || h != lastStep) {
    lastStart = curve.start;
    lastStep = h;
    firstSize = 1000 * std::exp2(-curve.start);
    sizeStep = std::exp2(-h);
  }
  double size = firstSize;
  for (int i = 1; i <= n; ++i) {
    micrometres[i] = size;
    size = size * sizeStep;
    if (v[i] != 0) ++classesHolding;
    total = total + v[i];
    phiSum = phiSum + v[i] * ((i - 1) * h + curve.start);  // the report's mean's sum, term by term
    sizeSum = sizeSum + v[i] * micrometres[i];
  }
  const double phiMean = phiSum / total, sizeMean = sizeSum / total;
  CentralSums phi, sizes;
  for (int i = 1; i <= n; ++i) {
    phi.Add(v[i], (i - 1) * h + curve.start - phiMean);
    sizes.Add(v[i], micrometres[i] - sizeMean);
  }
  // One class alone has no spread, whatever the rounding of its mean says.
  const bool spread = classesHolding >= 2;
  UsualMoments moments;
  moments.logarithmic = MeasuresOf(phiMean, phi, total, spread);
  moments.arithmetic = MeasuresOf(sizeMean, sizes, total, spread);
  moments.geometric = GeometricOf(moments.logarithmic);
  return moments;
}
