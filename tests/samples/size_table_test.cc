// The size table: frequencies from the cumulative percents, the sum and
// interval checks, and their report on the screen and the printer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "samples/size_table.h"
#include "reports/size_table_report.h"
#include "tests/samples/sample_lines.h"
#include "tests/support/fake_platform.h"

namespace {
// Both texts are compared character for character, so the blank that opens the interval message is
// part of what is expected.
const std::string SumMessage = "Cumulative Frequency Percent is not 100 +/- 1";
const std::string IntervalMessage = " Phi intervals are not even";

class SizeTableTest : public ::testing::Test {
 protected:
  void SetUp() override { FakeReset(); }
};

constexpr SizeTableCheck Accepted = SizeTableCheck::Accepted;
constexpr SizeTableCheck SumFails = SizeTableCheck::SumNotHundred;
constexpr SizeTableCheck IntervalsFail = SizeTableCheck::IntervalsNotEven;

// The check of a record's table, and what the report of the check shows on
// the screen; the build itself must print nothing.
struct Checked {
  SizeTableCheck check;
  std::string screen;
};
// The fake platform is reset first, so the empty screen after the build shows that nothing came
// from the build, and the text returned afterwards is the report's alone. The report runs with
// printed output off; the filled table stays with the caller.
Checked BuildAndReport(const SampleRecord& record, SizeTable& table) {
  FakeReset();
  const SizeTableCheck check = BuildSizeTable(record, table);
  EXPECT_EQ(FakeScreen(), "") << "the build prints nothing";
  SizeTableReport(check, false);
  return {check, FakeScreenTrimmed()};
}

// A record with phi sizes -5 .. 11 and the given cumulative percents,
// coarsest class first (field 67 first, field 35 last).
SampleRecord RecordWithCumulatives(const std::vector<std::string>& cumulatives) {
  SampleRecord record = RecordOf(ExampleLine);
  for (int i = 1; i <= 17; ++i) {
    // Class i has its phi size in field 68 - 2i and its cumulative percent in the field after it:
    // class 1 uses 66 and 67, class 17 uses 34 and 35.
    record.field[68 - 2 * i] = std::to_string(i - 6);
    // A short list is continued with its last value, so the remaining classes add nothing and the
    // table's sum comes to that last value. The list must hold at least one text, since back() has
    // no meaning on an empty one.
    record.field[69 - 2 * i] = i <= static_cast<int>(cumulatives.size()) ? cumulatives[i - 1] : cumulatives.back();
  }
  return record;
}

// Needs 17 sizes, class 1 first. The cumulative percents stay those of the example, which end at
// 99.7, so the sum check passes and the interval check decides.
SampleRecord RecordWithPhis(const std::vector<double>& phis) {
  SampleRecord record = RecordOf(ExampleLine);
  for (int i = 1; i <= 17; ++i) {
    char text[32];
    // Seventeen significant digits bring a double back unchanged. With the six decimals of
    // std::to_string, 11.000500000015 and 11.00050000003 would both become 11.000500.
    std::snprintf(text, sizeof text, "%.17g", phis[i - 1]);
    record.field[68 - 2 * i] = text;
  }
  return record;
}

std::string RejectionScreen(const std::string& message) { return "\n" + message + "\n\n"; }
std::string ScreenOf(SizeTableCheck check) {
  return check == Accepted ? "\n" : RejectionScreen(check == SumFails ? SumMessage : IntervalMessage);
}
}  // namespace

TEST_F(SizeTableTest, ExampleRecordIsAccepted) {
  SizeTable table;
  table.WorkingFrequency[5] = 7;  // nothing of an earlier record may stay
  table.RevisedFrequency[20] = 7;
  table.FREQ[25] = 7;
  table.PHI[3] = 7;
  ASSERT_EQ(BuildSizeTable(RecordOf(ExampleLine), table), Accepted);
  // Index 0 is unused, as classes count from 1. Class 7, for example, is 8.2 - 1.7 = 6.5. The
  // values are compared exactly, so a difference left with binary noise would fail.
  const double expected[18] = {0,   0,   0,   0.1, 0.4, 0.4, 0.8, 6.5, 21.9, 22.9,
                               11.3, 5.6, 5.5, 5.6, 5.2, 3.9, 4.7, 4.9};
  for (int i = 1; i <= 17; ++i) {
    EXPECT_EQ(table.PHI[i], i - 6) << i;
    EXPECT_EQ(table.FREQ[i], expected[i]) << i;
  }
  // The record gives 17 classes; beyond them the phi sizes run on by one, from 12 at class 18,
  // with a frequency of zero.
  for (int i = 18; i <= SizeTableCapacity; ++i) {
    EXPECT_EQ(table.PHI[i], i - 6) << i;
    EXPECT_EQ(table.FREQ[i], 0) << i;
  }
  for (int i = 1; i <= SizeTableCapacity; ++i) {
    EXPECT_EQ(table.WorkingFrequency[i], 0) << i;
    EXPECT_EQ(table.RevisedFrequency[i], 0) << i;
  }
  EXPECT_EQ(table.N, 20);
  EXPECT_EQ(FakeScreen(), "") << "the build prints nothing";
}

// Each class takes its cumulative percent less the rounded classes before it;
// half a hundredth rounds towards minus infinity.
TEST_F(SizeTableTest, FrequenciesAreRoundedToHundredths) {
  // The remainder is taken from rounded classes: 20.006 - 10.00 gives 10.01, where 20.006 - 10.004
  // would give 10.00. An excess of 5e-13 over the half still counts as the half and goes down;
  // 2e-11 goes up.
  const struct {
    std::vector<std::string> cumulatives;
    int classNumber;
    double frequency;
  } cases[] = {
      {{"10.004", "20.006"}, 1, 10.00},
      {{"10.004", "20.006"}, 2, 10.01},  // 20.006 - 10.00
      {{"0.125"}, 1, 0.12},
      {{"0.1250000000005"}, 1, 0.12},
      {{"0.12500000002"}, 1, 0.13},
      {{"-0.125"}, 1, -0.13},
      {{"0.5", "0.375"}, 2, -0.13},      // a falling cumulative percent
      {{"0.125", "0.25"}, 2, 0.13},      // 0.25 - 0.12
      {{"64.6", "81.7", "99.0"}, 2, 17.1},
      {{"64.6", "81.7", "99.0"}, 3, 17.3},
      {{"64.6", "81.7", "99.0"}, 4, 0},
  };
  for (const auto& c : cases) {
    SizeTable table;
    // The result is ignored because most of these sums are far from 100 and are rejected. The test
    // relies on the frequencies being filled in even then.
    BuildSizeTable(RecordWithCumulatives(c.cumulatives), table);
    EXPECT_EQ(table.FREQ[c.classNumber], c.frequency) << c.cumulatives.back() << ", class " << c.classNumber;
  }
}

TEST_F(SizeTableTest, SumCheckTakesTheSumToHundredths) {
  // The limits 99 and 101 themselves pass. An infinite percent can turn the sum into NaN, for
  // which "further than 1 from 100" is false, so such rows guard against a check that would let it
  // through.
  const struct {
    std::vector<std::string> cumulatives;
    bool accepted;
  } cases[] = {
      {{"100"}, true},
      {{"99"}, true},
      {{"101"}, true},
      {{"98.99"}, false},
      {{"101.01"}, false},
      {{"98.9"}, false},
      {{"101.2"}, false},
      {{"64.6", "81.7", "99.0"}, true},     // 98.99999999999999 before rounding
      {{"99.28", "99.82", "101.0"}, true},  // 101.00000000000001 before rounding
      {{""}, false},
      {{"1E999"}, false},                   // a sum that is not finite
      {{"1E999", "0"}, false},
      {{"-1E999", "100"}, false},
  };
  for (const auto& c : cases) {
    SizeTable table;
    const std::string label = c.cumulatives.front() + " .. " + c.cumulatives.back();
    const Checked checked = BuildAndReport(RecordWithCumulatives(c.cumulatives), table);
    EXPECT_EQ(checked.check, c.accepted ? Accepted : SumFails) << label;
    EXPECT_EQ(checked.screen, ScreenOf(checked.check)) << label;
  }
}

TEST_F(SizeTableTest, IntervalCheckComparesEachIntervalWithTheOneBefore) {
  // Phi sizes -5 .. 11, with class i changed by `change(i)`.
  const auto phisWith = [](auto change) {
    std::vector<double> phis;
    for (int i = 1; i <= 17; ++i) phis.push_back(change(i));
    return phis;
  };
  // Class 17 is also held against the 12 phi after it. That is why sizes spaced by 0.5 fail
  // although even among themselves: they end at 3, and the next interval is 9. For 11.00050000003
  // the last two intervals differ by 0.00100000006, just over the single-precision 0.001, about
  // 0.00100000005.
  const struct {
    const char* label;
    std::vector<double> phis;
    bool accepted;
  } cases[] = {
      {"-5 .. 11", phisWith([](int i) { return i - 6.0; }), true},
      {"11 phi written 10.5", phisWith([](int i) { return i == 17 ? 10.5 : i - 6.0; }), false},
      {"spaced by 0.5", phisWith([](int i) { return -5 + 0.5 * (i - 1); }), false},
      {"from 11 down to -5", phisWith([](int i) { return 12.0 - i; }), false},
      // 11.0005 makes the intervals 1.0005 and then 0.9995 to 12 phi.
      {"11.0005", phisWith([](int i) { return i == 17 ? 11.0005 : i - 6.0; }), true},
      // Within the single-precision 0.001, beyond the double one.
      {"11.000500000015", phisWith([](int i) { return i == 17 ? 11.000500000015 : i - 6.0; }), true},
      {"11.00050000003", phisWith([](int i) { return i == 17 ? 11.00050000003 : i - 6.0; }), false},
  };
  for (const auto& c : cases) {
    SizeTable table;
    const Checked checked = BuildAndReport(RecordWithPhis(c.phis), table);
    EXPECT_EQ(checked.check, c.accepted ? Accepted : IntervalsFail) << c.label;
    EXPECT_EQ(checked.screen, ScreenOf(checked.check)) << c.label;
  }
}

// A phi size written otherwise than the lab's usual "-5" to "11" is read for
// its value, whatever text it is; only the usual text of its own class is
// taken as that class's size.
TEST_F(SizeTableTest, PhiSizesWrittenOtherwiseAreRead) {
  // Text without a number reads as 0, which is right for class 6 (field 56) but wrong for class 1
  // (field 66). "-50", "100" and "110" begin like a usual text and must not be taken for it.
  const struct {
    int field;
    const char* text;
    double phi;
    bool accepted;
  } cases[] = {
      {66, "-5.0", -5, true},     {66, " -5", -5, true},     {66, "-5x", -5, true},
      {66, "-50", -50, false},    {66, "-4", -4, false},     {66, "-", 0, false},
      {56, "0.0", 0, true},       {56, "-0", -0.0, true},    {56, "00", 0, true},
      {56, "", 0, true},          {56, "O", 0, true},        {56, "1", 1, false},
      {36, "10.0", 10, true},     {36, "100", 100, false},   {36, "1", 1, false},
      {36, "11", 11, false},      {34, "+11", 11, true},     {34, "11.5", 11.5, false},
      {34, "1", 1, false},        {34, "110", 110, false},
  };
  for (const auto& c : cases) {
    FakeReset();
    SampleRecord record = RecordOf(ExampleLine);
    record.field[c.field] = c.text;
    SizeTable table;
    const int i = (68 - c.field) / 2;
    const std::string label = std::string("\"") + c.text + "\" in field " + std::to_string(c.field);
    EXPECT_EQ(BuildSizeTable(record, table), c.accepted ? Accepted : IntervalsFail) << label;
    EXPECT_EQ(table.PHI[i], c.phi) << label;
    // -0.0 and 0.0 compare equal, so the sign of "-0" needs its own check.
    EXPECT_EQ(std::signbit(table.PHI[i]), std::signbit(c.phi)) << label;
    for (int k = 1; k <= 17; ++k) {
      if (k == i) continue;
      EXPECT_EQ(table.PHI[k], k - 6) << label << ", class " << k;
    }
  }
}

TEST_F(SizeTableTest, PhiSizesBeyondTheRangeOfADoubleFail) {
  std::vector<double> phis;
  for (int i = 1; i <= 17; ++i) phis.push_back(i - 6);
  for (const char* text : {"1E999", "-1E999"}) {
    // The first, a middle and the last class read: 1, 9 and 17.
    for (int field : {66, 50, 34}) {
      SampleRecord record = RecordWithPhis(phis);
      record.field[field] = text;
      SizeTable table;
      EXPECT_EQ(BuildSizeTable(record, table), IntervalsFail) << text << " in field " << field;
    }
  }
}

TEST_F(SizeTableTest, SumCheckComesFirst) {
  // Both faults are present, a sum of 98.9 and an uneven last interval, so the result shows which
  // check is made first.
  SampleRecord record = RecordWithCumulatives({"98.9"});
  record.field[34] = "10.5";
  SizeTable table;
  EXPECT_EQ(BuildSizeTable(record, table), SumFails);
}

TEST_F(SizeTableTest, RejectionIsPrintedWhenPrintedOutputIsOn) {
  const struct {
    SizeTableCheck check;
    std::string message;
  } cases[] = {{SumFails, SumMessage}, {IntervalsFail, IntervalMessage}};
  for (const auto& c : cases) {
    EXPECT_EQ(SizeTableCheckMessage(c.check), c.message);
    for (bool printed : {false, true}) {
      // Reset for each pass, or the screen and printer would still hold the text of the pass
      // before.
      FakeReset();
      SizeTableReport(c.check, printed);
      EXPECT_EQ(FakeScreenTrimmed(), RejectionScreen(c.message));
      EXPECT_EQ(FakePrinter(), printed ? c.message + "\r\n\r\n" : "");
      EXPECT_EQ(FakeKeyWaits(), 0) << "the record loop waits, not the report";
    }
  }
  FakeReset();
  // Printed output is on here, yet an accepted table sends nothing to the printer; the screen
  // still gets its line end.
  SizeTableReport(Accepted, true);
  EXPECT_EQ(FakeScreenTrimmed(), "\n");
  EXPECT_EQ(FakePrinter(), "");
}
