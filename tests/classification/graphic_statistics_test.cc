// The graphic statistics: the worked example by hand, the 50 % point against
// the median, symmetry, the verbal terms at every bound, and the values that
// cannot be formed.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "classification/grain_size_statistics.h"
#include "classification/graphic_statistics.h"

namespace {
// A curve of 20 classes of width `step`, the midpoint of class 1 at `start`,
// holding `values` from class `first` on.
WorkingCurve CurveFrom(int first, std::initializer_list<double> values, double step = 1,
                       double start = -5) {
  WorkingCurve curve;
  curve.count = 20;
  curve.step = step;
  curve.start = start;
  int i = first;
  for (double value : values) curve.values[i++] = value;
  return curve;
}

// Classes 6 to 13 with their midpoints at 0 to 7 phi: the worked example.
WorkingCurve WorkedExample() { return CurveFrom(6, {5, 15, 30, 25, 15, 6, 3, 1}); }

std::string TermText(const char* term) { return term ? term : "(none)"; }
}  // namespace

// By hand: the running sums after the classes at 0 to 7 phi are 5, 20, 50,
// 75, 90, 96, 99, 100, and a class at m spans m - 0.5 to m + 0.5, so
//   phi 5  = 0.5 - 0/5           = 0.5       phi 75 = 3.5 - 0/25  = 3.5
//   phi 10 = 1.5 - 10/15         = 5/6       phi 84 = 4.5 - 6/15  = 4.1
//   phi 16 = 1.5 - 4/15          = 37/30     phi 90 = 4.5 - 0/15  = 4.5
//   phi 25 = 2.5 - 25/30         = 5/3       phi 95 = 5.5 - 1/6   = 16/3
//   phi 50 = 2.5 - 0/30          = 2.5
// D10 = 1000 * 2^-4.5 = 44.1942, D50 = 1000 * 2^-2.5 = 176.7767,
// D90 = 1000 * 2^(-5/6) = 561.2310 microns;
// mean     = (37/30 + 5/2 + 41/10) / 3                   = 47/18     = 2.6111 (fine sand),
// sorting  = (43/15) / 4 + (29/6) / 6.6                  = 2869/1980 = 1.4490 (poorly sorted),
// skewness = (1/3) / (86/15) + (5/6) / (29/3) = 5/86 + 5/58 = 180/1247 = 0.1443 (fine skewed),
// kurtosis = (29/6) / (2.44 * 11/6) = 29 / 26.84          = 725/671   = 1.0805 (mesokurtic).
TEST(GraphicStatistics, WorkedExampleAgainstHandComputation) {
  const GraphicStatistics g = ComputeGraphicStatistics(WorkedExample());
  const double phi[] = {0.5, 5.0 / 6, 37.0 / 30, 5.0 / 3, 2.5, 3.5, 4.1, 4.5, 16.0 / 3};
  for (int k = 0; k < GraphicPercentCount; ++k) {
    ASSERT_TRUE(g.phi[k]) << GraphicPercents[k];
    EXPECT_NEAR(*g.phi[k], phi[k], 1e-13) << GraphicPercents[k];
  }
  ASSERT_TRUE(g.d10 && g.d50 && g.d90);
  EXPECT_NEAR(*g.d10, 1000 / std::sqrt(512.0), 1e-11);
  EXPECT_NEAR(*g.d50, 1000 / std::sqrt(32.0), 1e-11);
  EXPECT_NEAR(*g.d90, 561.2310241546866, 1e-10);
  ASSERT_TRUE(g.mean && g.sorting && g.skewness && g.kurtosis);
  EXPECT_NEAR(*g.mean, 47.0 / 18, 1e-13);
  EXPECT_NEAR(*g.sorting, 2869.0 / 1980, 1e-13);
  EXPECT_NEAR(*g.skewness, 180.0 / 1247, 1e-13);
  EXPECT_NEAR(*g.kurtosis, 725.0 / 671, 1e-13);
  EXPECT_EQ(TermText(g.meanSize), "fine sand");
  EXPECT_EQ(TermText(g.sortingTerm), "poorly sorted");
  EXPECT_EQ(TermText(g.skewnessTerm), "fine skewed");
  EXPECT_EQ(TermText(g.kurtosisTerm), "mesokurtic");
}

// The statistics report's median and the 50 % point are one routine: the
// same bits on any curve, including one whose sum falls short of 50.
TEST(GraphicStatistics, FiftyPercentPointIsTheMedianBitForBit) {
  const WorkingCurve curves[] = {
      WorkedExample(),
      CurveFrom(7, {40, 40, 20}),
      CurveFrom(6, {5, 15, 30, 25, 15, 6, 3, 1}, 0.5, -2.75),
      CurveFrom(2, {1, 4, 9, 20, 26, 18, 10, 7, 3, 2}, 2, -11),
      CurveFrom(1, {12, 3, 0, 0, 8, 40, 20, 7, 5, 3, 1, 0.5, 0.25, 0.25}, 1, -5.5),
      CurveFrom(1, {0.1, 0.2, 33.3, 16.7, 49.7}, 1, -5.5),
  };
  for (const WorkingCurve& curve : curves) {
    const double median = ComputeGrainSizeStatistics(curve).median;
    const GraphicStatistics g = ComputeGraphicStatistics(curve);
    ASSERT_TRUE(g.phi[4]);
    EXPECT_EQ(std::bit_cast<uint64_t>(*g.phi[4]), std::bit_cast<uint64_t>(median)) << median;
  }
  EXPECT_EQ(ComputeGrainSizeStatistics(CurveFrom(6, {20, 20})).median, 0);
  EXPECT_FALSE(PhiPercentile(CurveFrom(6, {20, 20}), 50));
}

// The one pass over the classes for many percents gives each the number
// the one-percent search gives it, bit for bit, also on curves whose
// running sum falls back (a negative class) or never reaches the top ones.
TEST(GraphicStatistics, ThePercentilesInOnePassAreThoseFoundOneByOne) {
  std::uint64_t state = 0x9E3779B97F4A7C15ULL;
  const auto uniform = [&] {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return static_cast<double>((state * 0x2545F4914F6CDD1DULL) >> 11) * 0x1.0p-53;
  };
  for (int trial = 0; trial < 2000; ++trial) {
    WorkingCurve curve = CurveFrom(1, {}, 1, -5.5);
    double left = 100 + (trial % 7 == 0 ? -20 : 0);
    for (int i = 1; i <= 20 && left > 0; ++i) {
      const double value = trial % 11 == 0 && i == 4 ? -3 : std::fmin(left, uniform() * 40);
      curve.values[i] = value;
      left -= value;
    }
    std::optional<double> together[GraphicPercentCount];
    PhiPercentiles(curve, GraphicPercents, GraphicPercentCount, together);
    for (int k = 0; k < GraphicPercentCount; ++k) {
      const std::optional<double> alone = PhiPercentile(curve, GraphicPercents[k]);
      ASSERT_EQ(together[k].has_value(), alone.has_value()) << trial << " " << k;
      if (alone) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*together[k]), std::bit_cast<std::uint64_t>(*alone)) << trial;
      }
    }
  }
}

// Mirror images about the middle class: no skewness, and the mean at the
// middle class's midpoint.
TEST(GraphicStatistics, CurveSymmetricAboutItsMiddleClassHasNoSkewness) {
  const WorkingCurve curves[] = {CurveFrom(5, {1, 4, 10, 20, 30, 20, 10, 4, 1}),
                                 CurveFrom(8, {25, 50, 25}, 0.5, 1)};
  const double middle[] = {3, 5};
  for (int c = 0; c < 2; ++c) {
    const GraphicStatistics g = ComputeGraphicStatistics(curves[c]);
    ASSERT_TRUE(g.skewness && g.mean);
    EXPECT_NEAR(*g.skewness, 0, 1e-13);
    EXPECT_NEAR(*g.mean, middle[c], 1e-13);
    EXPECT_EQ(TermText(g.skewnessTerm), "symmetrical");
  }
}

// Each range holds its lower bound: exactly at a bound is the range above
// it, the next double below is the range below.
TEST(GraphicStatistics, EachTermFromItsLowerBound) {
  struct BoundCase {
    const TermTable& table;
    double bound;
    const char* term;
    const char* termBelow;
  };
  const BoundCase cases[] = {
      {MeanSizeTerms, -8, "cobble", "boulder"},
      {MeanSizeTerms, -6, "pebble", "cobble"},
      {MeanSizeTerms, -2, "granule", "pebble"},
      {MeanSizeTerms, -1, "very coarse sand", "granule"},
      {MeanSizeTerms, 0, "coarse sand", "very coarse sand"},
      {MeanSizeTerms, 1, "medium sand", "coarse sand"},
      {MeanSizeTerms, 2, "fine sand", "medium sand"},
      {MeanSizeTerms, 3, "very fine sand", "fine sand"},
      {MeanSizeTerms, 4, "coarse silt", "very fine sand"},
      {MeanSizeTerms, 5, "medium silt", "coarse silt"},
      {MeanSizeTerms, 6, "fine silt", "medium silt"},
      {MeanSizeTerms, 7, "very fine silt", "fine silt"},
      {MeanSizeTerms, 8, "clay", "very fine silt"},
      {SortingTerms, 0.35, "well sorted", "very well sorted"},
      {SortingTerms, 0.50, "moderately well sorted", "well sorted"},
      {SortingTerms, 0.70, "moderately sorted", "moderately well sorted"},
      {SortingTerms, 1.00, "poorly sorted", "moderately sorted"},
      {SortingTerms, 2.00, "very poorly sorted", "poorly sorted"},
      {SortingTerms, 4.00, "extremely poorly sorted", "very poorly sorted"},
      {SkewnessTerms, -0.3, "coarse skewed", "very coarse skewed"},
      {SkewnessTerms, -0.1, "symmetrical", "coarse skewed"},
      {SkewnessTerms, 0.1, "fine skewed", "symmetrical"},
      {SkewnessTerms, 0.3, "very fine skewed", "fine skewed"},
      {KurtosisTerms, 0.67, "platykurtic", "very platykurtic"},
      {KurtosisTerms, 0.90, "mesokurtic", "platykurtic"},
      {KurtosisTerms, 1.11, "leptokurtic", "mesokurtic"},
      {KurtosisTerms, 1.50, "very leptokurtic", "leptokurtic"},
      {KurtosisTerms, 3.00, "extremely leptokurtic", "very leptokurtic"},
  };
  for (const BoundCase& c : cases) {
    EXPECT_EQ(std::string(TermOf(c.table, c.bound)), c.term) << c.bound;
    EXPECT_EQ(std::string(TermOf(c.table, std::nextafter(c.bound, -INFINITY))), c.termBelow) << c.bound;
  }
  // Beyond the outer bounds, however far.
  const struct {
    const TermTable& table;
    const char* lowest;
    const char* highest;
  } ends[] = {
      {MeanSizeTerms, "boulder", "clay"},
      {SortingTerms, "very well sorted", "extremely poorly sorted"},
      {SkewnessTerms, "very coarse skewed", "very fine skewed"},
      {KurtosisTerms, "very platykurtic", "extremely leptokurtic"},
  };
  for (const auto& e : ends) {
    EXPECT_EQ(std::string(TermOf(e.table, -1e300)), e.lowest);
    EXPECT_EQ(std::string(TermOf(e.table, 1e300)), e.highest);
  }
}

// What cannot be formed is missing, with everything formed from it.
TEST(GraphicStatistics, ValuesThatCannotBeFormedAreMissing) {
  // A running sum of 94: no phi 95, so no sorting, skewness or kurtosis;
  // the mean and D10 (phi 90) are there.
  const GraphicStatistics short95 = ComputeGraphicStatistics(CurveFrom(6, {5, 15, 30, 25, 15, 4}));
  EXPECT_TRUE(short95.phi[7]);
  EXPECT_FALSE(short95.phi[8]);
  EXPECT_TRUE(short95.mean && short95.meanSize && short95.d10);
  EXPECT_FALSE(short95.sorting || short95.sortingTerm);
  EXPECT_FALSE(short95.skewness || short95.skewnessTerm);
  EXPECT_FALSE(short95.kurtosis || short95.kurtosisTerm);

  // An empty curve has no percentile at all, nor anything from one.
  const GraphicStatistics empty = ComputeGraphicStatistics(CurveFrom(1, {}));
  for (const std::optional<double>& phi : empty.phi) EXPECT_FALSE(phi);
  EXPECT_FALSE(empty.d10 || empty.d50 || empty.d90);
  EXPECT_FALSE(empty.mean || empty.sorting || empty.skewness || empty.kurtosis);
  EXPECT_FALSE(empty.meanSize || empty.sortingTerm || empty.skewnessTerm || empty.kurtosisTerm);

  // Classes of no width put every percentile at one phi: the skewness and
  // the kurtosis divide by zero, while the sorting is a plain 0.
  const GraphicStatistics noSpread = ComputeGraphicStatistics(CurveFrom(6, {5, 15, 30, 25, 25}, 0, 2));
  ASSERT_TRUE(noSpread.mean && noSpread.sorting);
  EXPECT_EQ(*noSpread.mean, 2);
  EXPECT_EQ(*noSpread.sorting, 0);
  EXPECT_EQ(TermText(noSpread.sortingTerm), "very well sorted");
  EXPECT_FALSE(noSpread.skewness || noSpread.skewnessTerm);
  EXPECT_FALSE(noSpread.kurtosis || noSpread.kurtosisTerm);

  // A curve 1100 phi on the coarse side: its diameters overflow.
  const GraphicStatistics huge = ComputeGraphicStatistics(CurveFrom(6, {5, 15, 30, 25, 25}, 1, -1100));
  EXPECT_FALSE(huge.d10 || huge.d50 || huge.d90);
  EXPECT_TRUE(huge.mean && huge.sorting && huge.skewness && huge.kurtosis);
}

// By hand, from the worked example's percentiles: D25 = 1000 x 2^-3.5 at
// phi 75 and D75 = 1000 x 2^(-5/3) at phi 25, so D90/D10 = 2^(4.5 - 5/6) =
// 2^(11/3) and D75/D25 = 2^(3.5 - 5/3) = 2^(11/6); the spreads are the
// differences of the diameters.
TEST(GraphicStatistics, DiameterRatiosAndSpreadsByHand) {
  const GraphicStatistics g = ComputeGraphicStatistics(WorkedExample());
  ASSERT_TRUE(g.d25 && g.d75 && g.d90OverD10 && g.d90LessD10 && g.d75OverD25 && g.d75LessD25);
  EXPECT_NEAR(*g.d25, 1000 / std::sqrt(128.0), 1e-11);
  EXPECT_NEAR(*g.d75, 1000 * std::pow(2.0, -5.0 / 3), 1e-11);
  EXPECT_NEAR(*g.d90OverD10, std::pow(2.0, 11.0 / 3), 1e-12);
  EXPECT_NEAR(*g.d75OverD25, std::pow(2.0, 11.0 / 6), 1e-12);
  EXPECT_NEAR(*g.d90LessD10, 1000 * (std::pow(2.0, -5.0 / 6) - std::pow(2.0, -4.5)), 1e-10);
  EXPECT_NEAR(*g.d75LessD25, 1000 * (std::pow(2.0, -5.0 / 3) - std::pow(2.0, -3.5)), 1e-10);
  for (const PercentileState state : g.state) EXPECT_EQ(state, PercentileState::Measured);
  EXPECT_EQ(UnmeasuredPercentilesWarning(g), "");
}

// Class 1 is open: it holds everything coarser than -5 phi. With 30 % there
// the 5 to 25 % points lie inside it and are not measured, and neither is
// anything formed from them; the finer points are. With exactly 25 % there
// the 25 % point is the class's finer edge, -5 phi, and is measured.
TEST(GraphicStatistics, PercentilesInTheOpenCoarsestClassAreNotMeasured) {
  const WorkingCurve thirty = CurveFrom(1, {30, 0, 0, 0, 0, 5, 15, 20, 15, 10, 5}, 1, -5.5);
  const GraphicStatistics g = ComputeGraphicStatistics(thirty);
  for (int k = 0; k < GraphicPercentCount; ++k) {
    const bool open = GraphicPercents[k] < 30;
    EXPECT_EQ(g.state[k], open ? PercentileState::InOpenClass : PercentileState::Measured) << GraphicPercents[k];
    EXPECT_EQ(g.phi[k].has_value(), !open) << GraphicPercents[k];
  }
  EXPECT_EQ(*g.phi[4], 1);  // 50 % reached at the finer edge of the 1 phi class
  EXPECT_TRUE(g.d10 && g.d25 && g.d50);
  EXPECT_FALSE(g.d75 || g.d90 || g.d90OverD10 || g.d90LessD10 || g.d75OverD25 || g.d75LessD25);
  EXPECT_FALSE(g.mean || g.sorting || g.skewness || g.kurtosis);
  EXPECT_FALSE(g.meanSize || g.sortingTerm || g.skewnessTerm || g.kurtosisTerm);

  const GraphicStatistics edge =
      ComputeGraphicStatistics(CurveFrom(1, {25, 0, 0, 0, 0, 10, 15, 20, 15, 10, 5}, 1, -5.5));
  EXPECT_EQ(edge.state[2], PercentileState::InOpenClass);
  ASSERT_EQ(edge.state[3], PercentileState::Measured);
  EXPECT_EQ(*edge.phi[3], -5);
  EXPECT_TRUE(edge.d75);
}

// The warning names the columns of the percentiles not measured, by reason;
// a record with all measured has none.
TEST(GraphicStatistics, WarningForPercentilesNotMeasured) {
  const struct {
    WorkingCurve curve;
    const char* warning;
  } cases[] = {
      {WorkedExample(), ""},
      {CurveFrom(1, {30, 0, 0, 0, 0, 5, 15, 20, 15, 10, 5}, 1, -5.5),
       "warning: Phi 5, Phi 10, Phi 16, Phi 25 not measured: they fall in the open class coarser than -5 phi"},
      {CurveFrom(1, {8, 0, 0, 0, 0, 12, 30, 30, 20}, 1, -5.5),
       "warning: Phi 5 not measured: it falls in the open class coarser than -5 phi"},
      {CurveFrom(6, {5, 15, 30, 25, 15, 4}),
       "warning: Phi 95 not measured: the running sum of the classes never reaches it"},
      {CurveFrom(1, {12, 0, 0, 0, 0, 20, 30, 20, 6}, 1, -5.5),
       "warning: Phi 5, Phi 10 not measured: they fall in the open class coarser than -5 phi; "
       "Phi 90, Phi 95 not measured: the running sum of the classes never reaches them"},
      {CurveFrom(6, {INFINITY, 50}),
       "warning: Phi 5, Phi 10, Phi 16, Phi 25, Phi 50, Phi 75, Phi 84, Phi 90, Phi 95 not measured: "
       "they are not finite numbers"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UnmeasuredPercentilesWarning(ComputeGraphicStatistics(c.curve)), c.warning);
  }
}
