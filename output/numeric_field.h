// The numeric field of a picture ("##.##"): a value cut to the field's
// decimal places, right-aligned, with the "%" forms when it does not fit.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/byte_scan.h"

struct NumericField {
  int integerPositions = 0;  // the "#" before the point (the sign takes one)
  int decimalPlaces = 0;     // the "#" after it
  bool hasPoint = false;
};

// Appends the field's text for a value. The usual values (below 10^9, at most
// 8 places) are cut to the places as a whole number: from the binary product
// value x 10^places where that is safely away from a half, else from the
// decimal form. Every other value, and every overflow to the exponent form,
// goes by the digits. The texts of the last values printed (up to 2048) are
// kept, one for a value and a number of places, and a value printed again at
// those places takes its text, in a field of any positions.
void AppendNumericField(std::string& out, double value, const NumericField& field);
// The same text where it is short (up to 16 characters) and takes the
// whole-number route or is kept: a view of it, good until the next call.
// Empty for every other value, which AppendNumericField then writes.
std::string_view ShortNumericFieldText(double value, const NumericField& field);

// The field's places and point as one word, the key of its kept texts (with
// the value's bits): 1 + 2 x places + point for the places the whole-number
// route takes (0 to 8), else NoKeptPlaces, which no text is kept for; so too
// for a field wider than the longest kept text (16 characters). 0 is no
// field's: a slot never written (all zero) is found by none.
using KeptPlaces = std::uint32_t;
constexpr KeptPlaces NoKeptPlaces = ~KeptPlaces{0};
constexpr KeptPlaces KeptPlacesOf(const NumericField& field) {
  const auto places = static_cast<unsigned>(field.decimalPlaces);  // below 0 is far past 8
  const auto width = static_cast<unsigned>(field.integerPositions) + (field.hasPoint ? 1 + places : 0);
  return places <= 8 && width <= 16 ? 1 + 2 * places + (field.hasPoint ? 1 : 0) : NoKeptPlaces;
}

// The same text written over the field's place in a copy of the picture,
// given the field's KeptPlacesOf and width (its positions, point and places:
// both of the same field), where the text is exactly that wide and is kept:
// true then. False, with the place untouched, for every other value (an
// overflow, one that is not kept), which AppendNumericField then writes.
inline bool WriteNumericFieldInPlace(char* place, double value, KeptPlaces places, std::size_t width);

// The same text by the digits of the decimal form alone: the route any value
// can take, which the whole-number route must agree with byte for byte.
void AppendNumericFieldByDigits(std::string& out, double value, const NumericField& field);

// ---- The kept texts ----

// The screen and the printer reports print the same values in the same
// fields one after the other, and the result line prints them again in wider
// fields of the same places: a value's text is made once for its places and
// kept, found again by the value's bits and the places. Its characters stand
// right-aligned after blanks: the text of a field from `leastWidth` (the
// text with the zero before the point, if any) up to the longest kept is the
// last ones, as many as the field is wide. A text is only ever the one the
// whole-number route made of that very value at those very places. Here, so
// that the lookup of a kept text is inline where the pictures are written.
// A record's reports look up some 200 texts of some 40 new values and
// places (and of a few printed in every record): 2048 slots keep most of
// them apart in 64 KB; fewer would lose more texts to one another, and more
// would miss the cache more often.
constexpr std::size_t KeptNumberTexts = 2048;
constexpr std::size_t LongestKeptText = 16;  // the reports' fields take at most 9

struct alignas(32) KeptNumberText {
  std::uint64_t bits;          // the value's
  KeptPlaces places;           // the field's
  std::uint8_t leastWidth;     // the narrowest field served
  bool zeroWhole;              // the whole part is 0, kept as the zero before the point
  char text[LongestKeptText];  // right-aligned after blanks
};
static_assert(sizeof(KeptNumberText) == 32, "two slots to a cache line");
// Each thread keeps its own texts, so that helper threads never share a slot.
extern thread_local constinit KeptNumberText keptNumberTexts[KeptNumberTexts];

// A value not kept yet at the places: its text made in the slot, and the
// slot returned. Null, with the slot as it was, for a value the
// whole-number route does not take and a text too long to keep.
const KeptNumberText* MakeKeptNumberText(double value, KeptPlaces places, KeptNumberText& slot);

// The kept text of a value at the places, made if need be; null as above.
// `texts` is this thread's keptNumberTexts, which a loop over many numbers
// finds once.
[[gnu::always_inline]] inline const KeptNumberText* KeptNumberTextOf(double value, KeptPlaces places,
                                                                      KeptNumberText* texts) {
  static_assert(KeptNumberTexts == 2048, "the slot is the top 11 bits of the hash");
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  KeptNumberText& slot = texts[((bits ^ places) * 0x9E3779B97F4A7C15ULL) >> 53];
  if (slot.bits != bits || slot.places != places) [[unlikely]]
    return MakeKeptNumberText(value, places, slot);
  return &slot;
}

// Whether the kept text serves a field of this width as it is: the field has
// room for all of it, zero and all (no field of its KeptPlaces is wider than
// the longest kept). Its text is then the last width.
[[gnu::always_inline]] inline bool KeptTextServes(const KeptNumberText& kept, std::size_t width) {
  return width >= kept.leastWidth;
}

inline bool WriteNumericFieldInPlace(char* place, double value, KeptPlaces places, std::size_t width,
                                     KeptNumberText* texts) {
  const KeptNumberText* kept = KeptNumberTextOf(value, places, texts);
  if (kept == nullptr || !KeptTextServes(*kept, width)) return false;
  CopyShortBytes(place, kept->text + LongestKeptText - width, width);
  return true;
}

inline bool WriteNumericFieldInPlace(char* place, double value, KeptPlaces places, std::size_t width) {
  return WriteNumericFieldInPlace(place, value, places, width, keptNumberTexts);
}
