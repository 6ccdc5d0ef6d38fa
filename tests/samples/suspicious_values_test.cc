// The values of an accepted record that no real analysis holds.
#include "samples/suspicious_values.h"

#include <gtest/gtest.h>

#include "tests/samples/sample_lines.h"

namespace {
SuspiciousValues Found(const std::string& line) {
  const SampleRecord record = RecordOf(line);
  SizeTable table;
  BuildSizeTable(record, table);
  return FindSuspiciousValues(record, table);
}
}  // namespace

TEST(SuspiciousValues, TheExampleHasNone) {
  EXPECT_FALSE(Found(ExampleLine).Any());
  // Rising to 100.99 with no class below 0, none can pass 101.
  EXPECT_FALSE(Found(Replaced(ExampleLine, ",11,99.7,", ",11,100.99,")).Any());
}

TEST(SuspiciousValues, FallingAndSoaringCumulatives) {
  // 3 phi written 70.0 above the 64.3 of 4 phi: the 4 phi class falls.
  SuspiciousValues found = Found(Replaced(ExampleLine, ",3,53.0,", ",3,70.0,"));
  ASSERT_EQ(found.negativeClasses, 1);
  EXPECT_EQ(found.negativeClass[0], 10);  // 4 phi
  EXPECT_FALSE(found.cumulativeAboveHundred);
  // A slip of 1E30 for 75.4: soaring, then every finer class far below 0.
  found = Found(Replaced(ExampleLine, ",6,75.4,", ",6,1e30,"));
  EXPECT_TRUE(found.cumulativeAboveHundred);
  EXPECT_EQ(found.largestCumulative, 1e30);
  EXPECT_EQ(found.negativeClasses, 1);  // 7 phi takes the fall
  // At the bound: 101 is what the sum check accepts, a hair more is not.
  EXPECT_FALSE(Found(Replaced(ExampleLine, ",11,99.7,", ",11,101,")).cumulativeAboveHundred);
  EXPECT_TRUE(Found(Replaced(ExampleLine, ",10,94.8,", ",10,101.01,")).cumulativeAboveHundred);
  // The last class at 101.004, every class at or above 0: read to tell it.
  found = Found(Replaced(Replaced(ExampleLine, ",11,99.7,", ",11,101.004,"), ",10,94.8,", ",10,101.004,"));
  EXPECT_TRUE(found.cumulativeAboveHundred);
  EXPECT_EQ(found.negativeClasses, 0);
}
