// The usual moment measures: the worked example by hand in each form, each
// form against its definition on varied curves, the tie to the statistics
// report's moments, and the measures that a curve without spread lacks.
#include "classification/usual_moments.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "classification/grain_size_statistics.h"

namespace {
// A standard curve of 20 whole-phi classes (midpoint of class 1 at -5.5 phi)
// holding `values` from class `first` on.
WorkingCurve CurveFrom(int first, std::initializer_list<double> values, double step = 1, double start = -5.5) {
  WorkingCurve curve;
  curve.count = 20;
  curve.step = step;
  curve.start = start;
  int i = first;
  for (double value : values) curve.values[i++] = value;
  return curve;
}

// Classes 6 to 13 (midpoints -0.5 to 6.5 phi): the worked example.
WorkingCurve WorkedSample() { return CurveFrom(6, {5, 15, 30, 25, 15, 6, 3, 1}); }

// The moments of a quantity of each class, by their definitions: the mean
// first, then the central moments about it.
struct Direct {
  double mean, sorting, skewness, kurtosis;
};
template <typename Quantity>
Direct DirectMoments(const WorkingCurve& curve, Quantity quantity) {
  double total = 0, sum = 0;
  for (int i = 1; i <= curve.count; ++i) {
    total += curve.values[i];
    sum += curve.values[i] * quantity((i - 1) * curve.step + curve.start);
  }
  const double mean = sum / total;
  double mu2 = 0, mu3 = 0, mu4 = 0;
  for (int i = 1; i <= curve.count; ++i) {
    const double d = quantity((i - 1) * curve.step + curve.start) - mean;
    mu2 += curve.values[i] * d * d / total;
    mu3 += curve.values[i] * d * d * d / total;
    mu4 += curve.values[i] * d * d * d * d / total;
  }
  return {mean, std::sqrt(mu2), mu3 / std::pow(mu2, 1.5), mu4 / (mu2 * mu2)};
}

double Micrometres(double phi) { return 1000 * std::pow(2.0, -phi); }
double LogOfMicrometres(double phi) { return std::log(Micrometres(phi)); }

void ExpectMeasures(const MomentMeasures& measures, const Direct& expected, double relative, const char* form) {
  ASSERT_TRUE(measures.mean && measures.sorting && measures.skewness && measures.kurtosis) << form;
  EXPECT_NEAR(*measures.mean, expected.mean, relative * std::fabs(expected.mean)) << form;
  EXPECT_NEAR(*measures.sorting, expected.sorting, relative * expected.sorting) << form;
  EXPECT_NEAR(*measures.skewness, expected.skewness, relative * std::fmax(1, std::fabs(expected.skewness))) << form;
  EXPECT_NEAR(*measures.kurtosis, expected.kurtosis, relative * expected.kurtosis) << form;
}
}  // namespace

// By hand, in phi: S1 = 215, so the mean is 2.15; about it mu2 = 2.0475,
// mu3 = 1.42275, mu4 = 13.32193125, and no correction for grouping.
// In micrometres the sizes are sqrt(2) x 1000, 500, 250, ..., 7.8125: over
// those last numbers the mean is 15555/64 = 243.046875, mu2 =
// 211914475/4096, mu3 = 2868332597625/131072 and mu4 =
// 293745949275173125/16777216; the sqrt(2) scales the mean and sorting only.
// The geometric form is the logarithmic one through ln(size) = ln 1000 -
// phi ln 2: a mean of 1000 x 2^-2.15 micrometres, a sorting of
// 2^sqrt(2.0475), the skewness turned.
TEST(UsualMoments, WorkedSampleByHandInEachForm) {
  const UsualMoments moments = ComputeUsualMoments(WorkedSample());
  const double phiVariance = 2.0475, phiSorting = std::sqrt(phiVariance);
  const Direct logarithmic = {2.15, phiSorting, 1.42275 / (phiVariance * phiSorting),
                              13.32193125 / (phiVariance * phiVariance)};
  const double mu2 = 211914475.0 / 4096, mu3 = 2868332597625.0 / 131072, mu4 = 293745949275173125.0 / 16777216;
  const Direct arithmetic = {std::sqrt(2.0) * 15555 / 64, std::sqrt(2.0) * std::sqrt(mu2),
                             mu3 / (mu2 * std::sqrt(mu2)), mu4 / (mu2 * mu2)};
  const Direct geometric = {1000 * std::pow(2.0, -2.15), std::pow(2.0, phiSorting), -logarithmic.skewness,
                            logarithmic.kurtosis};
  ExpectMeasures(moments.logarithmic, logarithmic, 1e-13, "logarithmic");
  ExpectMeasures(moments.arithmetic, arithmetic, 1e-13, "arithmetic");
  ExpectMeasures(moments.geometric, geometric, 1e-13, "geometric");
  // To the statistics file's four decimals.
  EXPECT_NEAR(*moments.logarithmic.sorting, 1.4309, 5e-5);
  EXPECT_NEAR(*moments.logarithmic.skewness, 0.4856, 5e-5);
  EXPECT_NEAR(*moments.logarithmic.kurtosis, 3.1777, 5e-5);
  EXPECT_NEAR(*moments.arithmetic.mean, 343.7202, 5e-5);
  EXPECT_NEAR(*moments.arithmetic.skewness, 1.8596, 5e-5);
  EXPECT_NEAR(*moments.arithmetic.kurtosis, 6.5411, 5e-5);
  EXPECT_NEAR(*moments.geometric.mean, 225.3126, 5e-5);
  EXPECT_NEAR(*moments.geometric.sorting, 2.6962, 5e-5);
}

// Each form against its definition, the geometric one over the logarithms
// of the sizes themselves: gravelly, muddy, bimodal, half-phi classes, a
// class of a hair only, and a class below 0.
TEST(UsualMoments, EachFormAgainstItsDefinition) {
  const WorkingCurve curves[] = {
      WorkedSample(),
      CurveFrom(1, {12, 3, 0, 0, 8, 40, 20, 7, 5, 3, 1, 0.5, 0.25, 0.25}),
      CurveFrom(9, {2, 4, 6, 10, 14, 18, 20, 12, 8, 4, 1.5, 0.5}),
      CurveFrom(3, {1, 20, 30, 5, 0, 0, 0, 4, 15, 20, 5}),
      CurveFrom(6, {5, 15, 30, 25, 15, 6, 3, 1}, 0.5, -2.75),
      CurveFrom(9, {99.999999, 0.000001}),
      CurveFrom(6, {10, 50, -2, 30, 12}),
  };
  for (const WorkingCurve& curve : curves) {
    const UsualMoments moments = ComputeUsualMoments(curve);
    ExpectMeasures(moments.logarithmic, DirectMoments(curve, [](double phi) { return phi; }), 1e-9, "logarithmic");
    ExpectMeasures(moments.arithmetic, DirectMoments(curve, Micrometres), 1e-9, "arithmetic");
    Direct geometric = DirectMoments(curve, LogOfMicrometres);
    geometric.mean = std::exp(geometric.mean);
    geometric.sorting = std::exp(geometric.sorting);
    ExpectMeasures(moments.geometric, geometric, 1e-9, "geometric");
  }
}

// Over the same midpoints the logarithmic mean is the report's mean, bit
// for bit, and its variance less the correction for grouping h^2/12 is the
// report's corrected variance.
TEST(UsualMoments, TheLogarithmicFormIsTheReportsWithoutItsConventions) {
  const WorkingCurve curves[] = {
      WorkedSample(),
      CurveFrom(1, {12, 3, 0, 0, 8, 40, 20, 7, 5, 3, 1, 0.5, 0.25, 0.25}),
      CurveFrom(6, {5, 15, 30, 25, 15, 6, 3, 1}, 0.5, -2.75),
  };
  for (const WorkingCurve& curve : curves) {
    const GrainSizeStatistics report = ComputeGrainSizeStatistics(curve);
    const MomentMeasures logarithmic = ComputeUsualMoments(curve).logarithmic;
    ASSERT_TRUE(logarithmic.mean && logarithmic.sorting);
    EXPECT_EQ(std::bit_cast<uint64_t>(*logarithmic.mean), std::bit_cast<uint64_t>(report.mean));
    const double h = curve.step;
    EXPECT_NEAR(*logarithmic.sorting * *logarithmic.sorting - h * h / 12,
                report.standardDeviation * report.standardDeviation, 1e-12);
  }
}

// One class alone, however its sums round, has a mean and no spread; an
// empty curve has no mean either; sizes past the largest double have no
// arithmetic or geometric mean, while the phi are measured.
TEST(UsualMoments, WhatCannotBeFormedIsMissing) {
  const struct {
    WorkingCurve curve;
    double phi;
  } oneClass[] = {
      {CurveFrom(9, {100}), 2.5},
      {CurveFrom(1, {100}), -5.5},
      {CurveFrom(20, {99.99999999999999}), 13.5},
      {CurveFrom(17, {100}, 0.1, 7.3), 8.9},
  };
  for (const auto& c : oneClass) {
    const UsualMoments moments = ComputeUsualMoments(c.curve);
    SCOPED_TRACE(c.phi);
    ASSERT_TRUE(moments.logarithmic.mean && moments.arithmetic.mean && moments.geometric.mean);
    EXPECT_NEAR(*moments.logarithmic.mean, c.phi, 1e-13);
    EXPECT_NEAR(*moments.arithmetic.mean, Micrometres(c.phi), 1e-12 * Micrometres(c.phi));
    EXPECT_NEAR(*moments.geometric.mean, Micrometres(c.phi), 1e-12 * Micrometres(c.phi));
    for (const MomentMeasures* form : {&moments.arithmetic, &moments.geometric, &moments.logarithmic}) {
      EXPECT_FALSE(form->sorting || form->skewness || form->kurtosis);
    }
  }

  const UsualMoments empty = ComputeUsualMoments(CurveFrom(1, {}));
  for (const MomentMeasures* form : {&empty.arithmetic, &empty.geometric, &empty.logarithmic}) {
    EXPECT_FALSE(form->mean || form->sorting || form->skewness || form->kurtosis);
  }

  const UsualMoments huge = ComputeUsualMoments(CurveFrom(6, {5, 15, 30, 25, 25}, 1, -1100));
  EXPECT_FALSE(huge.arithmetic.mean || huge.arithmetic.sorting || huge.geometric.mean);
  EXPECT_TRUE(huge.logarithmic.mean && huge.logarithmic.sorting && huge.geometric.sorting);
}
