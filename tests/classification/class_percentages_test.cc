// The four textural sums of the revised distribution, their zero guard, and
// the announcement before them.
#include "classification/class_percentages.h"

#include <gtest/gtest.h>

#include <cmath>

#include "reports/classification_report.h"
#include "samples/size_table.h"
#include "tests/support/fake_platform.h"

namespace {
constexpr double GuardedZero = 0.0010000000474974513;
}

// Powers of two show any position counted in the wrong sum, or twice.
TEST(ClassPercentages, FixedPositionsMakeTheFourSums) {
  FakeReset();
  SizeTable table;
  for (int i = 1; i <= SizeTableCapacity; ++i) {
    table.RevisedFrequency[i] = i <= 20 ? std::ldexp(1.0, i) : 1e6;  // beyond 20: never read
    table.FREQ[i] = 1e6;                                             // the original is not consulted
    table.PHI[i] = 99;                                               // nor are the phi sizes
  }
  const ClassPercentages p = ComputeClassPercentages(table.RevisedFrequency);
  EXPECT_EQ(p.gravel, 2 + 4 + 8 + 16 + 32);
  EXPECT_EQ(p.sand, 64 + 128 + 256 + 512 + 1024);
  EXPECT_EQ(p.silt, 2048 + 4096 + 8192 + 16384);
  EXPECT_EQ(p.clay, 32768.0 * 63);
  EXPECT_EQ(FakeScreen(), "");
}

TEST(ClassPercentages, AnnouncementGoesToTheScreenOnly) {
  FakeReset();
  ClassPercentagesAnnouncement();
  EXPECT_EQ(FakeScreen(), " Calculating Descriptive Classification Percentages\n\n");
  EXPECT_EQ(FakePrinter(), "");
}

// Only a sum of exactly 0 is guarded, also one where negative frequencies
// cancel; a guarded value shows as 0.00.
TEST(ClassPercentages, ZeroGuard) {
  double frequency[21] = {};
  frequency[1] = 1e-9;
  frequency[6] = 0.5;
  frequency[7] = -0.5;
  frequency[11] = 99.999999999;
  const ClassPercentages p = ComputeClassPercentages(frequency);
  EXPECT_EQ(p.gravel, 1e-9);
  EXPECT_EQ(p.sand, GuardedZero);
  EXPECT_EQ(p.silt, 99.999999999);
  EXPECT_EQ(p.clay, GuardedZero);
}
