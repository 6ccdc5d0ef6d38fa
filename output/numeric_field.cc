// The numeric fields of pictures: the value cut to the field's places from
// its decimal form, the "%" overflow forms, and a whole-number route for the
// usual values that gives the same bytes as the digit-by-digit one (the
// tests hold the two together on millions of values); the texts of the
// values printed last are kept for the values printed again.
#include "output/numeric_field.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "output/decimal_form.h"
#include "text/digit_tables.h"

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

// "%", the sign position, the mantissa with one integer digit fewer than the
// field has positions, and the exponent.
void AppendExponentOverflow(std::string& out, DecimalDigits form, const NumericField& field) {
  // A field without positions (no picture makes one) has no integer digit
  // in the mantissa either, as one of a single position.
  int mantissaIntegers = field.integerPositions > 1 ? field.integerPositions - 1 : 0;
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
  out += 'D';
  AppendExponentDigits(out, form.count + form.exponent - mantissaIntegers);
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

// The route is made once for each number of places it takes (a template on
// them): its divisions by 10^places are then by constants, which the
// compiler turns into multiplications, and the places are written without a
// loop. Its steps are forced inline (always_inline), so that their parts stay
// in registers; a record makes some 45 texts this way.
namespace {

// Values below this, at up to this many places, are a whole number of
// units of the last place below 10^17.
constexpr double FastRouteLimit = 1e9;
constexpr int FastRoutePlaces = 8;

// number / 10^k for k from 0 to 17. Each divisor a constant, which the
// compiler turns into a multiplication: a division by a variable takes many
// times longer.
std::uint64_t DivideByPowerOfTen(std::uint64_t number, int k) {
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

// The cut of a value near a half, from its decimal form. Out of line: few
// values lie so near a half, and its call inline would have every text save
// and restore registers.
[[gnu::noinline]] std::uint64_t CutNearHalf(double value, int places) {
  return CutToPlaces(DecimalSignificandOf(value), places);
}

// The same cut from the binary product value x 10^places, when that is
// safe: the product is within 2^-53 of the exact one and the decimal form
// within 5 x 10^-16 of the value, so unless the product lies closer than
// 2^-49 of itself to a half, the decimal form rounds to the same whole
// number as the product. False near a half (2.345 is one): the decimal
// form decides there. The magnitude is below 10^9, the product below 10^17.
template <int Places>
[[gnu::always_inline]] inline bool CutFromProduct(double magnitude, std::uint64_t& cut) {
  const double product = magnitude * static_cast<double>(PowerOfTen[Places]);  // 10^8 is exact
  // The nearest whole number, or one off where adding the half rounds; the
  // difference is exact, and one off is turned away below. So is a product
  // of 2^48 or more, whose allowance is half a unit or more.
  const auto nearest = static_cast<std::int64_t>(product + 0.5);
  const double offset = product - static_cast<double>(nearest);
  if (0.5 - std::fabs(offset) <= product * 0x1p-49) return false;
  cut = static_cast<std::uint64_t>(nearest);
  return true;
}

// Writes the Count digits of a number below 10^Count (zeros in front as
// needed), ending just before end; returns the first one written. One
// multiplication makes the number a fixed-point fraction (Shift bits) of
// 10^(Count - lead) whose whole part is the lead (the first one or two
// digits); each further pair is then the whole part of the fraction left,
// times 100. The multiplier is 2^Shift / 10^(Count - lead) rounded up, so
// the fraction is too large by less than 10^Count / 2^Shift; times the 100
// of each pair, that never reaches the next digit while 2^Shift is at least
// 10^(2 Count - lead). No division, and the count fixed: no loop is left.
template <int Count>
[[gnu::always_inline]] inline char* WriteDigitsBefore(char* end, std::uint32_t number) {
  static_assert(Count >= 0 && Count <= 8, "the route's places");
  if constexpr (Count == 1) {
    *--end = static_cast<char>('0' + number);
  } else if constexpr (Count == 2) {
    end = WritePairBefore(end, number);
  } else if constexpr (Count >= 3) {
    constexpr int Lead = Count % 2 == 1 ? 1 : 2;
    constexpr int Pairs = (Count - Lead) / 2;
    constexpr int Shift = PowerOfTen[2 * Count - Lead] <= (1ULL << 32) ? 32 : 48;
    constexpr std::uint64_t Fraction = (1ULL << Shift) - 1;
    constexpr std::uint64_t Multiplier = ((1ULL << Shift) + PowerOfTen[Count - Lead] - 1) / PowerOfTen[Count - Lead];
    std::uint64_t fixed = number * Multiplier;
    char* first = end - Count;
    if constexpr (Lead == 1) {
      *first = static_cast<char>('0' + (fixed >> Shift));
    } else {
      std::memcpy(first, DigitPairs + 2 * (fixed >> Shift), 2);
    }
    for (int k = 0; k < Pairs; ++k) {
      fixed = (fixed & Fraction) * 100;
      std::memcpy(first + Lead + 2 * k, DigitPairs + 2 * (fixed >> Shift), 2);
    }
    end = first;
  }
  return end;
}

// A value's field by the whole-number route: the cut's whole part and
// places, the characters they take.
struct WholeNumberField {
  std::uint32_t whole = 0;     // the cut's whole part, at most 10^9
  std::uint32_t fraction = 0;  // its places, in units of the last
  bool negative = false;
  bool fits = false;      // within the positions, else the "%" form
  int integers = 0;       // the whole part's digits, none for 0
  int needed = 0;         // those and the sign
  std::size_t width = 0;  // the characters of the field's text
};

// The characters after the whole part: the point and the places, if any.
template <int Places>
std::size_t AfterPoint(const NumericField& field) {
  return field.hasPoint ? 1 + Places : 0;
}

// The cut to the places taken apart, given its whole part: the places, the
// whole part's digits.
template <int Places>
[[gnu::always_inline]] inline void SplitCut(std::uint64_t cut, std::uint64_t whole, bool negative,
                                           WholeNumberField& parts) {
  parts.whole = static_cast<std::uint32_t>(whole);
  parts.fraction = static_cast<std::uint32_t>(cut - whole * PowerOfTen[Places]);
  parts.negative = negative;
  parts.integers = DigitCount(parts.whole);
  parts.needed = parts.integers + (negative ? 1 : 0);
}

template <int Places>
[[gnu::always_inline]] inline void SplitCut(std::uint64_t cut, bool negative, WholeNumberField& parts) {
  SplitCut<Places>(cut, cut / PowerOfTen[Places], negative, parts);
}

// The whole part of a cut of at most 2^48 (one from CutFromProduct), by a
// division in doubles (one instruction against several): the cut is exact
// as a double, and its quotient by 10^places lies within 2^-5 / 10^places of
// the exact one, which is either a whole number or at least 1 / 10^places
// below the next, so the whole part is the same.
template <int Places>
[[gnu::always_inline]] inline std::uint64_t WholePartOfSmallCut(std::uint64_t cut) {
  const double quotient = static_cast<double>(static_cast<std::int64_t>(cut)) / static_cast<double>(PowerOfTen[Places]);
  return static_cast<std::uint64_t>(static_cast<std::int64_t>(quotient));
}

// The parts of a value's field from its cut to the places. False for an
// overflow to the exponent form, which the route leaves to the digits.
template <int Places>
[[gnu::always_inline]] inline bool PlaceCut(std::uint64_t cut, bool negative, const NumericField& field,
                                           WholeNumberField& parts) {
  SplitCut<Places>(cut, negative, parts);
  const int positions = field.integerPositions;
  if (parts.needed - positions > MostOverflowPositions) return false;
  parts.fits = parts.needed <= positions;
  parts.width = static_cast<std::size_t>(parts.fits ? positions : 1 + parts.needed) + AfterPoint<Places>(field);
  return true;
}

// False for a value the whole-number route does not take: not finite, too
// large, or an overflow to the exponent form.
template <int Places>
[[gnu::always_inline]] inline bool TakeWholeNumberRoute(double value, const NumericField& field,
                                                       WholeNumberField& parts) {
  const double magnitude = std::fabs(value);
  if (!(magnitude < FastRouteLimit)) return false;  // a NaN too
  std::uint64_t cut;
  if (!CutFromProduct<Places>(magnitude, cut)) cut = CutNearHalf(value, Places);
  return PlaceCut<Places>(cut, value < 0.0, field, parts);  // -0.0 is not negative
}

// Writes the field's text into the width blanks before end, from the right:
// the places, the point, the whole part, the sign, the "%" of an overflow.
// A whole part of 0 is the zero before the point where there is room for it
// (an overflow never has room), else nothing.
template <int Places>
[[gnu::always_inline]] inline void WriteWholeNumberField(char* end, const WholeNumberField& parts,
                                                        const NumericField& field) {
  char* first = end;
  if (field.hasPoint) {
    first = WriteDigitsBefore<Places>(first, parts.fraction);
    *--first = '.';
  }
  if (parts.whole != 0 || parts.needed < field.integerPositions) first = WriteAllDigitsBefore(first, parts.whole);
  if (parts.negative) *--first = '-';
  if (!parts.fits) *--first = '%';
}

// A wide field (its text longer than a kept one): written in place at the
// end of out. False, with out as it was, for a value the route does not take.
template <int Places>
bool AppendWholeNumberField(std::string& out, double value, const NumericField& field) {
  WholeNumberField parts;
  if (!TakeWholeNumberRoute<Places>(value, field, parts)) return false;
  const std::size_t start = out.size();
  out.append(parts.width, ' ');
  WriteWholeNumberField<Places>(out.data() + start + parts.width, parts, field);
  return true;
}

using WholeNumberAppender = bool (*)(std::string&, double, const NumericField&);
constexpr WholeNumberAppender AppendWholeNumberFieldFor[FastRoutePlaces + 1] = {
    AppendWholeNumberField<0>, AppendWholeNumberField<1>, AppendWholeNumberField<2>,
    AppendWholeNumberField<3>, AppendWholeNumberField<4>, AppendWholeNumberField<5>,
    AppendWholeNumberField<6>, AppendWholeNumberField<7>, AppendWholeNumberField<8>};

// ---- Numbers printed again ----

}  // namespace

thread_local constinit KeptNumberText keptNumberTexts[KeptNumberTexts];

namespace {

// A value's text at Places places made in its slot from its cut and the
// cut's whole part: the sign, the whole part (0 as the zero before the
// point), the point and the places, right-aligned after blanks.
template <int Places, bool Point>
[[gnu::always_inline]] inline const KeptNumberText* WriteKeptText(KeptNumberText& slot, double value,
                                                                  std::uint64_t cut, std::uint64_t whole) {
  const auto wholePart = static_cast<std::uint32_t>(whole);
  const auto fraction = static_cast<std::uint32_t>(cut - whole * PowerOfTen[Places]);
  const bool negative = value < 0.0;  // -0.0 is not negative
  const int integers = DigitCount(wholePart);
  const std::size_t leastWidth =
      static_cast<std::size_t>((integers == 0 ? 1 : integers) + (negative ? 1 : 0)) + (Point ? 1 + Places : 0);
  if (leastWidth > LongestKeptText) return nullptr;
  // The key first, so that it is not held while the text is made.
  slot.bits = std::bit_cast<std::uint64_t>(value);
  slot.places = 1 + 2 * Places + (Point ? 1 : 0);
  slot.leastWidth = static_cast<std::uint8_t>(leastWidth);
  slot.zeroWhole = integers == 0;
  std::memset(slot.text, ' ', LongestKeptText);
  char* first = slot.text + LongestKeptText;
  if constexpr (Point) {
    first = WriteDigitsBefore<Places>(first, fraction);
    *--first = '.';
  }
  first = WriteAllDigitsBefore(first, wholePart);
  if (negative) *--first = '-';
  return &slot;
}

// The same for a value near a half, cut from its decimal form.
template <int Places, bool Point>
[[gnu::noinline]] const KeptNumberText* KeepTextNearHalf(double value, KeptNumberText& slot) {
  const std::uint64_t cut = CutToPlaces(DecimalSignificandOf(value), Places);
  return WriteKeptText<Places, Point>(slot, value, cut, cut / PowerOfTen[Places]);
}

// A value not kept yet at Places places: its text made in its slot. Only the
// usual value, away from a half, is made here; the others go on in functions
// of their own, so that this one, with no call in it, saves and restores few
// registers.
template <int Places, bool Point>
[[gnu::noinline]] const KeptNumberText* KeepTextAt(double value, KeptNumberText& slot) {
  const double magnitude = std::fabs(value);
  if (!(magnitude < FastRouteLimit)) return nullptr;  // a NaN too
  std::uint64_t cut;
  if (!CutFromProduct<Places>(magnitude, cut)) return KeepTextNearHalf<Places, Point>(value, slot);
  return WriteKeptText<Places, Point>(slot, value, cut, WholePartOfSmallCut<Places>(cut));
}

// The makers by KeptPlacesOf less 1: 2 x places + point.
using KeptTextMaker = const KeptNumberText* (*)(double, KeptNumberText&);
constexpr KeptTextMaker KeepTextFor[2 * (FastRoutePlaces + 1)] = {
    KeepTextAt<0, false>, KeepTextAt<0, true>, KeepTextAt<1, false>, KeepTextAt<1, true>,
    KeepTextAt<2, false>, KeepTextAt<2, true>, KeepTextAt<3, false>, KeepTextAt<3, true>,
    KeepTextAt<4, false>, KeepTextAt<4, true>, KeepTextAt<5, false>, KeepTextAt<5, true>,
    KeepTextAt<6, false>, KeepTextAt<6, true>, KeepTextAt<7, false>, KeepTextAt<7, true>,
    KeepTextAt<8, false>, KeepTextAt<8, true>};
static_assert(KeptPlacesOf({0, FastRoutePlaces, true}) == std::size(KeepTextFor), "the last maker");

// The field's places as an index of the tables above, when the route takes
// them (0 to 8).
bool RoutePlaces(const NumericField& field, unsigned& places) {
  places = static_cast<unsigned>(field.decimalPlaces);  // below 0 is far past 8
  return places <= FastRoutePlaces;
}

// The characters after the whole part: the point and the places, if any.
std::size_t PointAndPlaces(const NumericField& field) {
  return field.hasPoint ? 1 + static_cast<std::size_t>(field.decimalPlaces) : 0;
}

// The text of a field too narrow for the kept one as it is: without the zero
// before the point where there is no room for it, or the "%" form of an
// overflow (of at most 4 positions: beyond, the exponent form, empty here).
// Made in a text of its own, good until the next call.
std::string_view NarrowFieldText(const KeptNumberText& kept, const NumericField& field) {
  thread_local char narrow[LongestKeptText];
  const std::size_t afterPoint = PointAndPlaces(field);
  const int positions = field.integerPositions;
  const int least = static_cast<int>(kept.leastWidth - afterPoint);  // sign, whole part or its zero
  const char* text = kept.text + LongestKeptText - kept.leastWidth;
  const bool negative = *text == '-';
  const int needed = least - (kept.zeroWhole ? 1 : 0);
  const bool fits = needed <= positions;  // only a zero without room
  if (!fits && needed - positions > MostOverflowPositions) return {};
  const std::size_t width = static_cast<std::size_t>(needed) + afterPoint + (fits ? 0 : 1);
  if (width > LongestKeptText) return {};  // a "%" form one longer than the kept text
  char* out = narrow;
  if (!fits) *out++ = '%';
  if (kept.zeroWhole) {  // the sign, then what follows the zero
    if (negative) *out++ = *text++;
    ++text;
  }
  std::memcpy(out, text, static_cast<std::size_t>(narrow + width - out));
  return std::string_view(narrow, width);
}

}  // namespace

const KeptNumberText* MakeKeptNumberText(double value, KeptPlaces places, KeptNumberText& slot) {
  if (places - 1 >= std::size(KeepTextFor)) return nullptr;  // 0 wraps round
  return KeepTextFor[places - 1](value, slot);
}

std::string_view ShortNumericFieldText(double value, const NumericField& field) {
  const KeptNumberText* kept = KeptNumberTextOf(value, KeptPlacesOf(field), keptNumberTexts);
  if (kept == nullptr) return {};
  const std::size_t width = static_cast<std::size_t>(field.integerPositions) + PointAndPlaces(field);
  if (!KeptTextServes(*kept, width)) [[unlikely]]
    return NarrowFieldText(*kept, field);
  return std::string_view(kept->text + LongestKeptText - width, width);
}

void AppendNumericField(std::string& out, double value, const NumericField& field) {
  const std::string_view text = ShortNumericFieldText(value, field);
  if (!text.empty()) {
    out.append(text);
    return;
  }
  unsigned places;
  if (RoutePlaces(field, places) && AppendWholeNumberFieldFor[places](out, value, field)) return;
  AppendNumericFieldByDigits(out, value, field);
}
