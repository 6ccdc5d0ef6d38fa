// The moment measures in the usual forms of other tools (no corrections for
// grouping, kurtosis of a normal curve 3): arithmetic and geometric in
// micrometres, logarithmic in phi.
#pragma once
#include <optional>

#include "extrapolation/working_curve.h"

// A form's mean, sorting (the standard deviation), skewness (the third
// standardised moment) and kurtosis (the fourth). Sorting, skewness and
// kurtosis are missing where the spread is zero: fewer than two classes hold
// a percent, or the variance formed is 0 or less. Every value is missing
// where it is not a finite number (an empty curve has no mean).
struct MomentMeasures {
  std::optional<double> mean, sorting, skewness, kurtosis;
};

// With f the percent of class i of the curve and m its midpoint (phi), each
// sum over the classes and divided by the sum of f (100 for a revised
// curve): the logarithmic form is the moments of m, its mean the same
// number as the statistics report's mean; the arithmetic form the moments of
// the midpoint's size 1000 x 2^-m micrometres; the geometric form the
// moments of the natural logarithm of that size, its mean and sorting given
// as their exponentials (the sorting a factor without unit). Sizes grow as
// phi falls, so the geometric skewness is the logarithmic one with the
// opposite sign, and the kurtosis the same.
struct UsualMoments {
  MomentMeasures arithmetic;   // mean, sorting: micrometres
  MomentMeasures geometric;    // mean: micrometres
  MomentMeasures logarithmic;  // mean, sorting: phi
};

// Computes the three forms (no output).
UsualMoments ComputeUsualMoments(const WorkingCurve& curve);
