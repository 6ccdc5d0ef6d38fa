// The extension of the working distribution from the finest non-zero class to
// 13 phi by a fitted line, a fitted exponential or their mean, and the
// scaling of the whole distribution to 100 %.
#include "extrapolation/extension.h"

#include <cmath>

#include "extrapolation/least_squares.h"

namespace {
constexpr int ThirteenPhiClass = 19;
constexpr double FourteenPhiClass = 20;
// Stands in for nothing at 14 phi; above 0 so that its logarithm exists. The
// single-precision 0.0000001 widened to double.
constexpr double FourteenPhiAnchor = 1.0000000116860974E-07;
const double LogOfFourteenPhiAnchor = std::log(FourteenPhiAnchor);

double ExtendedValue(ExtrapolationMethod ExType, double i, double A1, double B1, double A3, double B3) {
  switch (ExType) {
    case ExtrapolationMethod::Linear: return B1 * i + A1;
    case ExtrapolationMethod::Exponential: return A3 * std::exp(B3 * i);
    case ExtrapolationMethod::Mean: break;
  }
  return ((B1 * i + A1) + A3 * std::exp(B3 * i)) / 2;
}
}  // namespace

ExtensionCheck ExtendToThirteenPhi(SizeTable& table, int16_t finestNonZeroClass, ExtrapolationMethod ExType) {
  const int NZ = finestNonZeroClass;
  double* W = table.WorkingFrequency;
  // The size table's sum check leaves some class above 0 no finer than 11
  // phi; without one neither fit would exist.
  if (NZ < 1 || NZ > ThirteenPhiClass || !(W[NZ] > 0) || !std::isfinite(W[NZ])) {
    return ExtensionCheck::NoFinestClass;
  }

  const double x[4] = {0, static_cast<double>(NZ), static_cast<double>(NZ), FourteenPhiClass};
  const double y[4] = {0, W[NZ], W[NZ], FourteenPhiAnchor};
  double A1 = 0, B1 = 0, A3 = 0, B3 = 0;
  LeastSquaresFit(3, x, y, A1, B1);
  // The exponential is the straight line through the logarithms, with each
  // logarithm taken only once.
  const double logOfFinest = std::log(W[NZ]);
  const double logY[4] = {0, logOfFinest, logOfFinest, LogOfFourteenPhiAnchor};
  LeastSquaresFit(3, x, logY, A3, B3);
  A3 = std::exp(A3);
  for (int i = NZ + 1; i <= ThirteenPhiClass; ++i) {
    W[i] = ExtendedValue(ExType, static_cast<double>(i), A1, B1, A3, B3);
  }

  double S = 0;
  for (int i = 1; i <= 20; ++i) S += W[i];
  // Only a table with absurd values (which the size table's checks keep out)
  // could make the total or a revised value not finite; none may reach a report.
  double revised[21];
  for (int i = 1; i <= 20; ++i) revised[i] = W[i] * 100 / S;
  // A finite value times 0 is 0, any other is not a number, and so is then
  // the sum of them all.
  double none = 0;
  for (int i = 1; i <= 20; ++i) none += revised[i] * 0;
  const bool finite = S > 0 && std::isfinite(S) && none == 0;
  if (!finite) return ExtensionCheck::SumNotFinite;
  for (int i = 1; i <= 20; ++i) table.RevisedFrequency[i] = revised[i];
  return ExtensionCheck::Extended;
}

const char* ExtensionCheckMessage(ExtensionCheck check) {
  switch (check) {
    case ExtensionCheck::Extended: return "";
    case ExtensionCheck::NoFinestClass: return "error at the finest non-zero class. Program halted.";
    case ExtensionCheck::SumNotFinite: return "error at the sum of the working frequencies. Program halted.";
  }
  return "";
}
