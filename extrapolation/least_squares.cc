// Ordinary least squares for the straight line of the extrapolation.
#include "extrapolation/least_squares.h"

// Sums the points in one pass, then takes B from the sums and A from B, which puts the line
// through the point of means.
void LeastSquaresFit(int16_t n, const double x[], const double y[], double& A, double& B) {
  double sumX = 0;
  double sumY = 0;
  double sumXX = 0;
  double sumXY = 0;
  for (int16_t i = 1; i <= n; ++i) {
    sumX += x[i];
    sumY += y[i];
    sumXX += x[i] * x[i];
    sumXY += x[i] * y[i];
  }
  const double count = static_cast<double>(n);
  const double meanX = sumX / count;
  const double meanY = sumY / count;
  // For (0,0), (2,4), (4,8): (40 - 3*2*4) / (20 - 3*2*2) = 16 / 8 = 2.
  B = (sumXY - count * meanX * meanY) / (sumXX - count * meanX * meanX);
  A = meanY - B * meanX;
}
