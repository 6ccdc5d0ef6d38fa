// The numeric value of a field text: the longest leading decimal number, so
// that hexadecimal, "inf" or "nan" texts count as 0. The short numbers of a
// record take exact shortcuts; the rest go to strtod.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "text/digit_tables.h"
#include "samples/decimal_number.h"
#include "samples/sample_record.h"

namespace {
constexpr int MostShortDigits = 15;  // below 2^53: the digits are an exact double

// A number of at most 15 significant digits times a power of ten that a
// double holds exactly is one multiplication or division of two exact
// doubles, which IEEE arithmetic rounds correctly: the value strtod gives.
// False for any other number (text[start, end) is one that DecimalNumberEnd
// found).
bool ShortNumberValue(const std::string& text, std::size_t start, std::size_t end, double& value) {
  std::size_t at = start;
  const bool negative = text[at] == '-';
  if (text[at] == '+' || text[at] == '-') ++at;
  std::uint64_t digits = 0;
  int significant = 0;
  int exponent = 0;
  bool afterPoint = false;
  for (; at < end && (IsDecimalDigit(text[at]) || (text[at] == '.' && !afterPoint)); ++at) {
    if (text[at] == '.') {
      afterPoint = true;
      continue;
    }
    if (afterPoint) --exponent;
    if (digits == 0 && text[at] == '0') continue;  // a leading zero
    if (++significant > MostShortDigits) return false;
    digits = digits * 10 + static_cast<std::uint64_t>(text[at] - '0');
  }
  if (at < end) {  // the exponent letter, its sign and at least one digit
    ++at;
    const bool negativeExponent = text[at] == '-';
    if (text[at] == '+' || text[at] == '-') ++at;
    int written = 0;
    for (; at < end; ++at) {
      if (written > 1000) return false;
      written = written * 10 + (text[at] - '0');
    }
    exponent += negativeExponent ? -written : written;
  }
  if (digits == 0) {
    value = negative ? -0.0 : 0.0;
    return true;
  }
  if (exponent < -MostExactPowerOfTen || exponent > MostExactPowerOfTen) return false;
  double magnitude = static_cast<double>(digits);
  magnitude = exponent < 0 ? magnitude / ExactPowersOfTen[-exponent] : magnitude * ExactPowersOfTen[exponent];
  value = negative ? -magnitude : magnitude;
  return true;
}

// The value by the whole route: the number's end found first, then the short
// number's shortcut or strtod. Kept out of FieldValue so that the whole
// route does not cost the shortcut a stack frame.
[[gnu::noinline]] double WholeRouteValue(const std::string& text, const char* numberStart) {
  const std::size_t start = static_cast<std::size_t>(numberStart - text.data());
  const std::size_t end = DecimalNumberEnd(text, start);
  if (end == start) return 0;
  double shortValue;
  if (ShortNumberValue(text, start, end, shortValue)) return shortValue;
  const double value = DecimalNumberValue(std::string_view(text).substr(start, end - start));
  // A number beyond the range of a double is held as the largest double of its
  // sign: finite for every report, and its class sum is then not finite, so
  // the size table rejects the record.
  if (std::isinf(value)) return value < 0 ? -DBL_MAX : DBL_MAX;
  return value;
}

// The digit at `at`, or a number above 9 for any other byte.
unsigned DigitAt(const char* at) { return static_cast<unsigned char>(*at) - unsigned{'0'}; }
constexpr unsigned PointAsDigit = unsigned{'.'} - unsigned{'0'};  // what DigitAt gives for a point

}  // namespace

// The numbers of a record are mostly short and have no exponent ("99.7",
// "-5", "0"): read in one pass, they are the digits as a whole number over
// a power of ten, as in ShortNumberValue. Any other text goes the whole route.
// The scan stops at the latest on the text's closing null, which no number holds.
double FieldValue(const std::string& text) {
  const char* at = text.c_str();
  while (*at == ' ') ++at;
  const char* const start = at;
  if (*at == '-' || *at == '+') ++at;
  std::uint64_t digits = 0;  // only used when it has at most 15 digits
  const char* const integerStart = at;
  unsigned digit;
  for (; (digit = DigitAt(at)) <= 9; ++at) digits = digits * 10 + digit;
  std::ptrdiff_t written = at - integerStart;
  std::ptrdiff_t fractionDigits = 0;
  if (digit == PointAsDigit) {
    const char* const fractionStart = ++at;
    for (; (digit = DigitAt(at)) <= 9; ++at) digits = digits * 10 + digit;
    fractionDigits = at - fractionStart;
    written += fractionDigits;
  }
  // 1 to 15 digits in all: the whole number is below 2^53, an exact double.
  // (One unsigned comparison tells both ends.)
  if (static_cast<std::size_t>(written - 1) >= std::size_t{MostShortDigits} || IsExponentLetter(*at)) {
    if (written == 0) return 0;  // no digit: no number
    return WholeRouteValue(text, start);
  }
  const double magnitude = static_cast<double>(static_cast<std::int64_t>(digits)) / ExactPowersOfTen[fractionDigits];
  return *start == '-' ? -magnitude : magnitude;
}
