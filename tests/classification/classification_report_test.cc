// The classification report on the screen and the printer, the wait and the
// plot that follow it, and the whole classification stage of one sample.
#include <gtest/gtest.h>

#include <string>

#include "app/settings.h"
#include "classification/class_percentages.h"
#include "classification/classification_report.h"
#include "classification/grain_size_statistics.h"
#include "tests/support/fake_platform.h"

namespace {
// The recorded percentages as the record keeps them: sand in field 17,
// gravel in 18, silt in 19, clay in 20.
SampleRecord RecordOf(const char* gravel, const char* sand, const char* silt, const char* clay) {
  // RecordOf takes its arguments in the order of the report's rows, but the record holds sand
  // before gravel. Swapping the first two assignments would exchange the Gravel and Sand figures
  // in the Original column.
  SampleRecord record;
  record.field[17] = sand;
  record.field[18] = gravel;
  record.field[19] = silt;
  record.field[20] = clay;
  return record;
}

// The values go in from position 1, and position i has its midpoint at i - 6.5 phi. The count is
// 20 however few values are given, so the plot also has rows for the positions left unset, which
// show as 0.00000.
WorkingCurve CurveOf(std::initializer_list<double> values) {
  WorkingCurve curve;
  curve.step = 1;
  curve.start = -5.5;
  curve.count = 20;
  int i = 1;
  for (double value : values) curve.values[i++] = value;
  return curve;
}

// Each pass moves the end just past the next newline, so the result keeps its last line break. The
// text must hold at least `count` newlines: npos + 1 wraps to 0, and the search would start again
// at the beginning.
std::string FirstLines(const std::string& text, int count) {
  std::size_t end = 0;
  for (int i = 0; i < count; ++i) end = text.find('\n', end) + 1;
  return text.substr(0, end);
}

// The report reads the global Settings, so they are put back to their defaults both before and
// after a test. A test that turns printing or pausing on then leaves nothing behind for the next
// one.
class ClassificationReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FakeReset();
    Settings = OperatorSettings{};
    // With pausing off there are no key waits unless a test asks for them.
    Settings.PauseEachRecord = false;
  }
  void TearDown() override { Settings = OperatorSettings{}; }
};
}  // namespace

// Recorded 5.00 % gravel and revised 5.004; a recorded 100 % sand overflows
// its field and pushes the revised value right.
TEST_F(ClassificationReportTest, ScreenReport) {
  // The four add up to 100.000. 5.004 and 7.996 round to 5.00 and 8.00 in the rows.
  const ClassPercentages revised{5.004, 72, 15, 7.996};
  // The class name follows the code passed in, here 3 for SAND. The blanks in "  15" and "8 "
  // check that padded record text still reads as 15 and 8.
  const std::string verbal =
      ClassificationReport(RecordOf("5.00", "100", "  15", "8 "), revised, 3, CurveOf({}));
  EXPECT_EQ(verbal, "SAND");
  // Nine lines are the whole table, the class line and the blank after it. The plot comes next and
  // is left out of the comparison.
  EXPECT_EQ(FirstLines(FakeScreen(), 9),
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
  Settings.PrintedOutput = true;
  // The sand is the value that stands for a sum of zero, and it shows as 0.00. The sum is 99.997,
  // which the total line rounds to 100.00.
  const ClassPercentages revised{12, 0.0010000000474974513, 50, 37.996};
  const std::string verbal =
      ClassificationReport(RecordOf("12.5", "0", "49.5", "38"), revised, 2, CurveOf({}));
  EXPECT_EQ(verbal, "GRAVELLY SEDIMENT");
  // The printer text is compared whole, so this also checks that the plot stays off the printer.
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
  EXPECT_EQ(FirstLines(FakeScreen(), 9),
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
// the scale (column 68 of 70 on 0..44), and the key wait before the plot
// when pausing (20 points: one more inside the plot).
TEST_F(ClassificationReportTest, PlotScaleAndWaits) {
  // On 0..44 over 70 columns, 10 falls at 15.9 and so in column 16, and 5.1 at 8.1, column 8. One
  // blank always precedes column 0, hence 17 and 9 spaces. The -1 is held at column 0.
  const WorkingCurve curve = CurveOf({-1, 10, 42.5, 42.5, 5.1});
  for (bool pause : {false, true}) {
    // Clears the screen text and the wait count of the pass before, which would otherwise add to
    // this one.
    FakeReset();
    Settings.PauseEachRecord = pause;
    ClassificationReport(RecordOf("0", "0", "0", "0"), ClassPercentages{}, 1, curve);
    EXPECT_EQ(FakeKeyWaits(), pause ? 2 : 0);
    const std::string screen = FakeScreenTrimmed();
    // Code 1 ends the class line with GRAVEL. The plot starts after that name and two line breaks,
    // 8 characters in all.
    const std::string plot = screen.substr(screen.find("GRAVEL\n\n") + 8);
    EXPECT_EQ(FirstLines(plot, 6),
              "-1.00000 *\n"
              "10.00000" + std::string(17, ' ') + "*\n"
              "42.50000" + std::string(69, ' ') + "*\n"
              "42.50000" + std::string(69, ' ') + "*\n"
              " 5.10000" + std::string(9, ' ') + "*\n"
              " 0.00000 *\n");
  }
}

// The largest value is 0, so the scale runs from 0 to 1.5. The -5 must share the left edge with 0
// and not be placed before it.
TEST_F(ClassificationReportTest, NoValueAboveZeroGivesTheSmallestScale) {
  ClassificationReport(RecordOf("", "", "", ""), ClassPercentages{}, 12, CurveOf({-5, 0}));
  const std::string screen = FakeScreen();
  const std::string plot = screen.substr(screen.find("SAND SILT CLAY\n\n") + 16);
  EXPECT_EQ(FirstLines(plot, 2), "-5.00000 *\n 0.00000 *\n");
}

// The classification stage of one sample, as the operator sees and the
// printer receives it: classes 0 to 7 phi hold 5, 15, 30, 25, 15, 6, 3, 1.
// No gravel and no clay: both guarded to 0.001, S = 90.001, a SAND; total
// 100.002. Plot on 0..31.5, 0.45 per column. Statistics as worked by hand.
TEST_F(ClassificationReportTest, WholeStageOfOneSample) {
  Settings.PrintedOutput = true;
  Settings.PauseEachRecord = true;
  // Five leading zeros fill the gravel positions 1 to 5. Sand is positions 6 to 10, 5 + 15 + 30 +
  // 25 + 15 = 90, and silt begins at 11 with 6 + 3 + 1 = 10.
  const WorkingCurve curve = CurveOf({0, 0, 0, 0, 0, 5, 15, 30, 25, 15, 6, 3, 1});
  SizeTable table;
  // The percentages come from the table, the plot and statistics from the curve, so both must hold
  // the same frequencies.
  for (int i = 1; i <= 20; ++i) table.FREQ[i] = curve.values[i];
  const ClassPercentages percentages = ComputeClassPercentages(table);
  const int16_t code =
      KOLVAN(percentages.gravel, percentages.sand, percentages.silt, percentages.clay);
  // The fakes gather the output of the whole stage, so this report has to run before the
  // statistics for the expected text to match.
  EXPECT_EQ(ClassificationReport(RecordOf("0", "90.0", "10.0", "0"), percentages, code, curve),
            "SAND");
  const GrainSizeStatistics statistics = GrainSizeStatisticsReport(curve);
  EXPECT_NEAR(statistics.mean, 2.15, 1e-13);
  // Both waits belong to the classification report with its 20 plot points. The statistics add
  // none.
  EXPECT_EQ(FakeKeyWaits(), 2);
  // The trimmed text drops the blank that ends the mode line. In the plot, 30 / 0.45 = 66.7 gives
  // column 67, and 5 / 0.45 = 11.1 gives column 11.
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
  // The announcement, the plot and the mode line appear on the screen only. The form feed after
  // the statistics ends the sample's page.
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
