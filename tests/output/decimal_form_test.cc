// The decimal form of doubles: rounding at the 17th digit of the exact value,
// checked on chosen values and against the exact expansion printed by printf.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "output/decimal_form.h"

namespace {

struct FormCase {
  double value;
  bool negative;
  const char* digits;
  int exponent;
};

const FormCase kForms[] = {
    {2.345, false, "2345", -3},   // stored just below 2.345
    {1.005, false, "1005", -3},   // stored just below 1.005
    {2.0 / 3.0, false, "6666666666666666", -16},
    {1.0 / 3.0, false, "3333333333333333", -16},
    {0.0, false, "0", 0},
    {-0.0, false, "0", 0},
    {100.0, false, "1", 2},
    {-2.5, true, "25", -1},
    {0.125, false, "125", -3},
    // Exact ties at the 17th digit go up, where half-even would go down:
    // 1000000000000000.5 and 2^-24 = 5.9604644775390625e-8 are exact.
    {1000000000000000.5, false, "1000000000000001", 0},
    {1000000000000002.5, false, "1000000000000003", 0},
    {-1000000000000000.5, true, "1000000000000001", 0},
    {0x1p-24, false, "5960464477539063", -23},
    // 17th digit 4, then 9999280...: rounding to 17 digits shows a 5.
    {88.67312307112878, false, "8867312307112878", -14},
    {77.0335011480938, false, "770335011480938", -13},
    {7.653154956226771e-08, false, "7653154956226771", -23},  // outside the integer range
    // 16 nines and a 17th digit of 5 or more carry into a new first digit.
    {1e-7, false, "1", -7},
    {1e24, false, "1", 24},
    // Whole values up to 16 digits are exact, longer ones are rounded.
    {9999999999999998.0, false, "9999999999999998", 0},
    {123456789012345678.0, false, "1234567890123457", 2},
    {1.7976931348623157e308, false, "1797693134862316", 293},
    {4.9406564584124654e-324, false, "4940656458412465", -339},
};

TEST(DecimalForm, TableOfValues) {
  for (const FormCase& c : kForms) {
    DecimalForm form = DecimalFormOf(c.value);
    EXPECT_EQ(form.negative, c.negative) << c.value;
    EXPECT_EQ(form.digits, c.digits) << c.value;
    EXPECT_EQ(form.exponent, c.exponent) << c.value;
  }
}

TEST(DecimalForm, ValuesThatAreNotFinite) {
  EXPECT_EQ(DecimalFormOf(INFINITY).digits, "INF");
  EXPECT_TRUE(DecimalFormOf(-INFINITY).negative);
  EXPECT_EQ(DecimalFormOf(NAN).digits, "NAN");
}

// The second route: the exact expansion from printf (glibc prints every digit
// exactly), cut at 16 digits by its 17th.
DecimalForm ExpectedForm(double value) {
  DecimalForm form;
  if (value == 0.0) {
    form.digits = "0";
    return form;
  }
  form.negative = value < 0;
  static char text[1000];
  std::snprintf(text, sizeof text, "%.800e", std::fabs(value));
  std::string digits = std::string(1, text[0]) + std::string(text + 2, 16);
  int exponent = std::atoi(std::strchr(text, 'e') + 1);
  std::string kept = digits.substr(0, 16);
  if (digits[16] >= '5') {
    int k = 15;
    while (k >= 0 && kept[k] == '9') kept[k--] = '0';
    if (k >= 0) {
      ++kept[k];
    } else {
      kept = "1" + kept.substr(0, 15);
      ++exponent;
    }
  }
  int count = 16;
  while (count > 1 && kept[count - 1] == '0') --count;
  form.digits = kept.substr(0, count);
  form.exponent = exponent - (count - 1);
  return form;
}

void ExpectExactForm(double value) {
  DecimalForm expected = ExpectedForm(value);
  DecimalForm form = DecimalFormOf(value);
  ASSERT_EQ(form.digits, expected.digits) << value;
  ASSERT_EQ(form.exponent, expected.exponent) << value;
  ASSERT_EQ(form.negative, expected.negative) << value;
}

// Both sides of each power of ten, where the first digit's place changes.
TEST(DecimalForm, AgreesWithTheExactExpansionAtPowersOfTen) {
  for (int power = -310; power <= 308; ++power) {
    double ten = std::pow(10.0, power);
    ExpectExactForm(ten);
    ExpectExactForm(std::nextafter(ten, 0.0));
    ExpectExactForm(std::nextafter(ten, INFINITY));
  }
}

TEST(DecimalForm, AgreesWithTheExactExpansion) {
  std::mt19937_64 random(19);
  std::uniform_real_distribution<double> percent(0.0, 100.0);
  std::uniform_int_distribution<std::uint64_t> bits;
  std::uniform_real_distribution<double> decade(-9.0, 19.0);
  for (int n = 0; n < 250000; ++n) {
    double value;
    switch (n % 5) {
      case 0: value = percent(random); break;
      case 4: value = std::pow(10.0, decade(random)); break;
      case 1: value = std::round(percent(random) * 1000.0) / 1000.0; break;  // short decimals
      case 2: value = -percent(random) / 1e5; break;
      default: {
        std::uint64_t b = bits(random);
        std::memcpy(&value, &b, sizeof value);
        if (!std::isfinite(value)) continue;
      }
    }
    ExpectExactForm(value);
  }
}

}  // namespace
