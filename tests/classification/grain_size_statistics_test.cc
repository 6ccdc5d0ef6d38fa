// The revised statistics and their report: the worked sample, the mode rules,
// the median, the corrections for grouping and the guards for degenerate
// curves.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "classification/grain_size_statistics.h"
#include "reports/statistics_report.h"
#include "tests/support/fake_platform.h"

namespace {
// A standard curve of 20 whole-phi classes (midpoint of class 1 at -5.5 phi)
// holding `values` from position `first` on.
WorkingCurve CurveFrom(int first, std::initializer_list<double> values, double step = 1,
                       double start = -5.5) {
  WorkingCurve curve;
  curve.count = 20;
  curve.step = step;
  curve.start = start;
  int i = first;
  for (double value : values) curve.values[i++] = value;
  return curve;
}

// Positions 6 to 13 (0 to 7 phi): the worked sample.
WorkingCurve WorkedSample() { return CurveFrom(6, {5, 15, 30, 25, 15, 6, 3, 1}); }

std::vector<std::string> ScreenLines() {
  std::vector<std::string> lines;
  std::string screen = FakeScreen();
  std::size_t begin = 0;
  for (std::size_t end; (end = screen.find('\n', begin)) != std::string::npos; begin = end + 1)
    lines.push_back(screen.substr(begin, end - begin));
  lines.push_back(screen.substr(begin));
  return lines;
}

std::vector<std::string> ModeLines() {
  std::vector<std::string> modes;
  for (const std::string& line : ScreenLines())
    if (line.rfind("  Mode", 0) == 0) modes.push_back(line);
  return modes;
}

// The spread about the mean, formed directly: the second route to the
// variance before its correction.
double RawVariance(const WorkingCurve& curve, double mean) {
  double total = 0, sum = 0;
  for (int i = 1; i <= curve.count; ++i) {
    const double x = (i - 1) * curve.step + curve.start;
    total += curve.values[i];
    sum += curve.values[i] * (x - mean) * (x - mean);
  }
  return sum / total;
}

// The modes and statistics of a curve shown as the record loop shows them;
// returns the statistics.
GrainSizeStatistics ShowStatistics(const WorkingCurve& curve, bool printed) {
  const GrainSizeStatistics statistics = ComputeGrainSizeStatistics(curve);
  StatisticsReport(FindModes(curve), statistics, printed);
  return statistics;
}

class StatisticsTest : public ::testing::Test {
 protected:
  void SetUp() override { FakeReset(); }
};
}  // namespace

// By hand: S0 = 100, S1 = 215, S2 = 667, S3 = 2456.75, S4 = 10371.25, so
// m1 = 2.15, mu2 = 2.0475, mu3 = 1.42275, mu4 = 13.32193125 before the
// corrections.
TEST_F(StatisticsTest, WorkedSampleAgainstHandComputation) {
  const GrainSizeStatistics s = ComputeGrainSizeStatistics(WorkedSample());
  const double variance = 2.0475 - 1.0 / 12;
  const double mu4 = 13.32193125 - 0.5 * 2.0475 + 0.02916667;
  EXPECT_DOUBLE_EQ(s.median, 2.0);  // cum reaches exactly 50 at the 2 phi class
  EXPECT_NEAR(s.mean, 2.15, 1e-13);
  EXPECT_NEAR(s.standardDeviation, std::sqrt(variance), 1e-13);
  EXPECT_NEAR(s.skewness, 0.5 * 1.42275 / (std::sqrt(variance) * variance), 1e-12);
  EXPECT_NEAR(s.kurtosis, mu4 / (variance * variance) - 3, 1e-12);
  EXPECT_NEAR(s.standardDeviation, 1.4014873052106704, 1e-12);
  EXPECT_NEAR(s.skewness, 0.2584229583804489, 1e-12);
  EXPECT_NEAR(s.kurtosis, 0.19530986690724728, 1e-12);
}

// The corrected variance is the raw spread less h^2/12, whatever the width.
TEST_F(StatisticsTest, CorrectedVarianceIsRawVarianceLessGroupingTerm) {
  const WorkingCurve curves[] = {
      WorkedSample(),
      CurveFrom(6, {5, 15, 30, 25, 15, 6, 3, 1}, 0.5, -2.75),
      CurveFrom(2, {1, 4, 9, 20, 26, 18, 10, 7, 3, 2}, 2, -11),
      CurveFrom(1, {12, 3, 0, 0, 8, 40, 20, 7, 5, 3, 1, 0.5, 0.25, 0.25}),
  };
  for (const WorkingCurve& curve : curves) {
    const GrainSizeStatistics s = ComputeGrainSizeStatistics(curve);
    const double h = curve.step;
    EXPECT_NEAR(s.standardDeviation * s.standardDeviation,
                RawVariance(curve, s.mean) - h * h / 12, 1e-11)
        << "step " << h;
  }
}

// A curve that is its mirror image about a class edge has its mean and
// median there and no skewness; the mirrored sample's skewness changes sign.
TEST_F(StatisticsTest, MirroredCurves) {
  const GrainSizeStatistics even = ComputeGrainSizeStatistics(CurveFrom(8, {10, 40, 40, 10}));
  EXPECT_NEAR(even.mean, 3.0, 1e-13);
  EXPECT_NEAR(even.median, 3.0, 1e-13);
  EXPECT_NEAR(even.skewness, 0.0, 1e-13);
  const GrainSizeStatistics worked = ComputeGrainSizeStatistics(WorkedSample());
  const GrainSizeStatistics mirrored =
      ComputeGrainSizeStatistics(CurveFrom(6, {1, 3, 6, 15, 25, 30, 15, 5}));
  EXPECT_NEAR(mirrored.skewness, -worked.skewness, 1e-12);
  EXPECT_NEAR(mirrored.kurtosis, worked.kurtosis, 1e-12);
  EXPECT_NEAR(mirrored.standardDeviation, worked.standardDeviation, 1e-12);
}

TEST_F(StatisticsTest, MedianInterpolatesWithinItsClass) {
  // cum 40 after the 1 phi class, 80 after the 2 phi class: 30 of its 40
  // lie beyond the 50 % point, so the median is three quarters of a class
  // below its finer edge.
  EXPECT_NEAR(ComputeGrainSizeStatistics(CurveFrom(7, {40, 40, 20})).median, 1.25, 1e-13);
  EXPECT_NEAR(ComputeGrainSizeStatistics(CurveFrom(7, {40, 40, 20}, 0.5, -2.75)).median, 0.625,
              1e-13);
}

// Nearly everything in one class: the corrected variance is 0 or less, and
// the sample is given no deviation, skewness or kurtosis rather than a NaN.
TEST_F(StatisticsTest, NoSpreadAfterCorrectionGivesZeros) {
  const WorkingCurve curves[] = {CurveFrom(9, {100}), CurveFrom(9, {95, 5}),
                                 CurveFrom(9, {100.0 * 11 / 12, 100.0 / 12})};
  for (const WorkingCurve& curve : curves) {
    const GrainSizeStatistics s = ComputeGrainSizeStatistics(curve);
    EXPECT_EQ(s.standardDeviation, 0);
    EXPECT_EQ(s.skewness, 0);
    EXPECT_EQ(s.kurtosis, 0);
    EXPECT_TRUE(std::isfinite(s.mean));
    EXPECT_TRUE(std::isfinite(s.median));
  }
  const GrainSizeStatistics s = ShowStatistics(CurveFrom(9, {100}), true);
  EXPECT_NEAR(s.mean, 2.5, 1e-13);
  EXPECT_NEAR(s.median, 2.5, 1e-13);
  EXPECT_EQ(FakeScreen(),
            "Revised Statistics\n"
            "  Mode       2.5             100 \n"
            "       Median             =    2.50\n"
            "       Mean               =    2.50\n"
            "       Standard Deviation =    0.00\n"
            "       Skewness           =    0.00\n"
            "       Kurtosis           =    0.00\n"
            "\n");
  EXPECT_EQ(FakePrinter(),
            "\r\n"
            "     Revised Statistics\r\n"
            "       Median             =    2.50\r\n"
            "       Mean               =    2.50\r\n"
            "       Standard Deviation =    0.00\r\n"
            "       Skewness           =    0.00\r\n"
            "       Kurtosis           =    0.00\r\n"
            "\f\r\n");
}

// Bad data only: a running sum that never reaches 50 has no median, an
// empty curve no moments, and absurd magnitudes overflow. Each non-finite
// statistic is given as 0.
TEST_F(StatisticsTest, DegenerateCurvesGiveFiniteStatistics) {
  const GrainSizeStatistics short_of_half = ComputeGrainSizeStatistics(CurveFrom(6, {20, 20}));
  EXPECT_EQ(short_of_half.median, 0);
  EXPECT_NEAR(short_of_half.mean, 0.0, 1e-13);

  const GrainSizeStatistics empty = ComputeGrainSizeStatistics(CurveFrom(1, {}));
  EXPECT_EQ(empty.median, 0);
  EXPECT_EQ(empty.mean, 0);
  EXPECT_EQ(empty.standardDeviation, 0);

  WorkingCurve none = WorkedSample();
  none.count = 0;
  EXPECT_EQ(ComputeGrainSizeStatistics(none).mean, 0);

  // The last one has a finite mode at class 6: 1e300 rising from 0.
  const WorkingCurve curves[] = {CurveFrom(1, {1e308, 1e308}), CurveFrom(1, {NAN, 50, 50}),
                                 CurveFrom(1, {INFINITY, 50}), CurveFrom(6, {1e300, -1e300, 1})};
  const std::size_t modeLines[] = {0, 0, 0, 1};
  for (std::size_t i = 0; i < std::size(curves); ++i) {
    FakeReset();
    const GrainSizeStatistics s = ShowStatistics(curves[i], false);
    EXPECT_TRUE(std::isfinite(s.median));
    EXPECT_TRUE(std::isfinite(s.mean));
    EXPECT_TRUE(std::isfinite(s.standardDeviation));
    EXPECT_TRUE(std::isfinite(s.skewness));
    EXPECT_TRUE(std::isfinite(s.kurtosis));
    EXPECT_EQ(ModeLines().size(), modeLines[i]) << FakeScreen();
  }
}

// A wide count never reads past the curve.
TEST_F(StatisticsTest, CountBeyondTheCurveIsHeldToItsSize) {
  WorkingCurve curve = WorkedSample();
  curve.count = 32000;
  const GrainSizeStatistics s = ComputeGrainSizeStatistics(curve);
  EXPECT_NEAR(s.mean, 2.15, 1e-13);
  const ModeList modes = FindModes(curve);
  ASSERT_EQ(modes.count, 1);
  EXPECT_EQ(modes.modes[0].phi, 1.5);
}

TEST_F(StatisticsTest, WorkedSampleReport) {
  ShowStatistics(WorkedSample(), true);
  EXPECT_EQ(FakeScreen(),
            "Revised Statistics\n"
            "  Mode       1.5             30 \n"
            "       Median             =    2.00\n"
            "       Mean               =    2.15\n"
            "       Standard Deviation =    1.40\n"
            "       Skewness           =    0.26\n"
            "       Kurtosis           =    0.20\n"
            "\n");
  EXPECT_EQ(FakePrinter(),
            "\r\n"
            "     Revised Statistics\r\n"
            "       Median             =    2.00\r\n"
            "       Mean               =    2.15\r\n"
            "       Standard Deviation =    1.40\r\n"
            "       Skewness           =    0.26\r\n"
            "       Kurtosis           =    0.20\r\n"
            "\f\r\n");
  EXPECT_EQ(FakeKeyWaits(), 0);
}

TEST_F(StatisticsTest, NothingPrintedWithoutPrintedOutput) {
  ShowStatistics(WorkedSample(), false);
  EXPECT_EQ(FakePrinter(), "");
}

struct ModeCase {
  const char* what;
  WorkingCurve curve;
  std::vector<std::string> modes;
};

// "  Mode      ", the plain midpoint, the next print zone (column 29), the
// plain value.
TEST_F(StatisticsTest, ModeRules) {
  const ModeCase cases[] = {
      {"peak of exactly 5 h", CurveFrom(7, {2, 5, 2}), {}},
      {"peak just above 5 h", CurveFrom(7, {2, 5.01, 2}),
       {"  Mode       1.5             5.01 "}},
      {"flat top", CurveFrom(6, {10, 20, 20, 10}), {}},
      {"peaks at k and k + 2", CurveFrom(7, {10, 30, 20, 25, 15}),
       {"  Mode       1.5             30 "}},
      {"peaks at k and k + 3", CurveFrom(7, {10, 30, 20, 15, 25, 0}),
       {"  Mode       1.5             30 ", "  Mode       4.5             25 "}},
      {"coarsest class largest", CurveFrom(1, {40, 30, 20, 10}), {}},
      {"finest class largest", CurveFrom(17, {10, 20, 30, 40}), {}},
      {"negative midpoint", CurveFrom(1, {10, 30, 20, 40}), {"  Mode      -4.5             30 "}},
      {"half-phi classes: more than 2.5", CurveFrom(7, {1, 3, 1}, 0.5, -2.75),
       {"  Mode       .75             3 "}},
  };
  for (const ModeCase& c : cases) {
    FakeReset();
    ShowStatistics(c.curve, false);
    EXPECT_EQ(ModeLines(), c.modes) << c.what;
  }
}

// The modes are found whatever their values; a mode whose midpoint or
// frequency is not finite (broken data only) is kept in the list but never
// shown.
TEST_F(StatisticsTest, ModesTheReportDoesNotShow) {
  const struct {
    const char* what;
    WorkingCurve curve;
    double phi, frequency;
  } cases[] = {
      {"infinite frequency", CurveFrom(1, {0, INFINITY, 0}), -4.5, INFINITY},
      {"infinite midpoint", CurveFrom(1, {0, 30, 0}, 1, INFINITY), INFINITY, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeReset();
    const ModeList modes = FindModes(c.curve);
    ASSERT_EQ(modes.count, 1);
    EXPECT_EQ(modes.modes[0].phi, c.phi);
    EXPECT_EQ(modes.modes[0].frequency, c.frequency);
    StatisticsReport(modes, GrainSizeStatistics{}, false);
    EXPECT_EQ(ModeLines(), std::vector<std::string>{}) << FakeScreen();
    EXPECT_EQ(FakeScreen().rfind("Revised Statistics\n       Median", 0), 0u) << FakeScreen();
  }
}

// Modes in class order, each with its midpoint and frequency; one mode
// every three classes is the most a curve can hold.
TEST_F(StatisticsTest, ModesInClassOrder) {
  WorkingCurve curve = CurveFrom(1, {});
  curve.count = 32;
  for (int i = 1; i <= 32; ++i) curve.values[i] = i % 3 == 2 ? 10 + i : 0;
  const ModeList modes = FindModes(curve);
  ASSERT_EQ(modes.count, 10);
  for (int k = 0; k < modes.count; ++k) {
    const int cls = 2 + 3 * k;
    EXPECT_EQ(modes.modes[k].phi, cls - 6.5) << "mode " << k;
    EXPECT_EQ(modes.modes[k].frequency, 10 + cls) << "mode " << k;
  }
}
