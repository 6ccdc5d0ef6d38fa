// The KOLVAN class tests: the ratio table, every threshold, the zero guard
// and a combined sand of exactly 0.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>

#include "classification/class_percentages.h"

namespace {
struct KolvanCase {
  double gravel, sand, silt, clay;
  int16_t code;
};

void ExpectCodes(const KolvanCase* cases, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const KolvanCase& c = cases[i];
    EXPECT_EQ(KOLVAN(c.gravel, c.sand, c.silt, c.clay), c.code)
        << "gravel " << c.gravel << " sand " << c.sand << " silt " << c.silt << " clay " << c.clay;
  }
}
}  // namespace

// Gravel 5 and sand S - 5: each row reaches its code through the ratio tests,
// ties (a ratio of exactly 1) going on to the next test.
TEST(Kolvan, RatioTableWithGravelFive) {
  const KolvanCase cases[] = {
      {5, 15, 20, 60, 7},  {5, 10, 70, 15, 9},  {5, 15, 40, 40, 8},  {5, 45, 30, 20, 10},
      {5, 55, 20, 20, 11}, {5, 25, 10, 60, 6},  {5, 55, 15, 25, 11}, {5, 25, 30, 40, 12},
  };
  ExpectCodes(cases, std::size(cases));
}

TEST(Kolvan, Thresholds) {
  const KolvanCase cases[] = {
      {50, 20, 20, 10, 1},       // gravel exactly 50
      {49.99, 20, 20, 10.01, 2},
      {10, 60, 20, 10, 2},       // gravel exactly 10
      {9.99, 70.01, 10, 10, 3},  // S = 80: the combined sand decides
      {5, 72, 15, 8, 3},         // sand alone below 75, S = 77
      {5, 69.99, 15, 10.01, 10}, // S = 74.99
      {0.001, 10, 75, 14.999, 4},  // silt exactly 75
      {0.001, 10, 14.999, 75, 5},  // clay exactly 75
      {5, 35, 20, 40, 11},       // M exactly 20 with S, C above 20: not code 12
      {5, 35, 20.01, 39.99, 12},
      {5, 15, 50, 30, 8},        // S exactly 20 is "little sand": R1 < 1, R3 > 1, R2 > 1
      {5, 15.01, 50, 29.99, 12}, // just above 20 it is not
  };
  ExpectCodes(cases, std::size(cases));
}

TEST(Kolvan, ClassNames) {
  const char* names[] = {"GRAVEL",      "GRAVELLY SEDIMENT", "SAND",        "SILT",
                         "CLAY",        "SANDY CLAY",        "SILTY CLAY",  "CLAYEY SILT",
                         "SANDY SILT",  "SILTY SAND",        "CLAYEY SAND", "SAND SILT CLAY"};
  for (int16_t code = 1; code <= 12; ++code) EXPECT_STREQ(ClassName(code), names[code - 1]);
  EXPECT_STREQ(ClassName(0), "");
  EXPECT_STREQ(ClassName(13), "");
}

// A combined sand of exactly 0 (sand cancelling gravel, only with negative
// class frequencies): "more clay than sand" is read as clay above 0.
TEST(Kolvan, CombinedSandOfZeroStillGivesACode) {
  EXPECT_EQ(KOLVAN(5, -5, 60, 40), 8);
  EXPECT_EQ(KOLVAN(5, -5, -20, -10), 9);
  EXPECT_EQ(KOLVAN(5, -5, 40, 60), 7);
}

TEST(Kolvan, ValuesThatCompareWithNothingStillGiveACode) {
  const int16_t code = KOLVAN(NAN, NAN, NAN, NAN);
  EXPECT_GE(code, 1);
  EXPECT_LE(code, 12);
}

// No gravel is guarded to 0.001 before S is formed: sand 20 then gives
// S = 20.001, above 20, and the sample is a sandy clay instead of a silty clay.
TEST(Kolvan, GuardedGravelLiftsSandAboveTwenty) {
  double frequency[21] = {};
  frequency[6] = 20;
  frequency[11] = 20;
  frequency[15] = 60;
  const ClassPercentages p = ComputeClassPercentages(frequency);
  EXPECT_EQ(p.gravel, 0.0010000000474974513);
  EXPECT_EQ(KOLVAN(p.gravel, p.sand, p.silt, p.clay), 6);
  EXPECT_EQ(KOLVAN(0, 20, 20, 60), 7);
}
