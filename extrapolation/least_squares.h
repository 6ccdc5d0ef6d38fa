// Straight-line or exponential least-squares fit of a few points.
#pragma once
#include <cstdint>

// Fits y = A + B*x (model 1) or y = A*e^(B*x) (model 3, fitted in ln y) to the
// points x[1..n], y[1..n] (arrays indexed from 1). The sums start anew on
// every call. The caller passes distinct abscissae and, for model 3, y > 0.
void LeastSquaresFit(int16_t n, const double x[], const double y[], int16_t model, double& A,
                     double& B);
