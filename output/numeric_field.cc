// The numeric fields of pictures: the value cut to the field's places from
// its decimal form, the "%" overflow forms, and a whole-number route for the
// usual values that gives the same bytes as the digit-by-digit one (the
// tests hold the two together on millions of values); the texts of the
// values printed last are kept for the values printed again.
#include "output/numeric_field.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "output/decimal_form.h"

namespace {

// Overflow beyond this many positions switches to the exponent form.
constexpr int MostOverflowPositions = 4;

bool IsZero(const DecimalDigits& form) { return form.count == 1 && form.digit[0] == '0'; }

void MakeZero(DecimalDigits& form) {
  form.count = 1;
  form.digit[0] = '0';
  form.exponent = 0;
}

// Keeps the first keep significant digits (keep may be 0 or below), a first
// dropped digit of 5 or more raising the last kept one, with carry.
void RoundToDigits(DecimalDigits& form, int keep) {
  if (IsZero(form) || keep >= form.count) return;
  if (keep < 0 || (keep == 0 && form.digit[0] < '5')) {
    MakeZero(form);
    return;
  }
  bool up = form.digit[keep] >= '5';
  form.exponent += form.count - keep;
  form.count = keep;
  if (up) {
    int k = keep - 1;
    while (k >= 0 && form.digit[k] == '9') form.digit[k--] = '0';
    if (k >= 0) {
      ++form.digit[k];
    } else {  // 99|5 becomes 1 at the place above
      form.exponent += keep;
      form.count = 1;
      form.digit[0] = '1';
    }
  }
  while (form.count > 1 && form.digit[form.count - 1] == '0') {
    --form.count;
    ++form.exponent;
  }
}

// Appends the digits standing for 10^high down to 10^low (high >= low - 1).
void AppendDigitsForPowers(std::string& out, const DecimalDigits& form, int high, int low) {
  int first = form.exponent + form.count - 1 - high;  // index into form.digit
  int last = form.exponent + form.count - 1 - low;
  if (first > last) return;
  if (first < 0) {
    int zeros = (last < 0 ? last : -1) - first + 1;
    out.append(zeros, '0');
    first += zeros;
  }
  if (first <= last && first < form.count) {
    int end = last < form.count ? last + 1 : form.count;
    out.append(form.digit + first, end - first);
    first = end;
  }
  if (first <= last) out.append(last - first + 1, '0');
}

int IntegerDigits(const DecimalDigits& form) {
  if (IsZero(form)) return 0;
  int before = form.count + form.exponent;
  return before > 0 ? before : 0;
}

void AppendCutValue(std::string& out, const DecimalDigits& cut, const NumericField& field) {
  AppendDigitsForPowers(out, cut, IntegerDigits(cut) - 1, 0);
  if (!field.hasPoint) return;
  out += '.';
  AppendDigitsForPowers(out, cut, -1, -field.decimalPlaces);
}

void AppendExponent(std::string& out, int exponent) {
  out += 'D';
  out += exponent < 0 ? '-' : '+';
  if (exponent < 0) exponent = -exponent;
  if (exponent >= 100) out += static_cast<char>('0' + exponent / 100);
  out += static_cast<char>('0' + exponent / 10 % 10);
  out += static_cast<char>('0' + exponent % 10);
}

// "%", the sign position, the mantissa with one integer digit fewer than the
// field has positions, and the exponent.
void AppendExponentOverflow(std::string& out, DecimalDigits form, const NumericField& field) {
  int mantissaIntegers = field.integerPositions - 1;
  int significant = mantissaIntegers + field.decimalPlaces;
  if (significant == 0) mantissaIntegers = significant = 1;
  RoundToDigits(form, significant);
  out += '%';
  out += form.negative ? '-' : ' ';
  for (int k = 0; k < mantissaIntegers; ++k) out += k < form.count ? form.digit[k] : '0';
  if (field.hasPoint) {
    out += '.';
    for (int k = mantissaIntegers; k < significant; ++k) out += k < form.count ? form.digit[k] : '0';
  }
  AppendExponent(out, form.count + form.exponent - mantissaIntegers);
}

}  // namespace

void AppendNumericFieldByDigits(std::string& out, double value, const NumericField& field) {
  DecimalDigits form = DecimalDigitsOf(value);
  if (form.notFinite) {
    out += '%';
    out += form.negative ? '-' : ' ';
    out += value != value ? "NAN" : "INF";
    return;
  }
  DecimalDigits cut = form;
  RoundToDigits(cut, cut.count + cut.exponent + field.decimalPlaces);
  int integers = IntegerDigits(cut);
  int needed = integers + (cut.negative ? 1 : 0);
  int positions = field.integerPositions;
  if (needed <= positions) {
    bool zeroBeforePoint = integers == 0 && needed < positions;
    out.append(positions - needed - (zeroBeforePoint ? 1 : 0), ' ');
    if (cut.negative) out += '-';
    if (zeroBeforePoint) out += '0';
    AppendCutValue(out, cut, field);
  } else if (needed - positions <= MostOverflowPositions) {
    out += '%';
    if (cut.negative) out += '-';
    AppendCutValue(out, cut, field);
  } else {
    AppendExponentOverflow(out, form, field);
  }
}

// ---- The whole-number route ----

// The steps of the route are forced inline (always_inline) into the making
// of a kept text: its parts then stay in registers, not in memory between
// calls, and a record makes some 75 texts this way.
namespace {

// Values below this, at up to this many places, are a whole number of
// units of the last place below 10^17.
constexpr double FastRouteLimit = 1e9;
constexpr int FastRoutePlaces = 8;

constexpr std::uint64_t PowerOfTen[] = {
    1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL, 100000000ULL,
    1000000000ULL, 10000000000ULL, 100000000000ULL, 1000000000000ULL, 10000000000000ULL,
    100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL, 100000000000000000ULL};

// number / 10^k for k from 0 to 17. Each divisor a constant, which the
// compiler turns into a multiplication: a division by a variable takes many
// times longer, and every number of a report takes two of these.
[[gnu::always_inline]] inline std::uint64_t DivideByPowerOfTen(std::uint64_t number, int k) {
  switch (k) {
    case 0: return number;
    case 1: return number / 10ULL;
    case 2: return number / 100ULL;
    case 3: return number / 1000ULL;
    case 4: return number / 10000ULL;
    case 5: return number / 100000ULL;
    case 6: return number / 1000000ULL;
    case 7: return number / 10000000ULL;
    case 8: return number / 100000000ULL;
    case 9: return number / 1000000000ULL;
    case 10: return number / 10000000000ULL;
    case 11: return number / 100000000000ULL;
    case 12: return number / 1000000000000ULL;
    case 13: return number / 10000000000000ULL;
    case 14: return number / 100000000000000ULL;
    case 15: return number / 1000000000000000ULL;
    case 16: return number / 10000000000000000ULL;
    default: return number / 100000000000000000ULL;
  }
}

// The decimal form cut to `places` decimals, in units of the last place: its
// first dropped digit of 5 or more raises the last kept one, as RoundToDigits
// does on the digits. The form is below 10^9 and places at most 8.
std::uint64_t CutToPlaces(const DecimalSignificand& form, int places) {
  const int shift = form.exponent + places;
  if (shift >= 0) return form.significand * PowerOfTen[shift];
  if (shift <= -17) return 0;  // the significand is below half of 10^17
  return DivideByPowerOfTen(form.significand + PowerOfTen[-shift] / 2, -shift);
}

// The same cut from the binary product value x 10^places, when that is
// safe: the product is within 2^-53 of the exact one and the decimal form
// within 5 x 10^-16 of the value, so unless the product lies closer than
// 2^-49 of itself to a half, the decimal form rounds to the same whole
// number as the product. False near a half (2.345 is one): the decimal
// form decides there. The magnitude is below 10^9 and places at most 8.
bool CutFromProduct(double magnitude, int places, std::uint64_t& cut) {
  static constexpr double ExactPowerOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
  constexpr double TwoTo51 = 0x1p51;
  constexpr double TwoTo52 = 0x1p52;
  const double product = magnitude * ExactPowerOfTen[places];
  if (!(product < TwoTo51)) return false;
  // Below 2^51, adding 2^52 leaves the nearest whole number in the low bits
  // (and subtracting it again gives it as a double): no conversions.
  const double shifted = product + TwoTo52;
  const double nearest = shifted - TwoTo52;
  const double offset = product - nearest;  // exact, at most a half
  if (0.5 - std::fabs(offset) <= product * 0x1p-49) return false;
  cut = std::bit_cast<std::uint64_t>(shifted) - std::bit_cast<std::uint64_t>(TwoTo52);
  return true;
}

// Writes the count last digits of number (zeros in front as needed), two at
// a time, ending just before end; returns the first one written.
inline char* WriteDigitsBefore(char* end, std::uint64_t number, int count) {
  static constexpr char Pairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  for (; count >= 2; count -= 2) {
    const unsigned pair = static_cast<unsigned>(number % 100);
    number /= 100;
    *--end = Pairs[2 * pair + 1];
    *--end = Pairs[2 * pair];
  }
  if (count == 1) *--end = static_cast<char>('0' + number % 10);
  return end;
}

// The digits of a whole number below 10^17; 0 has none.
int DigitCount(std::uint64_t number) {
  int count = 0;
  while (count < 17 && number >= PowerOfTen[count]) ++count;
  return count;
}

// A value's field by the whole-number route: the cut, its whole part, the
// characters they take.
struct WholeNumberField {
  bool negative = false;
  bool fits = false;         // within the positions, else the "%" form
  std::uint64_t cut = 0;     // in units of the last place
  std::uint64_t whole = 0;   // the cut's whole part
  int integers = 0;          // its digits, 0 when the cut is below 1
  std::size_t width = 0;     // the characters of the field's text
};

// False for a value the whole-number route does not take: not finite, too
// large, too many places, or an overflow to the exponent form.
[[gnu::always_inline]] inline bool TakeWholeNumberRoute(double value, const NumericField& field, WholeNumberField& parts) {
  if (!(value < FastRouteLimit && value > -FastRouteLimit) || field.decimalPlaces > FastRoutePlaces)
    return false;
  parts.negative = value < 0.0;  // -0.0 is not
  if (!CutFromProduct(std::fabs(value), field.decimalPlaces, parts.cut))
    parts.cut = CutToPlaces(DecimalSignificandOf(value), field.decimalPlaces);
  parts.whole = DivideByPowerOfTen(parts.cut, field.decimalPlaces);
  parts.integers = DigitCount(parts.whole);
  const int needed = parts.integers + (parts.negative ? 1 : 0);
  const int positions = field.integerPositions;
  if (needed - positions > MostOverflowPositions) return false;  // the exponent form
  parts.fits = needed <= positions;
  const std::size_t afterPoint = field.hasPoint ? 1 + static_cast<std::size_t>(field.decimalPlaces) : 0;
  parts.width = static_cast<std::size_t>(parts.fits ? positions : 1 + needed) + afterPoint;
  return true;
}

// Writes the field's text into the width blanks before end, from the right:
// the places, the point, the whole digits, then what stands before them.
[[gnu::always_inline]] inline void WriteWholeNumberField(char* end, const WholeNumberField& parts, const NumericField& field) {
  char* first = end;
  if (field.hasPoint) {
    const std::uint64_t unit = PowerOfTen[field.decimalPlaces];
    first = WriteDigitsBefore(first, parts.cut - parts.whole * unit, field.decimalPlaces);
    *--first = '.';
  }
  first = WriteDigitsBefore(first, parts.whole, parts.integers);
  if (parts.fits) {
    const int needed = parts.integers + (parts.negative ? 1 : 0);
    if (parts.integers == 0 && needed < field.integerPositions) *--first = '0';  // the zero before the point
    if (parts.negative) *--first = '-';
  } else {
    if (parts.negative) *--first = '-';
    *--first = '%';
  }
}

// ---- Numbers printed twice ----

// The screen and the printer reports print the same values in the same
// fields one after the other (the printed report right after the shown
// one): the texts made last are kept, found again by the value's bits and
// the field, so each is made once. A text is only ever the one the routes
// above made of that very value in that very field. The text of a slot is
// made in the slot, right-aligned, and appended from there. A record's
// reports have some 125 different values and fields: 1024 slots keep most
// of them apart, in 32 KB.
constexpr std::size_t RememberedFields = 1024;
constexpr std::size_t LongestRemembered = 15;  // the reports' fields take at most 8

struct alignas(32) RememberedField {
  std::uint64_t bits = 0;
  std::uint64_t field = 0;  // FieldKey of the field
  std::uint8_t length = 0;  // 0: the slot holds nothing yet
  char text[LongestRemembered];
};
static_assert(sizeof(RememberedField) == 32, "two slots to a cache line");
RememberedField remembered[RememberedFields];

// The field as one number: the positions, the places and the point.
std::uint64_t FieldKey(const NumericField& field) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(field.integerPositions)) << 32 |
         static_cast<std::uint64_t>(static_cast<std::uint32_t>(field.decimalPlaces)) << 1 |
         (field.hasPoint ? 1 : 0);
}

RememberedField& SlotOf(std::uint64_t bits, std::uint64_t field) {
  static_assert(RememberedFields == 1024, "the slot is the top 10 bits of the hash");
  return remembered[((bits ^ field) * 0x9E3779B97F4A7C15ULL) >> 54];
}

}  // namespace

namespace {

// A value not kept yet: its text made in its slot. Out of line, so that the
// path of a kept text (most of them) saves and restores no registers.
[[gnu::noinline]] std::string_view MakeRememberedText(double value, const NumericField& field,
                                                     RememberedField& slot, std::uint64_t bits,
                                                     std::uint64_t key) {
  WholeNumberField parts;
  if (!TakeWholeNumberRoute(value, field, parts) || parts.width > LongestRemembered) return {};
  std::memset(slot.text, ' ', LongestRemembered);
  WriteWholeNumberField(slot.text + LongestRemembered, parts, field);
  slot.bits = bits;
  slot.field = key;
  slot.length = static_cast<std::uint8_t>(parts.width);
  return std::string_view(slot.text + LongestRemembered - slot.length, slot.length);
}

}  // namespace

std::string_view ShortNumericFieldText(double value, const NumericField& field) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const std::uint64_t key = FieldKey(field);
  RememberedField& slot = SlotOf(bits, key);
  if (slot.length == 0 || slot.bits != bits || slot.field != key)
    return MakeRememberedText(value, field, slot, bits, key);
  return std::string_view(slot.text + LongestRemembered - slot.length, slot.length);
}

void AppendNumericField(std::string& out, double value, const NumericField& field) {
  const std::string_view text = ShortNumericFieldText(value, field);
  if (!text.empty()) {
    out.append(text);
    return;
  }
  WholeNumberField parts;
  if (!TakeWholeNumberRoute(value, field, parts)) {
    AppendNumericFieldByDigits(out, value, field);
    return;
  }
  // A wide field: written in place.
  const std::size_t start = out.size();
  out.append(parts.width, ' ');
  WriteWholeNumberField(out.data() + start + parts.width, parts, field);
}
