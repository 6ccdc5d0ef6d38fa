// The decimal form of a double, from which every formatting of a double
// starts: the exact binary value taken to 16 significant digits, a 17th digit
// of 5 or more rounding up (exact ties too), trailing zeros dropped.
#pragma once
#include <cstdint>
#include <string>

struct DecimalForm {
  bool negative = false;  // the value is below zero (-0.0 is not)
  std::string digits;     // significant digits without trailing zeros; "0" for zero,
                          // "INF" or "NAN" for a value that is not finite
  int exponent = 0;       // value = digits x 10^exponent (2.345 is 2345, -3); zero has 0
};

DecimalForm DecimalFormOf(double value);

// The same form without a string, for the formatting routines (no heap use).
// An infinity or a NaN sets notFinite (and count 0); zero is the digit "0".
struct DecimalDigits {
  bool negative = false;
  bool notFinite = false;
  int count = 1;       // digits used, 1 to 16
  int exponent = 0;    // value = digit[0..count) x 10^exponent
  char digit[17] = {'0'};
};

DecimalDigits DecimalDigitsOf(double value);

// The same form as one whole number, for arithmetic on it (the fast route of
// the picture fields): value = significand x 10^exponent, the significand
// below 10^16 and its trailing zeros not dropped; zero is 0.
struct DecimalSignificand {
  bool negative = false;
  bool notFinite = false;  // then significand and exponent are 0
  std::uint64_t significand = 0;
  int exponent = 0;
};

DecimalSignificand DecimalSignificandOf(double value);
