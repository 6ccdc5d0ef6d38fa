// The initial extrapolation: the working copy, the finest non-zero class, the
// raise of the smallest measurable class, and the screen messages of its
// report.
#include "extrapolation/initial_extrapolation.h"
#include "reports/initial_extrapolation_report.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/extrapolation/table_fixture.h"
#include "tests/support/fake_platform.h"

namespace {

// Runs InitialExtrapolation on small tables and checks the working copy, the finest class above 0
// and the raise, which divides the smallest measurable class by its detected share. The
// calculation writes nothing to the screen; the report is called afterwards with its result, and
// the tests compare what it shows. FREQ holds the measured values and has to stay unchanged, while
// WorkingFrequency takes the raised one. FakeReset comes first wherever the screen is read, so
// that no earlier text is left in it.
TEST(InitialExtrapolation, RaisesTheElevenPhiClassForAnEightTenthsMicronCalibration) {
  FakeReset();
  const SmallestMeasurableClass smallest = SmallestClassForDiameter(0.8);
  ASSERT_EQ(smallest.K, 17);
  ASSERT_EQ(smallest.KPHI, 11);
  SizeTable table = WorkedSample();
  // A full copy, since the raise must show up in WorkingFrequency and never in FREQ.
  const SizeTable before = table;

  const SmallestClassRaise raise = InitialExtrapolation(table, smallest);

  EXPECT_EQ(raise.finestNonZeroClass, 17);
  EXPECT_TRUE(raise.changed);
  EXPECT_EQ(raise.measured, 2.0);
  EXPECT_EQ(raise.raised, table.WorkingFrequency[17]);
  // 2.00 / 0.3327 gives 6.0112, which the report shows as 6.01.
  EXPECT_NEAR(table.WorkingFrequency[17], 2.0 / 0.332712381337565, 1e-12);
  EXPECT_NEAR(table.WorkingFrequency[17], 6.011198, 5e-7);
  for (int i = 1; i <= SizeTableCapacity; ++i) {
    EXPECT_EQ(table.FREQ[i], before.FREQ[i]) << "class " << i;
    // Only classes 1 to 20 are in use and copied, so the comparison stops there although the table
    // is larger.
    if (i != 17 && i <= 20) {
      EXPECT_EQ(table.WorkingFrequency[i], table.FREQ[i]) << "class " << i;
    }
  }
  EXPECT_EQ(FakeScreen(), "");

  InitialExtrapolationReport(table, raise, smallest);
  EXPECT_EQ(FakeScreen(),
            "\n"
            "Doing the initial Extrapolation\n"
            "The smallest measurable fraction is 11 Phi with a value of  2.00%\n"
            " 2.00 has been changed to  6.01\n"
            "\n"
            "The smallest non-zero fraction is 11 Phi with a value of  6.01%\n");
  EXPECT_EQ(FakePrinter(), "");
}

TEST(InitialExtrapolation, QuarterDetectedShareGivesEight) {
  SizeTable table = WorkedSample();
  const SmallestClassRaise raise = InitialExtrapolation(table, SmallestClass(17, 0.25));
  EXPECT_EQ(raise.finestNonZeroClass, 17);
  // 2.0 / 0.25 is exact in binary, so the test can ask for equality.
  EXPECT_EQ(raise.raised, 8.0);
  EXPECT_EQ(table.WorkingFrequency[17], 8.0);
  EXPECT_EQ(table.FREQ[17], 2.0);
}

TEST(InitialExtrapolation, HalfMicronCalibrationLeavesEveryClassAsMeasured) {
  FakeReset();
  const SmallestMeasurableClass smallest = SmallestClassForDiameter(0.5);
  ASSERT_EQ(smallest.K, 18);
  ASSERT_EQ(smallest.KPHI, 12);
  SizeTable table = WorkedSample();

  const SmallestClassRaise raise = InitialExtrapolation(table, smallest);

  // Class 18 is empty in the sample, so there is nothing to raise, and the finest class stays one
  // coarser than the smallest measurable one.
  EXPECT_EQ(raise.finestNonZeroClass, 17);
  EXPECT_FALSE(raise.changed);
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(table.WorkingFrequency[i], table.FREQ[i]) << "class " << i;
  InitialExtrapolationReport(table, raise, smallest);
  EXPECT_EQ(FakeScreen(),
            "\n"
            "Doing the initial Extrapolation\n"
            "The 12 Phi fraction was zero so it needed no change.\n"
            "\n"
            "The smallest non-zero fraction is 11 Phi with a value of  2.00%\n");
}

TEST(InitialExtrapolation, FinestClassFoundAboveEmptyAndNegativeClasses) {
  FakeReset();
  const SmallestMeasurableClass smallest = SmallestClass(17, 0.25);
  // From the fine end, 17 is zero and 16 is negative, so 15 is the first class above 0. The
  // negative value is still copied as it is.
  SizeTable table = StandardTable({{10, 60.0}, {14, 39.5}, {15, 0.5}, {16, -0.01}, {17, 0.0}});

  const SmallestClassRaise raise = InitialExtrapolation(table, smallest);

  EXPECT_EQ(raise.finestNonZeroClass, 15);
  EXPECT_EQ(table.WorkingFrequency[16], -0.01);
  EXPECT_EQ(table.WorkingFrequency[17], 0.0);
  InitialExtrapolationReport(table, raise, smallest);
  EXPECT_EQ(FakeScreen(),
            "\n"
            "Doing the initial Extrapolation\n"
            "The 11 Phi fraction was zero so it needed no change.\n"
            "\n"
            "The smallest non-zero fraction is  9 Phi with a value of  0.50%\n");
}

// Cases where the smallest measurable class is left as measured: its value is
// not above 0, the detected share is 0 (no division by zero), or the class
// lies outside the classes in use. The table carries bait where a careless
// index would reach: FREQ(0), and FREQ(7), which sits where FREQ(40) would
// land in memory; WorkingFrequency(40) would land on RevisedFrequency(7).
struct UnchangedCase {
  const char* name;
  // The phi number in the message is K - 6, also outside the table: 25 gives 19 and 0 gives -6.
  int16_t K;
  double detectedShare;
  double classValue;  // put at K when K is inside the table
  // 16 where the case leaves class 17 at or below 0, since class 16 holds 5.0; otherwise 17.
  int16_t finest;
  const char* message;
};

// Class 25 holds 3.0 with a share of 0.5, so a limit taken from the table's capacity instead of
// the classes in use would raise it to 6.0 and report it as the finest.
const UnchangedCase UnchangedCases[] = {
    {"negative class value", 17, 0.25, -0.5, 16, "The 11 Phi fraction was zero so it needed no change."},
    {"zero class value", 17, 0.25, 0.0, 16, "The 11 Phi fraction was zero so it needed no change."},
    {"detected share of 0", 17, 0.0, 2.0, 17, "The 11 Phi fraction was zero so it needed no change."},
    {"13 phi class", 19, 0.5, 0.0, 17, "The 13 Phi fraction was zero so it needed no change."},
    {"class beyond those in use", 25, 0.5, 3.0, 17, "The 19 Phi fraction was zero so it needed no change."},
    {"class 0", 0, 0.5, 0.0, 17, "The -6 Phi fraction was zero so it needed no change."},
    {"class below the table", -3, 0.5, 0.0, 17, "The -9 Phi fraction was zero so it needed no change."},
    {"class past the table", 40, 0.5, 0.0, 17, "The 34 Phi fraction was zero so it needed no change."},
};

TEST(InitialExtrapolation, UnchangedSmallestClass) {
  for (const UnchangedCase& c : UnchangedCases) {
    SCOPED_TRACE(c.name);
    FakeReset();
    const SmallestMeasurableClass smallest = SmallestClass(c.K, c.detectedShare);
    SizeTable table = StandardTable({{7, 5.0}, {15, 88.0}, {16, 5.0}, {17, 2.0}});
    table.FREQ[0] = 5.0;
    // The guard keeps the test itself from writing outside the array. For K = 0 the bait in
    // FREQ(0) therefore stays at 5.0.
    if (c.K >= 1 && c.K <= SizeTableCapacity) table.FREQ[c.K] = c.classValue;
    // Taken after the bait and the case's value are in place, so any later difference comes from
    // the call.
    const SizeTable before = table;

    const SmallestClassRaise raise = InitialExtrapolation(table, smallest);

    EXPECT_EQ(raise.finestNonZeroClass, c.finest);
    EXPECT_FALSE(raise.changed);
    for (int i = 0; i <= SizeTableCapacity; ++i) {
      EXPECT_EQ(table.FREQ[i], before.FREQ[i]) << "class " << i;
      EXPECT_EQ(table.RevisedFrequency[i], 0.0) << "class " << i;
      // Class 0 and the classes above 20 must still be 0 in the working copy, which shows that
      // neither the copy nor a raise went beyond the classes in use.
      const double copied = i >= 1 && i <= 20 ? table.FREQ[i] : 0.0;
      EXPECT_EQ(table.WorkingFrequency[i], copied) << "class " << i;
    }
    InitialExtrapolationReport(table, raise, smallest);
    const std::string screen = FakeScreen();
    // The line breaks on both sides make the message match as a whole line in its place before the
    // summary.
    EXPECT_NE(screen.find(std::string("\n") + c.message + "\n\nThe smallest non-zero fraction"),
              std::string::npos)
        << screen;
    EXPECT_EQ(screen.find("has been changed"), std::string::npos) << screen;
  }
}

// The size table's sum check rules out a table without material; if one came
// anyway, the scan stops at class 1, never at 0.
TEST(InitialExtrapolation, TableWithoutMaterialEndsTheScanAtClassOne) {
  SizeTable table = StandardTable({{3, -1.0}});
  EXPECT_EQ(InitialExtrapolation(table, SmallestClass(17, 0.25)).finestNonZeroClass, 1);
  // The values are copied even when no class is above 0.
  EXPECT_EQ(table.WorkingFrequency[3], -1.0);
}
}  // namespace
