// The decimal form of a double, from which every formatting of a double
// starts: the exact binary value taken to 16 significant digits, a 17th digit
// of 5 or more rounding up (exact ties too), trailing zeros dropped.
#pragma once
#include <string>

struct DecimalForm {
  bool negative = false;
  std::string digits;  // significant digits without trailing zeros; "0" for zero
  int exponent = 0;    // value = 0.digits x 10^exponent (zero has exponent 0... see decimal_form.cc)
};

DecimalForm DecimalFormOf(double value);
