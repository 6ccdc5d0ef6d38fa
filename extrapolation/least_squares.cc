// Ordinary least squares for the two curve models of the extrapolation: a
// straight line, or an exponential fitted as a straight line in ln y.
#include "extrapolation/least_squares.h"

#include <cmath>

namespace {
constexpr int16_t ExponentialModel = 3;
}  // namespace

void LeastSquaresFit(int16_t n, const double x[], const double y[], int16_t model, double& A,
                     double& B) {
  const bool exponential = model == ExponentialModel;
  double sumX = 0;
  double sumY = 0;
  double sumXX = 0;
  double sumXY = 0;
  for (int16_t i = 1; i <= n; ++i) {
    const double v = exponential ? std::log(y[i]) : y[i];
    sumX += x[i];
    sumY += v;
    sumXX += x[i] * x[i];
    sumXY += x[i] * v;
  }
  const double count = static_cast<double>(n);
  const double meanX = sumX / count;
  const double meanY = sumY / count;
  B = (sumXY - count * meanX * meanY) / (sumXX - count * meanX * meanX);
  A = meanY - B * meanX;
  if (exponential) A = std::exp(A);
}
