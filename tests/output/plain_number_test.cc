// The plain form of whole numbers and doubles.
#include <gtest/gtest.h>

#include <cmath>

#include "output/plain_number.h"

namespace {

TEST(PlainNumber, WholeNumbers) {
  EXPECT_EQ(PlainNumberText(int16_t{13}), " 13 ");
  EXPECT_EQ(PlainNumberText(int16_t{-5}), "-5 ");
  EXPECT_EQ(PlainNumberText(int16_t{0}), " 0 ");
  EXPECT_EQ(PlainNumberText(int16_t{32767}), " 32767 ");
  EXPECT_EQ(PlainNumberText(int16_t{-32768}), "-32768 ");
}

struct PlainCase {
  double value;
  const char* text;
};

const PlainCase kPlain[] = {
    // The table of the plain form.
    {2.5, " 2.5 "},
    {-0.25, "-.25 "},
    {100.0, " 100 "},
    {0.0, " 0 "},
    {1.0 / 3.0, " .3333333333333333 "},
    {2.0 / 3.0, " .6666666666666666 "},
    {1e20, " 1D+20 "},
    {1.5e-17, " 1.5D-17 "},
    // Negative zero has no sign; the decimal form, not the stored value.
    {-0.0, " 0 "},
    {2.345, " 2.345 "},
    {-123.75, "-123.75 "},
    // 16 digits on either side still fixed, 17 not.
    {9999999999999998.0, " 9999999999999998 "},
    {1e15, " 1000000000000000 "},
    {1e16, " 1D+16 "},
    {1e-16, " .0000000000000001 "},
    {1.5e-16, " 1.5D-16 "},
    {-1.25e-5, "-.0000125 "},
    {1e-7, " .0000001 "},   // stored below 1e-7, rounded up to it
    {0.000012345678901234567, " 1.234567890123457D-05 "},
    {123456789012345678.0, " 1.234567890123457D+17 "},
    {-1e24, "-1D+24 "},
    // Ties go up; three exponent digits from 100 on.
    {1000000000000000.5, " 1000000000000001 "},
    {0x1p-24, " 5.960464477539063D-08 "},
    {1e-300, " 1D-300 "},
    {1e300, " 1D+300 "},
    {-1.7976931348623157e308, "-1.797693134862316D+308 "},
    {4.9406564584124654e-324, " 4.940656458412465D-324 "},
    // Not finite: bounded and clearly not a number.
    {INFINITY, " INF "},
    {-INFINITY, "-INF "},
    {NAN, " NAN "},
};

TEST(PlainNumber, Doubles) {
  for (const PlainCase& c : kPlain) EXPECT_EQ(PlainNumberText(c.value), c.text) << c.value;
}

}  // namespace
