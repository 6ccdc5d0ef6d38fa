// The text plot: scale columns, the layout of a line, the key waits.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "plot/text_plot.h"
#include "output/screen_sink.h"
#include "tests/support/fake_platform.h"

namespace {
// The screen row (from 1) of each key wait since the test began.
std::vector<int> WaitRows;

// The key wait handed to the plot; the fake keyboard counts it.
void WaitForKey() {
  WaitRows.push_back(ScreenRow());
  ScreenWaitKey();
}

class TextPlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FakeReset();
    WaitRows.clear();
  }
};

// The plot of a few values; curve[0] is unused.
std::string PlotOf(double lo, double hi, std::vector<double> values, KeyWait wait = nullptr) {
  values.insert(values.begin(), 0.0);
  TextPlot(lo, hi, values.data(), static_cast<int16_t>(values.size() - 1), wait);
  return FakeScreen();
}

// The screen column (from 1) of the asterisk on a line.
int AsteriskColumn(const std::string& line) { return static_cast<int>(line.find('*')) + 1; }
}  // namespace

struct ColumnCase {
  double value, lo, hi;
  int16_t column;
};

TEST(PlotColumn, RoundsToTheNearestColumnHalvesToEven) {
  const ColumnCase cases[] = {
      {50, 0, 51.5, 68},     {100, 0, 101.5, 69},   {42.5, 0, 44, 68},   {0, 0, 1.5, 0},
      {2.5, 0, 70, 2},       {3.5, 0, 70, 4},       {12.5, 0, 70, 12},   {13.5, 0, 70, 14},
      {-2.5, 0, 70, -2},     {-3.6, 0, 70, -4},     {70, 0, 70, 70},     {15, 10, 17, 50},
      {32767, 0, 70, 32767}, {-32768, 0, 70, -32768},
  };
  for (const ColumnCase& c : cases)
    EXPECT_EQ(PlotColumn(c.value, c.lo, c.hi), c.column) << c.value << " on " << c.lo << ".." << c.hi;
}

// Beyond 16 bits the column is held at the end of the scale it left; a value
// that is not a number, or a span of 0, has no place and stands at column 0.
TEST(PlotColumn, ColumnsBeyondSixteenBits) {
  const ColumnCase cases[] = {
      {32768, 0, 70, 70}, {1e300, 0, 70, 70},  {INFINITY, 0, 70, 70}, {-32769, 0, 70, 0},
      {-1e300, 0, 70, 0}, {-INFINITY, 0, 70, 0}, {NAN, 0, 70, 0},     {5, 0, NAN, 0},
      {0, 5, 5, 0},       {6, 5, 5, 70},
  };
  for (const ColumnCase& c : cases)
    EXPECT_EQ(PlotColumn(c.value, c.lo, c.hi), c.column) << c.value << " on " << c.lo << ".." << c.hi;
}

// One unit per column: the number fills screen columns 1 to 9, the asterisk
// stands in column 10 + scale column.
TEST_F(TextPlotTest, LinesOfTheExample) {
  EXPECT_EQ(PlotOf(0, 70, {12.5, 13.5, 0, -3, 70}),
            "12.50000             *\n"
            "13.50000               *\n"
            " 0.00000 *\n"
            "-3.00000 *\n"
            "70.00000                                                                       *\n"
            "\n");
}

TEST_F(TextPlotTest, LargestValueOfAClassificationPlot) {
  const std::string screen = PlotOf(0, 51.5, {50, 0});
  EXPECT_EQ(AsteriskColumn(screen.substr(0, screen.find('\n'))), 78);
  EXPECT_EQ(screen.substr(0, 9), "50.00000 ");
}

// The number wider than its field pushes the asterisk right by as much.
TEST_F(TextPlotTest, WideNumberPushesTheAsteriskRight) {
  EXPECT_EQ(PlotOf(0, 1000, {100, 99.5}),
            "%100.00000        *\n"
            "99.50000        *\n"
            "\n");
}

// Largest 100 from the classification stage: column 69 after an eleven-
// character number runs past the line end, and the spaces run on as the
// screen's own spacing would, so the asterisk opens the next line.
TEST_F(TextPlotTest, SpacesRunOnPastTheLineEnd) {
  const std::string screen = PlotOf(0, 101.5, {100});
  EXPECT_EQ(screen, "%100.00000 " + std::string(69, ' ') + "\n*\n\n");
}

TEST_F(TextPlotTest, ColumnsBeyondTheLineAreReducedModuloItsWidth) {
  EXPECT_EQ(PlotOf(0, 70, {85, 80}),
            "85.00000      *\n"
            "80.00000 *\n"
            "\n");
  // 75 columns from screen column 10: 71 on this line, 4 on the next.
  FakeReset();
  EXPECT_EQ(PlotOf(0, 70, {75}), "75.00000 " + std::string(71, ' ') + "\n    *\n\n");
}

TEST_F(TextPlotTest, AllZerosOnTheSmallestScale) {
  const std::string screen = PlotOf(0, 1.5, {0, 0, 0});
  EXPECT_EQ(screen, " 0.00000 *\n 0.00000 *\n 0.00000 *\n\n");
}

TEST_F(TextPlotTest, NoPointsWritesOnlyTheEmptyLine) {
  EXPECT_EQ(PlotOf(0, 70, {}), "\n");
  FakeReset();
  const double curve[2] = {0, 5};
  TextPlot(0, 70, curve, -3, WaitForKey);
  EXPECT_EQ(FakeScreen(), "\n");
}

// A value too far above the scale for a 16-bit column is drawn at the end of
// the scale rather than at some arbitrary place; one far below at its start.
TEST_F(TextPlotTest, BeyondSixteenBitsStandsAtTheEndOfTheScale) {
  EXPECT_EQ(PlotOf(0, 0.001, {50, -50}),
            "50.00000 " + std::string(70, ' ') + "*\n"
            "%-50.00000 *\n"
            "\n");
}

// The waits come before the 20th, 40th ... line of each call, on the row
// that line is then written on.
TEST_F(TextPlotTest, WaitsBeforeEveryTwentiethLineWhenPausing) {
  struct WaitCase {
    int points;
    bool pause;
    int waits;
  };
  const WaitCase cases[] = {{19, true, 0}, {20, true, 1}, {39, true, 1},
                            {40, true, 2}, {20, false, 0}, {40, false, 0}};
  for (const WaitCase& c : cases) {
    FakeReset();
    WaitRows.clear();
    std::vector<double> values(c.points, 7.0);
    PlotOf(0, 70, values, c.pause ? WaitForKey : nullptr);
    EXPECT_EQ(FakeKeyWaits(), c.waits) << c.points << " points";
    std::vector<int> rows;
    for (int k = 1; k <= c.waits; ++k) rows.push_back(20 * k);
    EXPECT_EQ(WaitRows, rows) << c.points << " points";
    std::string expected;
    for (int i = 0; i < c.points; ++i) expected += " 7.00000        *\n";
    EXPECT_EQ(FakeScreenTrimmed(), expected + "\n") << c.points << " points";
  }
}

// Every call counts its own lines.
TEST_F(TextPlotTest, EachCallStartsAFreshCount) {
  std::vector<double> values(19, 1.0);
  PlotOf(0, 70, values, WaitForKey);
  PlotOf(0, 70, values, WaitForKey);
  EXPECT_EQ(FakeKeyWaits(), 0);
}

TEST_F(TextPlotTest, NothingGoesToThePrinter) {
  PlotOf(0, 70, {1, 2, 3}, WaitForKey);
  EXPECT_EQ(FakePrinter(), "");
}
