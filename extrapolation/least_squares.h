// The least-squares straight line through a few points.
#pragma once
#include <cstdint>

// Fits y = A + B*x to the points x[1..n], y[1..n] (arrays indexed from 1).
// The sums start anew on every call. The caller passes distinct abscissae.
// An exponential y = A*e^(B*x) is this line through the points' ln y, with
// e^A for A.
void LeastSquaresFit(int16_t n, const double x[], const double y[], double& A, double& B);
