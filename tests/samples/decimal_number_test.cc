// The decimal number's grammar as its two readers take it: a field reads the
// longest leading number, an answer must be one number whole.
#include "samples/decimal_number.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

namespace {

TEST(DecimalNumber, WhereTheNumberEndsAndWhetherItIsTheWholeText) {
  const struct {
    const char* text;
    std::size_t end;  // of the longest leading number, 0 for none
    bool whole;       // the whole text is one number
  } cases[] = {
      {"", 0, false},        {"7", 1, true},         {"-70.1", 5, true},    {"+.5", 3, true},
      {"5.", 2, true},       {".5", 2, true},        {".", 0, false},       {"-", 0, false},
      {"+.", 0, false},      {"-.", 0, false},       {"1.5E3", 5, true},    {"1.5e-2", 6, true},
      {"2D2", 3, true},      {"2d+2", 4, true},      {"5.e3", 4, true},     {".e3", 0, false},
      // An exponent letter without digits: the number before it, which is not the whole text.
      {"1e", 1, false},      {"2E+", 1, false},      {"2D-", 1, false},     {"2Dx", 1, false},
      {"1.2.3", 3, false},   {"12$", 2, false},      {"12 5", 2, false},    {" 5", 0, false},
      {"0x1A", 1, false},    {"inf", 0, false},      {"nan", 0, false},     {"\"12\"", 0, false},
      {"1e5e5", 3, false},   {"--5", 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecimalNumberEnd(c.text, 0), c.end) << '"' << c.text << '"';
    EXPECT_EQ(IsDecimalNumber(c.text), c.whole) << '"' << c.text << '"';
  }
  // A number found where the scan starts, past the text before it.
  EXPECT_EQ(DecimalNumberEnd("ab-3.5cd", 2), 6u);
  EXPECT_EQ(DecimalNumberEnd("ab-3.5cd", 1), 1u);
}

TEST(DecimalNumber, ValueWithEveryExponentLetter) {
  EXPECT_EQ(DecimalNumberValue("2D2"), 200);
  EXPECT_EQ(DecimalNumberValue("2d-2"), 0.02);
  EXPECT_EQ(DecimalNumberValue("2e2"), 200);
  EXPECT_EQ(DecimalNumberValue("-1.5E1"), -15);
  EXPECT_TRUE(std::isinf(DecimalNumberValue("1D999")));
  EXPECT_EQ(DecimalNumberValue("1d-999"), 0);
}

}  // namespace
