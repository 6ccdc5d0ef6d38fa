// The decimal form of a double. The 17 leading digits of the exact binary
// value come from 128-bit integer arithmetic for the usual magnitudes, and
// otherwise from std::to_chars, which is exact at every precision but rounds
// to nearest; where that rounding could hide the true 17th digit, more digits
// are asked for. The rounding at the 16th digit is then done on integers.
#include "output/decimal_form.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "text/digit_tables.h"

namespace {

// The 17 leading digits of a magnitude, truncated, as an integer from 10^16
// to 10^17 - 1, and the power of ten of the first of them.
struct LeadingDigits {
  std::uint64_t digits;
  int firstExponent;
};

// ---- Through std::to_chars, for every magnitude ----

// Enough for the exact expansion of any double (at most 767 significant
// digits), so the digits at this precision are not rounded at all.
constexpr int ExactPrecision = 800;

struct Scientific {
  const char* text;  // first digit, then the point, then the other digits
  int exponent;      // of the first digit
};

// magnitude in scientific notation with precision + 1 significant digits.
Scientific ScientificOf(double magnitude, int precision, char* buffer, std::size_t size) {
  std::to_chars_result result =
      std::to_chars(buffer, buffer + size, magnitude, std::chars_format::scientific, precision);
  const char* e = result.ptr;
  while (*--e != 'e') {
  }
  int exponent = 0;
  std::from_chars(e[1] == '+' ? e + 2 : e + 1, result.ptr, exponent);
  return {buffer, exponent};
}

// The digit of significance k (1 = first) of a scientific text.
char DigitAt(const Scientific& s, int k) { return k == 1 ? s.text[0] : s.text[k]; }

bool AllZero(const Scientific& s, int from, int to) {
  for (int k = from; k <= to; ++k)
    if (DigitAt(s, k) != '0') return false;
  return true;
}

LeadingDigits LeadingDigitsByText(double magnitude) {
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
  std::uint64_t digits = 0;
  for (int k = 1; k <= 17; ++k) digits = digits * 10 + static_cast<std::uint64_t>(DigitAt(s, k) - '0');
  return {digits, s.exponent};
}

// ---- By integers, for magnitudes from about 10^-6 to 10^17 ----

using Wide = unsigned __int128;
constexpr int LargestScale = 22;

constexpr auto WidePowersOfTen = PowersOfTenIn<Wide, LargestScale + 1>();

// magnitude (> 0, finite) x 10^s, with s from 0 to 22, fits 128 bits; false
// when the magnitude needs another scale.
bool LeadingDigitsByIntegers(double magnitude, LeadingDigits& leading) {
  std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
  int biased = static_cast<int>(bits >> 52);
  if (biased == 0) return false;  // subnormal
  std::uint64_t significand = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
  int binaryPower = biased - 1075;  // magnitude = significand x 2^binaryPower
  // floor(floor(log2 magnitude) x log10 2): floor(log10 magnitude) is this or one more.
  int estimate = ((binaryPower + 52) * 78913) >> 18;
  int scale = 16 - estimate;
  if (scale < 0 || scale > LargestScale) return false;
  Wide product = significand * WidePowersOfTen[scale];
  Wide whole = binaryPower <= 0 ? product >> -binaryPower : product << binaryPower;
  leading.digits = static_cast<std::uint64_t>(whole);  // below 10^18
  leading.firstExponent = estimate;
  if (leading.digits >= PowerOfTen[17]) {  // floor(floor(y) / 10) = floor(y / 10)
    leading.digits /= 10;
    ++leading.firstExponent;
  }
  return true;
}

// ---- The form ----

// Writes the last count digits of number, ending just before end.
void WriteDigits(std::uint32_t number, int count, char* end) {
  for (; count >= 2; count -= 2) {
    end = WritePairBefore(end, number % 100);
    number /= 100;
  }
  if (count == 1) *--end = static_cast<char>('0' + number % 10);
}

// Writes the count digits of number (count from 1 to 16) into form.digit, in
// two independent halves of 32 bits.
void WriteDigits(std::uint64_t number, int count, DecimalDigits& form) {
  form.count = count;
  if (count <= 8) {
    WriteDigits(static_cast<std::uint32_t>(number), count, form.digit + count);
    return;
  }
  WriteDigits(static_cast<std::uint32_t>(number % 100000000), 8, form.digit + count);
  WriteDigits(static_cast<std::uint32_t>(number / 100000000), count - 8, form.digit + count - 8);
}

// number (> 0) x 10^exponent with at most 16 digits, its trailing zeros dropped.
void SetForm(std::uint64_t number, int count, int exponent, DecimalDigits& form) {
  while (number % 10 == 0) {
    number /= 10;
    --count;
    ++exponent;
  }
  form.exponent = exponent;
  WriteDigits(number, count, form);
}

}  // namespace

DecimalSignificand DecimalSignificandOf(double value) {
  DecimalSignificand form;
  if (!std::isfinite(value)) {
    form.notFinite = true;
    form.negative = value < 0.0;  // false for a NaN
    return form;
  }
  if (value == 0.0) return form;
  form.negative = value < 0.0;
  double magnitude = std::fabs(value);
  // Whole values below 10^16 have at most 16 digits and are taken exactly
  // (the conversion to an integer drops the fraction, as trunc would).
  if (magnitude < 1e16) {
    const std::uint64_t whole = static_cast<std::uint64_t>(magnitude);
    if (static_cast<double>(whole) == magnitude) {
      form.significand = whole;
      return form;
    }
  }
  LeadingDigits leading;
  if (!LeadingDigitsByIntegers(magnitude, leading)) leading = LeadingDigitsByText(magnitude);
  // A 17th digit of 5 or more raises the 16th.
  std::uint64_t rounded = (leading.digits + 5) / 10;
  int exponent = leading.firstExponent - 15;
  if (rounded == PowerOfTen[16]) {  // 9999999999999999|5 becomes 1 one place up
    rounded = PowerOfTen[15];
    ++exponent;
  }
  form.significand = rounded;
  form.exponent = exponent;
  return form;
}

DecimalDigits DecimalDigitsOf(double value) {
  const DecimalSignificand whole = DecimalSignificandOf(value);
  DecimalDigits form;
  form.negative = whole.negative;
  if (whole.notFinite) {
    form.notFinite = true;
    form.count = 0;
    return form;
  }
  if (whole.significand == 0) return form;
  // A rounded significand has all 16 digits; only a whole value has fewer.
  const int count = whole.significand >= PowerOfTen[15] ? 16 : DigitCount(whole.significand);
  SetForm(whole.significand, count, whole.exponent, form);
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
