// The numeric value of field texts: the longest leading decimal number.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>

#include "samples/sample_record.h"

namespace {
// The value strtod gives a field's number (with "D" for "E" and the largest
// double for one beyond the range): what FieldValue must give to the bit.
double StrtodValue(const std::string& text) {
  std::string standard = text;
  for (char& c : standard) {
    if (c == 'D' || c == 'd') c = 'E';
  }
  const double value = std::strtod(standard.c_str(), nullptr);
  if (std::isinf(value)) return value < 0 ? -DBL_MAX : DBL_MAX;
  return value;
}
}  // namespace

TEST(FieldValue, LongestLeadingDecimalNumber) {
  const struct {
    std::string text;
    double value;
  } cases[] = {
      {"99.7", 99.7},
      {"  63.4", 63.4},
      {"-70.1", -70.1},
      {"+5", 5},
      {"11", 11},
      {"0", 0},
      {"", 0},
      {"   ", 0},
      {"SILTY SAND", 0},
      {".5", 0.5},
      {"-.25", -0.25},
      {"5.", 5},
      {".", 0},
      {"-", 0},
      {"+.", 0},
      {"1.5E3", 1500},
      {"1.5e-2", 0.015},
      {"2D2", 200},
      {"2d+2", 200},
      {"2E", 2},       // an exponent letter without digits is not part of the number
      {"2E+", 2},
      {"2Dx", 2},
      {"1.2.3", 1.2},
      {"12$", 12},
      {"12 5", 12},    // a blank ends the number
      {"3.8abc", 3.8},
      {"\"12\"", 0},   // a quoted number is text
      {"0x1A", 0},     // no hexadecimal
      {"inf", 0},
      {"nan", 0},
      {"-infinity", 0},
      {"\t5", 0},      // only blanks are skipped
      {"1e-400", 0},
      {"000123.4500", 123.45},
      {"0.1", 0.1},
      {"123456789012345", 123456789012345.0},  // 15 digits: the one-pass route
      {"1234567890123456", 1234567890123456.0},
      {"0.00000000000001", 1e-14},
      {"-0.000000000000001", -1e-15},
  };
  for (const auto& c : cases) EXPECT_EQ(FieldValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(FieldValue, BeyondTheRangeOfADoubleIsTheLargestDouble) {
  EXPECT_EQ(FieldValue("1E999"), DBL_MAX);
  EXPECT_EQ(FieldValue("-1D400"), -DBL_MAX);
  EXPECT_EQ(FieldValue(std::string(400, '9')), DBL_MAX);
}

// The short numbers of a record take a shortcut past strtod; every number
// must still get strtod's value to the last bit, the negative zero too.
TEST(FieldValue, AgreesWithStrtodOnMillionsOfNumbers) {
#if defined(__SANITIZE_ADDRESS__)
  constexpr int Count = 200000;  // the instrumented build is many times slower
#else
  constexpr int Count = 2000000;
#endif
  std::mt19937_64 random(7);
  const char* const exponentLetters = "EeDd";
  for (int n = 0; n < Count; ++n) {
    std::string text;
    const std::uint64_t bits = random();
    if (bits & 1) text += (bits & 2) ? '-' : '+';
    // 0 to 20 digits with the point anywhere among them (or none), leading
    // zeros now and then: around the 15 digits the shortcut takes.
    const int digits = static_cast<int>(random() % 21);
    const int point = static_cast<int>(random() % (digits + 2)) - 1;
    const int leadingZeros = (bits & 4) ? static_cast<int>(random() % 4) : 0;
    for (int k = 0; k < leadingZeros; ++k) text += '0';
    for (int k = 0; k < digits; ++k) {
      if (k == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    if (point == digits) text += '.';
    if (text.find_first_of("0123456789") == std::string::npos) text += '7';
    // An exponent of up to 3 digits, around the 22 powers of ten held exactly.
    if (bits & 8) {
      text += exponentLetters[random() % 4];
      if (bits & 16) text += (bits & 32) ? '-' : '+';
      text += std::to_string(random() % ((bits & 64) ? 40 : 400));
    }
    const double expected = StrtodValue(text);
    const double value = FieldValue(text);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected)) << text;
  }
}

// The texts of a record's fields as they come: blanks before the number,
// numbers of every length around the 15 digits of the one-pass route, and
// what may follow a number in a field (an end marker, a blank, exponent
// letters with and without digits, a second point, text). Each must get
// strtod's value of its number to the last bit.
TEST(FieldValue, FieldTextsAgreeWithStrtod) {
#if defined(__SANITIZE_ADDRESS__)
  constexpr int Count = 100000;
#else
  constexpr int Count = 1000000;
#endif
  const char* const blanks[] = {"", "", "", " ", "  "};
  const char* const signs[] = {"", "", "-", "+"};
  const char* const tails[] = {"", "", "", "$", " 5", "E", "e+", "D-", "E2", "e-7", "D+3", "d12", "E400", "d-400",
                               "a", ".", "..5", "-", "+1", "\"", "SAND"};
  std::mt19937_64 random(11);
  for (int n = 0; n < Count; ++n) {
    std::string text = blanks[random() % std::size(blanks)];
    text += signs[random() % std::size(signs)];
    // 0 to 18 digits, the point before, among or after them or missing;
    // short numbers most often, as in a record.
    const int digits = static_cast<int>(random() % 4 == 0 ? random() % 19 : random() % 6);
    const int point = static_cast<int>(random() % (digits + 2)) - 1;
    for (int k = 0; k < digits; ++k) {
      if (k == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    if (point == digits) text += '.';
    text += tails[random() % std::size(tails)];
    const double expected = StrtodValue(text);
    const double value = FieldValue(text);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected)) << '"' << text << '"';
  }
}
