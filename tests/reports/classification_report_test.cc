// The classification report on the screen and the printer, the plot of the
// revised distribution, and the whole classification stage of one sample.
#include "reports/classification_report.h"

#include <gtest/gtest.h>

#include <string>

#include "classification/class_percentages.h"
#include "classification/grain_size_statistics.h"
#include "reports/statistics_report.h"
#include "output/screen_sink.h"
#include "tests/support/fake_platform.h"

namespace {
// The recorded percentages as the record keeps them: sand in field 17,
// gravel in 18, silt in 19, clay in 20.
SampleRecord RecordOf(const char* gravel, const char* sand, const char* silt, const char* clay) {
  SampleRecord record;
  record.field[17] = sand;
  record.field[18] = gravel;
  record.field[19] = silt;
  record.field[20] = clay;
  return record;
}

WorkingCurve CurveOf(std::initializer_list<double> values) {
  WorkingCurve curve;
  curve.step = 1;
  curve.start = -5.5;
  curve.count = 20;
  int i = 1;
  for (double value : values) curve.values[i++] = value;
  return curve;
}

std::string FirstLines(const std::string& text, int count) {
  std::size_t end = 0;
  for (int i = 0; i < count; ++i) end = text.find('\n', end) + 1;
  return text.substr(0, end);
}

// The key wait handed to the plot; the fake keyboard counts it.
void WaitForKey() { ScreenWaitKey(); }

class ClassificationReportTest : public ::testing::Test {
 protected:
  void SetUp() override { FakeReset(); }
};
}  // namespace

// Recorded 5.00 % gravel and revised 5.004; a recorded 100 % sand overflows
// its field and pushes the revised value right.
TEST_F(ClassificationReportTest, ScreenReport) {
  const ClassPercentages revised{5.004, 72, 15, 7.996};
  ClassificationReport(RecordOf("5.00", "100", "  15", "8 "), revised, "SAND", false);
  EXPECT_EQ(FakeScreen(),
            "      Original      Revised\n"
            "Gravel %      5.00          5.00\n"
            "Sand   %     %100.00         72.00\n"
            "Silt   %     15.00         15.00\n"
            "Clay   %      8.00          8.00\n"
            "             Total = 100.00\n"
            "\n"
            "Revised Classification:  SAND\n"
            "\n");
  EXPECT_EQ(FakePrinter(), "");
}

TEST_F(ClassificationReportTest, PrinterReport) {
  const ClassPercentages revised{12, 0.0010000000474974513, 50, 37.996};
  ClassificationReport(RecordOf("12.5", "0", "49.5", "38"), revised, "GRAVELLY SEDIMENT", true);
  EXPECT_EQ(FakePrinter(),
            "           Original      Revised\r\n"
            "     Gravel % 12.50        12.00\r\n"
            "     Sand   %  0.00         0.00\r\n"
            "     Silt   % 49.50        50.00\r\n"
            "     Clay   % 38.00        38.00\r\n"
            "                  Total = 100.00\r\n"
            "\r\n"
            "     Revised Classification:  GRAVELLY SEDIMENT\r\n"
            "\r\n");
  EXPECT_EQ(FakeScreen(),
            "      Original      Revised\n"
            "Gravel %     12.50         12.00\n"
            "Sand   %      0.00          0.00\n"
            "Silt   %     49.50         50.00\n"
            "Clay   %     38.00         38.00\n"
            "             Total = 100.00\n"
            "\n"
            "Revised Classification:  GRAVELLY SEDIMENT\n"
            "\n");
}

// The plot's scale is 0 to the largest value plus 1.5: 42.5 at the end of
// the scale (column 68 of 70 on 0..44), and the plot's key wait when pausing
// (20 points: one, before the 20th line).
TEST_F(ClassificationReportTest, PlotScaleAndWaits) {
  const WorkingCurve curve = CurveOf({-1, 10, 42.5, 42.5, 5.1});
  for (bool pause : {false, true}) {
    FakeReset();
    PlotWorkingCurve(curve, pause ? WaitForKey : nullptr);
    EXPECT_EQ(FakeKeyWaits(), pause ? 1 : 0);
    EXPECT_EQ(FirstLines(FakeScreenTrimmed(), 6),
              "-1.00000 *\n"
              "10.00000" + std::string(17, ' ') + "*\n"
              "42.50000" + std::string(69, ' ') + "*\n"
              "42.50000" + std::string(69, ' ') + "*\n"
              " 5.10000" + std::string(9, ' ') + "*\n"
              " 0.00000 *\n");
  }
}

TEST_F(ClassificationReportTest, NoValueAboveZeroGivesTheSmallestScale) {
  PlotWorkingCurve(CurveOf({-5, 0}), nullptr);
  EXPECT_EQ(FirstLines(FakeScreen(), 2), "-5.00000 *\n 0.00000 *\n");
}

// A count above the curve's 32 values plots the 32 and reads no further.
TEST_F(ClassificationReportTest, PlotHoldsTheCountToTheCurve) {
  WorkingCurve curve = CurveOf({});
  curve.count = 40;
  for (int i = 1; i <= 32; ++i) curve.values[i] = 1;
  PlotWorkingCurve(curve, nullptr);
  std::string expected;
  for (int i = 0; i < 32; ++i) expected += " 1.00000" + std::string(29, ' ') + "*\n";
  EXPECT_EQ(FakeScreenTrimmed(), expected + "\n");
}

// The classification stage of one sample, as the operator sees and the
// printer receives it: classes 0 to 7 phi hold 5, 15, 30, 25, 15, 6, 3, 1.
// No gravel and no clay: both guarded to 0.001, S = 90.001, a SAND; total
// 100.002. Plot on 0..31.5, 0.45 per column. Statistics as worked by hand.
// The announcement, the report, the plot and the statistics report in the
// record loop's order (the loop's own wait between report and plot aside).
TEST_F(ClassificationReportTest, WholeStageOfOneSample) {
  const WorkingCurve curve = CurveOf({0, 0, 0, 0, 0, 5, 15, 30, 25, 15, 6, 3, 1});
  const ClassPercentages percentages = ComputeClassPercentages(curve.values);
  const int16_t code =
      KOLVAN(percentages.gravel, percentages.sand, percentages.silt, percentages.clay);
  EXPECT_STREQ(ClassName(code), "SAND");
  const GrainSizeStatistics statistics = ComputeGrainSizeStatistics(curve);
  EXPECT_NEAR(statistics.mean, 2.15, 1e-13);

  ClassPercentagesAnnouncement();
  ClassificationReport(RecordOf("0", "90.0", "10.0", "0"), percentages, ClassName(code), true);
  PlotWorkingCurve(curve, WaitForKey);
  StatisticsReport(FindModes(curve), statistics, true);

  EXPECT_EQ(FakeKeyWaits(), 1);
  EXPECT_EQ(FakeScreenTrimmed(),
            " Calculating Descriptive Classification Percentages\n"
            "\n"
            "      Original      Revised\n"
            "Gravel %      0.00          0.00\n"
            "Sand   %     90.00         90.00\n"
            "Silt   %     10.00         10.00\n"
            "Clay   %      0.00          0.00\n"
            "             Total = 100.00\n"
            "\n"
            "Revised Classification:  SAND\n"
            "\n"
            " 0.00000 *\n"
            " 0.00000 *\n"
            " 0.00000 *\n"
            " 0.00000 *\n"
            " 0.00000 *\n"
            " 5.00000            *\n"
            "15.00000                                  *\n"
            "30.00000                                                                    *\n"
            "25.00000                                                         *\n"
            "15.00000                                  *\n"
            " 6.00000              *\n"
            " 3.00000        *\n"
            " 1.00000   *\n"
            " 0.00000 *\n"
            " 0.00000 *\n"
            " 0.00000 *\n"
            " 0.00000 *\n"
            " 0.00000 *\n"
            " 0.00000 *\n"
            " 0.00000 *\n"
            "\n"
            "Revised Statistics\n"
            "  Mode       1.5             30\n"
            "       Median             =    2.00\n"
            "       Mean               =    2.15\n"
            "       Standard Deviation =    1.40\n"
            "       Skewness           =    0.26\n"
            "       Kurtosis           =    0.20\n"
            "\n");
  EXPECT_EQ(FakePrinter(),
            "           Original      Revised\r\n"
            "     Gravel %  0.00         0.00\r\n"
            "     Sand   % 90.00        90.00\r\n"
            "     Silt   % 10.00        10.00\r\n"
            "     Clay   %  0.00         0.00\r\n"
            "                  Total = 100.00\r\n"
            "\r\n"
            "     Revised Classification:  SAND\r\n"
            "\r\n"
            "\r\n"
            "     Revised Statistics\r\n"
            "       Median             =    2.00\r\n"
            "       Mean               =    2.15\r\n"
            "       Standard Deviation =    1.40\r\n"
            "       Skewness           =    0.26\r\n"
            "       Kurtosis           =    0.20\r\n"
            "\f\r\n");
}
