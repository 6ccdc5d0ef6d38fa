// The least-squares line on the points of the worked examples, and the
// exponential of the extension as the line through the logarithms.
#include "extrapolation/least_squares.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
constexpr double Anchor = 1.0000000116860974E-07;  // 0.0000001 in single precision
constexpr double Garbage = 1e9;                     // index 0 and past n: never read

struct FitCase {
  const char* name;
  double x[5];
  double y[5];
  double A;  // expected, to a relative tolerance
  double B;
};

const FitCase Cases[] = {
    {"line through three points", {Garbage, 1, 2, 3, Garbage}, {Garbage, 2, 3, 5, Garbage}, 1.0 / 3.0, 1.5},
    {"line to the anchor", {Garbage, 17, 17, 20, Garbage}, {Garbage, 8, 8, Anchor, Garbage}, 53.3333328,
     -2.66666663},
    {"line through the logarithms of an exponential", {Garbage, 1, 2, 3, Garbage}, {Garbage, 0, 1, 2, Garbage},
     -1, 1},
    {"line through the logarithms to the anchor", {Garbage, 17, 17, 20, Garbage},
     {Garbage, std::log(8.0), std::log(8.0), std::log(Anchor), Garbage}, std::log(4.86705833e45), -6.06584573},
};

TEST(LeastSquaresFit, WorkedExamples) {
  for (const FitCase& c : Cases) {
    SCOPED_TRACE(c.name);
    double A = 0, B = 0;
    LeastSquaresFit(3, c.x, c.y, A, B);
    EXPECT_NEAR(A / c.A, 1, 1e-8);
    EXPECT_NEAR(B / c.B, 1, 1e-8);
  }
}

// The fits to the anchor pass through both distinct points: the values that
// the extension takes at 12 and 13 phi.
TEST(LeastSquaresFit, AnchorFitsPassThroughBothPoints) {
  const double x[] = {0, 17, 17, 20};
  const double y[] = {0, 8, 8, Anchor};
  const double logY[] = {0, std::log(8.0), std::log(8.0), std::log(Anchor)};
  double A1 = 0, B1 = 0, A3 = 0, B3 = 0;
  LeastSquaresFit(3, x, y, A1, B1);
  LeastSquaresFit(3, x, logY, A3, B3);
  A3 = std::exp(A3);
  EXPECT_NEAR(B1 * 17 + A1, 8, 1e-12);
  EXPECT_NEAR(B1 * 18 + A1, 5.33333337, 5e-9);
  EXPECT_NEAR(B1 * 20 + A1, Anchor, 1e-13);
  EXPECT_NEAR(A3 * std::exp(B3 * 17), 8, 1e-12);
  EXPECT_NEAR(A3 * std::exp(B3 * 18), 0.0185663554, 5e-11);
  EXPECT_NEAR(A3 * std::exp(B3 * 19), 0.0000430886941, 5e-14);
  EXPECT_NEAR(A3 * std::exp(B3 * 20) / Anchor, 1, 1e-12);
}

TEST(LeastSquaresFit, EachCallStartsFromNothing) {
  const double x1[] = {0, 17, 17, 20};
  const double y1[] = {0, 8, 8, Anchor};
  const double x2[] = {0, 1, 2, 3};
  const double y2[] = {0, 2, 3, 5};
  double A = 0, B = 0;
  LeastSquaresFit(3, x1, y1, A, B);
  LeastSquaresFit(3, x2, y2, A, B);
  EXPECT_DOUBLE_EQ(B, 1.5);
  EXPECT_NEAR(A, 0.333333333, 5e-10);
  LeastSquaresFit(3, x1, y1, A, B);
  EXPECT_NEAR(B, -2.66666663, 5e-9);
  EXPECT_NEAR(A, 53.3333328, 5e-8);
}
}  // namespace
