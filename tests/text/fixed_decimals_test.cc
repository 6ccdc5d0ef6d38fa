// Fixed decimals and significant digits held against printf character for
// character over millions of values (random doubles of every magnitude, the
// neighbours of each power of ten, exact binary ties, values stored a hair
// off a tie, negatives that round to zero, whole numbers past 2^53 and the
// denormals), at every count of decimals; and the cases that printf does not
// decide: the negative zero, NaN and the infinities.
#include "text/fixed_decimals.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int Scale = 10;  // the instrumented build is many times slower
#else
constexpr int Scale = 1;
#endif

// The decimals that every value is checked at; the longer ones get fewer.
constexpr int UsualDecimals = 6;

// printf's text with its sign dropped where it reads as a negative zero.
std::string ByPrintf(const char* format, double value, int count) {
  char text[400];
  const int length = std::snprintf(text, sizeof text, format, count, value);
  std::string printed(text, static_cast<std::size_t>(length));
  if (printed.size() > 1 && printed[0] == '-' && printed.find_first_not_of("0.", 1) == std::string::npos)
    printed.erase(0, 1);
  return printed;
}

// The value's fixed text at `decimals` against printf's; false (and a
// failure) where they differ.
bool SameFixed(double value, int decimals) {
  static std::string text;
  text.clear();
  AppendFixed(text, value, decimals);
  const std::string expected = ByPrintf("%.*f", value, decimals);
  if (text == expected) return true;
  ADD_FAILURE() << "value " << std::hexfloat << value << std::defaultfloat << " (" << value << ") at " << decimals
                << " decimals: \"" << text << "\" instead of \"" << expected << "\"";
  return false;
}

// At 0 to 6 decimals, and at one of the longer counts in turn.
bool SameFixedAtEveryCount(double value) {
  static int turn = 0;
  for (int decimals = 0; decimals <= UsualDecimals; ++decimals)
    if (!SameFixed(value, decimals)) return false;
  turn = turn % (MostFixedDecimals - UsualDecimals) + 1;
  return SameFixed(value, UsualDecimals + turn);
}

// The value and its negative.
bool SameFixedBothSigns(double value) { return SameFixedAtEveryCount(value) && SameFixedAtEveryCount(-value); }

TEST(FixedDecimals, LiteralCases) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      // Exact ties go to the even digit; a value stored above a tie goes up.
      {0.125, 2, "0.12"},
      {0.375, 2, "0.38"},
      {2.5, 0, "2"},
      {3.5, 0, "4"},
      {0.5, 0, "0"},
      {1.5, 0, "2"},
      {-1.5, 0, "-2"},
      {12.345, 2, "12.35"},  // stored as 12.3450000000000006395...
      {1.005, 2, "1.00"},    // stored as 1.00499999999999989342...
      // A negative zero, and negatives that round to zero, have no sign.
      {-0.0, 0, "0"},
      {-0.0, 4, "0.0000"},
      {-0.5, 0, "0"},
      {-0.00004999, 4, "0.0000"},
      {-0.00005001, 4, "-0.0001"},
      {-1e-300, 6, "0.000000"},
      {-DBL_TRUE_MIN, 17, "0.00000000000000000"},
      // Where the whole-number route ends and the library's begins.
      {9007199254740993.0, 0, "9007199254740992"},
      {18446744073709549568.0, 0, "18446744073709549568"},
      {18446744073709551616.0, 0, "18446744073709551616"},
      {1844674407370955.0, 4, "1844674407370955.0000"},
      {1e20, 4, "100000000000000000000.0000"},
      {-123.456, 6, "-123.456000"},
      {0.1, 17, "0.10000000000000001"},
  };
  for (const auto& c : cases) EXPECT_EQ(FixedText(c.value, c.decimals), c.text) << c.value << " at " << c.decimals;
  // The widest finite numbers: 309 digits before the point.
  EXPECT_EQ(FixedText(DBL_MAX, 0).size(), 309u);
  EXPECT_EQ(FixedText(-DBL_MAX, 4).size(), 1u + 309 + 5);
}

TEST(FixedDecimals, NotFiniteValues) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {NAN, "nan"},
      {-NAN, "nan"},
      {INFINITY, "inf"},
      {-INFINITY, "-inf"},
  };
  for (const auto& c : cases) {
    for (const int count : {0, 4, MostFixedDecimals}) {
      EXPECT_EQ(FixedText(c.value, count), c.text) << count;
      EXPECT_EQ(GeneralText(c.value, count), c.text) << count;
    }
  }
}

// The text is appended to what the string holds; a count outside the range
// is taken as the nearer end.
TEST(FixedDecimals, AppendsAndTakesCountsInRange) {
  std::string text = "x=";
  AppendFixed(text, 2.25, 1);
  text += ',';
  AppendGeneral(text, 2.25, 2);
  EXPECT_EQ(text, "x=2.2,2.2");
  EXPECT_EQ(FixedText(1.0 / 3, -2), "0");
  EXPECT_EQ(FixedText(1.0 / 3, 40), FixedText(1.0 / 3, MostFixedDecimals));
  EXPECT_EQ(GeneralText(1.0 / 3, 0), "0.3");
  EXPECT_EQ(GeneralText(1.0 / 3, 40), GeneralText(1.0 / 3, MostSignificantDigits));
}

// Written into a buffer of exactly its room, the widest texts fit, and the
// end returned lets the next number follow.
TEST(FixedDecimals, WrittenIntoItsRoom) {
  for (const double value : {-DBL_MAX, DBL_MAX, -0x1p64, -1e20, -DBL_TRUE_MIN, -0.0, -HUGE_VAL, double(NAN)}) {
    for (const int decimals : {0, 4, MostFixedDecimals}) {
      std::vector<char> room(MostNumberCharacters);  // on the heap, so that the sanitizer sees past its end
      char* const end = WriteFixed(room.data(), value, decimals);
      EXPECT_EQ(std::string(room.data(), end), FixedText(value, decimals)) << value << " at " << decimals;
    }
  }
  char line[2 * MostNumberCharacters];
  char* at = WriteFixed(line, 2.5, 1);
  *at++ = ',';
  at = WriteFixed(at, -0.125, 2);
  EXPECT_EQ(std::string(line, at), "2.5,-0.12");
}

TEST(FixedDecimals, AgreesWithPrintfOnRandomDoubles) {
  std::mt19937_64 random(41);
  std::uniform_real_distribution<double> decade(-25.0, 25.0);
  for (int n = 0; n < 1000000 / Scale; ++n) {
    const std::uint64_t bits = random();
    double value = std::bit_cast<double>(bits);
    // Mostly magnitudes from 1e-25 to 1e25, where the decimals are decided;
    // now and then any bit pattern, from the denormals to the largest.
    if (n % 64 != 0 || !std::isfinite(value)) value = ((bits & 1) ? -1 : 1) * std::pow(10.0, decade(random));
    ASSERT_TRUE(SameFixedAtEveryCount(value));
  }
}

TEST(FixedDecimals, AgreesWithPrintfNearEveryPowerOfTen) {
  for (int exponent = -22; exponent <= 22; ++exponent) {
    const double power = std::pow(10.0, exponent);
    double above = power, below = power;
    for (int step = 0; step < 200 / Scale; ++step) {
      ASSERT_TRUE(SameFixedBothSigns(above));
      ASSERT_TRUE(SameFixedBothSigns(below));
      above = std::nextafter(above, INFINITY);
      below = std::nextafter(below, 0.0);
    }
  }
}

// k / 2^(d + 1) with k odd is an exact tie at d decimals: k/8 at two,
// k/1024 at nine; the large ones put the tie after a long whole part.
TEST(FixedDecimals, AgreesWithPrintfOnExactBinaryTies) {
  for (const double unit : {8.0, 16.0, 1024.0, 1048576.0}) {
    for (int k = 0; k < 50000 / Scale; ++k) ASSERT_TRUE(SameFixedBothSigns(k / unit));
  }
  std::mt19937_64 random(43);
  for (int n = 0; n < 100000 / Scale; ++n) {
    const int bits = 1 + static_cast<int>(random() % 52);
    const double odd = static_cast<double>((random() >> (64 - bits)) | 1);
    const int decimals = static_cast<int>(random() % (UsualDecimals + 1));
    ASSERT_TRUE(SameFixedBothSigns(odd / std::exp2(decimals + 1)));
  }
}

// Decimal values as a record's arithmetic leaves them, each stored a hair
// above or below the decimal it was meant to be, and its neighbours.
TEST(FixedDecimals, AgreesWithPrintfOnDecimalValues) {
  for (const double divisor : {100.0, 1000.0, 100000.0}) {
    for (int k = -50000 / Scale; k < 250000 / Scale; ++k) {
      const double value = k / divisor;
      ASSERT_TRUE(SameFixedAtEveryCount(value));
      ASSERT_TRUE(SameFixed(std::nextafter(value, INFINITY), 2 + k % 3));
      ASSERT_TRUE(SameFixed(std::nextafter(value, -INFINITY), 2 + k % 3));
    }
  }
}

// Negatives below half of the last decimal, at that half and just above it.
TEST(FixedDecimals, AgreesWithPrintfOnNegativesNearZero) {
  std::mt19937_64 random(47);
  std::uniform_real_distribution<double> fraction(0.0, 1.0);
  for (int decimals = 0; decimals <= MostFixedDecimals; ++decimals) {
    const double half = 0.5 / std::pow(10.0, decimals);
    for (const double edge : {half, std::nextafter(half, 0.0), std::nextafter(half, 1.0), 2 * half})
      ASSERT_TRUE(SameFixed(-edge, decimals));
    for (int n = 0; n < 20000 / Scale; ++n) ASSERT_TRUE(SameFixed(-2 * half * fraction(random), decimals));
  }
}

// Whole numbers around 2^53, where a double stops holding every whole
// number, and beyond, around 2^64 / 10^d where the decimals no longer fit
// 64 bits, to the largest double; and the denormals.
TEST(FixedDecimals, AgreesWithPrintfOnLargeAndDenormalValues) {
  for (int power = 50; power <= 1023; ++power) {
    const double start = std::exp2(power);
    double above = start, below = start;
    for (int step = 0; step < (power < 70 ? 2000 : 10) / Scale; ++step) {
      ASSERT_TRUE(SameFixedBothSigns(above));
      ASSERT_TRUE(SameFixedBothSigns(below));
      above = std::nextafter(above, INFINITY);
      below = std::nextafter(below, 0.0);
    }
  }
  for (int decimals = 0; decimals <= MostFixedDecimals; ++decimals) {
    const double edge = std::exp2(64) / std::pow(10.0, decimals);
    double above = edge, below = edge;
    for (int step = 0; step < 2000 / Scale; ++step) {
      ASSERT_TRUE(SameFixed(above, decimals) && SameFixed(-below, decimals));
      above = std::nextafter(above, INFINITY);
      below = std::nextafter(below, 0.0);
    }
  }
  ASSERT_TRUE(SameFixedBothSigns(DBL_MAX));
  std::mt19937_64 random(53);
  for (int n = 0; n < 20000 / Scale; ++n) {
    const double denormal = std::bit_cast<double>(random() & ((std::uint64_t{1} << 52) - 1));
    ASSERT_TRUE(SameFixedBothSigns(denormal));
  }
  ASSERT_TRUE(SameFixedBothSigns(DBL_MIN) && SameFixedBothSigns(DBL_TRUE_MIN));
}

TEST(GeneralDigits, AgreesWithPrintf) {
  std::mt19937_64 random(59);
  std::uniform_real_distribution<double> decade(-30.0, 30.0);
  std::string text;
  for (int n = 0; n < 300000 / Scale; ++n) {
    const std::uint64_t bits = random();
    double value = std::bit_cast<double>(bits);
    if (n % 8 != 0 || !std::isfinite(value)) value = ((bits & 1) ? -1 : 1) * std::pow(10.0, decade(random));
    // Now and then a whole number or a decimal value, which %g writes short.
    if (n % 8 == 3) value = static_cast<double>(static_cast<std::int64_t>(value));
    if (n % 8 == 5) value = static_cast<double>(static_cast<std::int64_t>(bits % 2000000) - 1000000) / 1000;
    for (int significant = 0; significant <= MostSignificantDigits; ++significant) {
      text.clear();
      AppendGeneral(text, value, significant);
      ASSERT_EQ(text, ByPrintf("%.*g", value, significant))
          << std::hexfloat << value << std::defaultfloat << " at " << significant;
    }
  }
  EXPECT_EQ(GeneralText(-0.0, 6), "0");
  EXPECT_EQ(GeneralText(-1e-300, 6), "-1e-300");
  EXPECT_EQ(GeneralText(0.0001, 6), "0.0001");
  EXPECT_EQ(GeneralText(123456789, 6), "1.23457e+08");
}
}  // namespace
