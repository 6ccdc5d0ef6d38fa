// The decimal form of a double. The 17 leading digits of the exact binary
// value are found with std::to_chars, which is exact at every precision but
// rounds to nearest; the few cases where that rounding could hide the true
// 17th digit are settled by asking for more digits.
#include "output/decimal_form.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Enough for the exact expansion of any double (at most 767 significant
// digits), so the digits at this precision are not rounded at all.
constexpr int ExactPrecision = 800;

struct Scientific {
  const char* digits;  // first digit; digits[1] is the point
  int exponent;        // of the first digit
};

// |value| in scientific notation with precision + 1 significant digits.
Scientific ScientificOf(double magnitude, int precision, char* buffer, std::size_t size) {
  std::to_chars_result result =
      std::to_chars(buffer, buffer + size, magnitude, std::chars_format::scientific, precision);
  *result.ptr = '\0';
  const char* e = result.ptr;
  while (*e != 'e') --e;
  return {buffer, std::atoi(e + 1)};
}

// The digit of significance k (1 = first) of a scientific text.
char DigitAt(const Scientific& s, int k) { return k == 1 ? s.digits[0] : s.digits[k]; }

bool AllZero(const Scientific& s, int from, int to) {
  for (int k = from; k <= to; ++k)
    if (DigitAt(s, k) != '0') return false;
  return true;
}

// Fills the 17 leading digits of the exact expansion of magnitude > 0
// (truncated) and returns the exponent of the first.
int ExactLeadingDigits(double magnitude, char (&leading)[17]) {
  char buffer[ExactPrecision + 16];
  Scientific s = ScientificOf(magnitude, 16, buffer, sizeof buffer);
  // Rounded to 17 digits, a 17th digit other than 5 decides the 16-digit
  // rounding the same way the exact value does; 5 may stand for a 4 and 9s.
  if (DigitAt(s, 17) == '5') {
    s = ScientificOf(magnitude, 40, buffer, sizeof buffer);
    // Unless digits 18 to 41 are all zero, the rounding to 41 digits did not
    // reach digit 17; otherwise take the exact expansion.
    if (AllZero(s, 18, 41)) s = ScientificOf(magnitude, ExactPrecision, buffer, sizeof buffer);
  }
  for (int k = 1; k <= 17; ++k) leading[k - 1] = DigitAt(s, k);
  return s.exponent;
}

void StripTrailingZeros(DecimalDigits& form) {
  while (form.count > 1 && form.digit[form.count - 1] == '0') {
    --form.count;
    ++form.exponent;
  }
}

// Whole values below 10^16 have at most 16 digits and are taken exactly.
void WholeDigits(std::int64_t whole, DecimalDigits& form) {
  char reversed[17];
  int count = 0;
  while (whole > 0) {
    reversed[count++] = static_cast<char>('0' + whole % 10);
    whole /= 10;
  }
  form.count = count;
  form.exponent = 0;
  for (int k = 0; k < count; ++k) form.digit[k] = reversed[count - 1 - k];
  StripTrailingZeros(form);
}

}  // namespace

DecimalDigits DecimalDigitsOf(double value) {
  DecimalDigits form;
  if (std::isnan(value) || std::isinf(value)) {
    form.notFinite = true;
    form.negative = value < 0.0;  // false for a NaN
    form.count = 0;
    return form;
  }
  if (value == 0.0) return form;
  form.negative = value < 0.0;
  double magnitude = std::fabs(value);
  if (magnitude < 1e16 && magnitude == std::trunc(magnitude)) {
    WholeDigits(static_cast<std::int64_t>(magnitude), form);
    return form;
  }
  char leading[17];
  int firstExponent = ExactLeadingDigits(magnitude, leading);
  for (int k = 0; k < 16; ++k) form.digit[k] = leading[k];
  if (leading[16] >= '5') {
    int k = 15;
    while (k >= 0 && form.digit[k] == '9') form.digit[k--] = '0';
    if (k >= 0) {
      ++form.digit[k];
    } else {  // 9999999999999999|5 becomes 1000000000000000 one place up
      form.digit[0] = '1';
      ++firstExponent;
    }
  }
  form.count = 16;
  form.exponent = firstExponent - 15;
  StripTrailingZeros(form);
  return form;
}

DecimalForm DecimalFormOf(double value) {
  DecimalDigits digits = DecimalDigitsOf(value);
  DecimalForm form;
  form.negative = digits.negative;
  form.exponent = digits.exponent;
  if (digits.notFinite)
    form.digits = std::isnan(value) ? "NAN" : "INF";
  else
    form.digits.assign(digits.digit, digits.count);
  return form;
}
