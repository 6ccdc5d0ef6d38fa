// One record of the sample file: 68 text fields, indexed from 1.
#pragma once
#include <string>

constexpr int SampleFieldCount = 68;

struct SampleRecord {
  std::string field[SampleFieldCount + 1];  // field[1] .. field[68]; [0] unused
};

// The numeric value of a field text: leading blanks skipped, the longest
// leading decimal number taken (sign, digits, point, exponent); 0 if none.
double FieldValue(const std::string& text);
