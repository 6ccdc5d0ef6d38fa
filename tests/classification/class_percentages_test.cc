// The four textural sums of the size table and their zero guard.
#include <gtest/gtest.h>

#include <cmath>

#include "app/settings.h"
#include "classification/class_percentages.h"
#include "tests/support/fake_platform.h"

namespace {
constexpr double GuardedZero = 0.0010000000474974513;
}

// Powers of two show any position counted in the wrong sum, or twice.
TEST(ClassPercentages, FixedPositionsMakeTheFourSums) {
  FakeReset();
  SizeTable table;
  for (int i = 1; i <= SizeTableCapacity; ++i) {
    table.FREQ[i] = i <= 20 ? std::ldexp(1.0, i) : 1e6;  // beyond 20: never read
    table.PHI[i] = 99;                                    // the phi sizes are not consulted
  }
  const ClassPercentages p = ComputeClassPercentages(table);
  EXPECT_EQ(p.gravel, 2 + 4 + 8 + 16 + 32);
  EXPECT_EQ(p.sand, 64 + 128 + 256 + 512 + 1024);
  EXPECT_EQ(p.silt, 2048 + 4096 + 8192 + 16384);
  EXPECT_EQ(p.clay, 32768.0 * 63);
}

TEST(ClassPercentages, ShowsItsLineOnTheScreenOnly) {
  FakeReset();
  Settings.PrintedOutput = true;
  SizeTable table;
  ComputeClassPercentages(table);
  Settings = OperatorSettings{};
  EXPECT_EQ(FakeScreen(), " Calculating Descriptive Classification Percentages\n\n");
  EXPECT_EQ(FakePrinter(), "");
}

// Only a sum of exactly 0 is guarded, also one where negative frequencies
// cancel; a guarded value shows as 0.00.
TEST(ClassPercentages, ZeroGuard) {
  FakeReset();
  SizeTable table;
  table.FREQ[1] = 1e-9;
  table.FREQ[6] = 0.5;
  table.FREQ[7] = -0.5;
  table.FREQ[11] = 99.999999999;
  const ClassPercentages p = ComputeClassPercentages(table);
  EXPECT_EQ(p.gravel, 1e-9);
  EXPECT_EQ(p.sand, GuardedZero);
  EXPECT_EQ(p.silt, 99.999999999);
  EXPECT_EQ(p.clay, GuardedZero);
}
