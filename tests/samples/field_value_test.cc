// The numeric value of field texts: the longest leading decimal number.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "samples/sample_record.h"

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
  };
  for (const auto& c : cases) EXPECT_EQ(FieldValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(FieldValue, BeyondTheRangeOfADoubleIsTheLargestDouble) {
  EXPECT_EQ(FieldValue("1E999"), DBL_MAX);
  EXPECT_EQ(FieldValue("-1D400"), -DBL_MAX);
  EXPECT_EQ(FieldValue(std::string(400, '9')), DBL_MAX);
}
