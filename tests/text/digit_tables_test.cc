// The shared digit tables held against the plain routes: the digit writers
// and counts against std::to_string, the powers of ten against strtod, and
// the exponent digits at the widths they change.
#include "text/digit_tables.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

// Every number below a million, and each power of ten, one below and one
// above it, up to the largest of 32 bits.
std::vector<std::uint32_t> NumbersToWrite() {
  std::vector<std::uint32_t> numbers;
  for (std::uint32_t n = 0; n < 1000000; ++n) numbers.push_back(n);
  for (std::uint64_t power = 1000000; power <= std::numeric_limits<std::uint32_t>::max(); power *= 10) {
    for (std::uint64_t n : {power - 1, power, power + 1}) numbers.push_back(static_cast<std::uint32_t>(n));
  }
  numbers.push_back(std::numeric_limits<std::uint32_t>::max());
  return numbers;
}

TEST(DigitTables, AllDigitsAreWrittenJustBeforeTheEnd) {
  for (const std::uint32_t number : NumbersToWrite()) {
    std::string buffer(14, '*');
    char* const end = buffer.data() + 12;
    char* const first = WriteAllDigitsBefore(end, number);
    const std::string digits = std::to_string(number);
    // The digits, and nothing touched before the first of them or at the end.
    ASSERT_EQ(buffer, std::string(12 - digits.size(), '*') + digits + "**") << number;
    ASSERT_EQ(first, end - digits.size()) << number;
  }
}

TEST(DigitTables, DigitCountAtEveryPowerOfTen) {
  EXPECT_EQ(DigitCount(0), 0);
  std::vector<std::uint64_t> numbers = {1, 9, std::numeric_limits<std::uint64_t>::max()};
  for (std::uint64_t power = 10;; power *= 10) {
    numbers.insert(numbers.end(), {power - 1, power, power + 1});
    if (power == 10000000000000000000ULL) break;  // the largest of 64 bits
  }
  for (const std::uint64_t number : numbers)
    EXPECT_EQ(DigitCount(number), static_cast<int>(std::to_string(number).size())) << number;
}

TEST(DigitTables, PowersOfTenAreExact) {
  for (std::size_t k = 0; k < PowerOfTen.size(); ++k)
    EXPECT_EQ(std::to_string(PowerOfTen[k]), "1" + std::string(k, '0')) << k;
  for (std::size_t k = 0; k < ExactPowersOfTen.size(); ++k) {
    const double expected = std::strtod(("1e" + std::to_string(k)).c_str(), nullptr);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(ExactPowersOfTen[k]), std::bit_cast<std::uint64_t>(expected)) << k;
  }
}

TEST(DigitTables, ExponentDigits) {
  const struct {
    int exponent;
    const char* text;
  } cases[] = {
      {0, "+00"}, {5, "+05"}, {-5, "-05"}, {10, "+10"}, {99, "+99"},
      {-99, "-99"}, {100, "+100"}, {308, "+308"}, {-324, "-324"},
  };
  for (const auto& c : cases) {
    std::string out = "D";
    AppendExponentDigits(out, c.exponent);
    EXPECT_EQ(out, std::string("D") + c.text) << c.exponent;
  }
}

}  // namespace
