// The smallest measured diameter of a pass and what is derived from it.
#include "extrapolation/smallest_measurable_class.h"

#include <cmath>

namespace {
// The single-precision 0.045 widened to double.
constexpr double PhiOffset = static_cast<double>(0.045f);  // 0.04500000178813934
}  // namespace

double MicronsToPhi(double microns) {
  return std::log(microns / 1000) * (-1.44269504088896) + (-2.12720466241656E-16);
}

SmallestMeasurableClass DeriveSmallestMeasurableClass(double diameter) {
  SmallestMeasurableClass smallest;
  smallest.SmallestDiameter = diameter;
  smallest.SmallestSizePhi = MicronsToPhi(diameter) + PhiOffset;
  const double whole = std::floor(smallest.SmallestSizePhi);
  // Any positive diameter a double can hold gives |phi| < 1100: it fits 16 bits.
  const int16_t F = static_cast<int16_t>(whole);
  smallest.KPHI = static_cast<int16_t>(F + 1);
  smallest.K = static_cast<int16_t>(F + 7);
  smallest.DetectedShare = smallest.SmallestSizePhi - F;
  smallest.UndetectedPercent = 100 - std::floor(smallest.DetectedShare * 10000) / 100;
  return smallest;
}
