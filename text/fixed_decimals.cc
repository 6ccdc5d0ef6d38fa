// Fixed decimals from the exact binary value in whole-number arithmetic for
// the usual magnitudes, and from the standard library's exact conversion for
// the rest; significant digits from the standard library alone.
#include "text/fixed_decimals.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "text/digit_tables.h"

namespace {
using Wide = unsigned __int128;

// ---- The exact value ----

// A double's magnitude as mantissa x 2^exponent: the mantissa with its
// hidden bit (below 2^53), a denormal's without it.
struct BinaryValue {
  std::uint64_t mantissa;
  int exponent;
};

constexpr int FractionBits = 52;
constexpr int ExponentBias = 1023 + FractionBits;

BinaryValue BinaryValueOf(double magnitude) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << FractionBits) - 1);
  const int field = static_cast<int>(bits >> FractionBits) & 0x7FF;
  if (field == 0) return {fraction, 1 - ExponentBias};
  return {fraction | std::uint64_t{1} << FractionBits, field - ExponentBias};
}

// The magnitude x 10^Decimals rounded to a whole number, exact ties to even,
// in `scaled`; false when that would not fit 64 bits. The product of the
// mantissa and the power of ten stays below 2^110, so the quotient and its
// remainder are exact in 128 bits; a shift of 128 or more leaves a product
// below half of the divisor, which rounds to zero.
// Up to four decimals the usual fractions take a shorter route: 10^Decimals
// is 5^Decimals x 2^Decimals, and the mantissa times 5^Decimals stays below
// 2^63, so a magnitude with a fraction is that product shifted right, and its
// remainder, all in 64 bits.
constexpr int MostDecimalsIn64Bits = 4;

template <int Decimals>
void ScaledIn64Bits(BinaryValue value, std::uint64_t& scaled) {
  constexpr std::uint64_t PowerOfFive = PowerOfTen[Decimals] >> Decimals;
  const std::uint64_t product = value.mantissa * PowerOfFive;
  const int shift = -(value.exponent + Decimals);
  // From 2^64 on, the product is below half of the divisor.
  if (shift >= 64) {
    scaled = 0;
    return;
  }
  const std::uint64_t quotient = product >> shift;
  const std::uint64_t rest = product & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  const bool up = rest > half || (rest == half && (quotient & 1) != 0);
  scaled = quotient + (up ? 1 : 0);
}

template <int Decimals>
bool ScaledMagnitude(BinaryValue value, std::uint64_t& scaled) {
  constexpr std::uint64_t Power = PowerOfTen[Decimals];
  if constexpr (Decimals <= MostDecimalsIn64Bits) {
    if (value.exponent + Decimals < 0) {
      ScaledIn64Bits<Decimals>(value, scaled);
      return true;
    }
  }
  if (value.exponent >= 0) {
    // Whole numbers from 2^53 on; the mantissa shifted by 11 is below 2^64.
    if (value.exponent > 11) return false;
    const Wide product = static_cast<Wide>(value.mantissa << value.exponent) * Power;
    if (product >> 64 != 0) return false;
    scaled = static_cast<std::uint64_t>(product);
    return true;
  }
  const int shift = -value.exponent;
  if (shift >= 128) {
    scaled = 0;
    return true;
  }
  const Wide product = static_cast<Wide>(value.mantissa) * Power;
  const Wide quotient = product >> shift;
  // 2^64 - 1 goes to the library too: rounding up would carry it past 64 bits.
  if (quotient >= ~std::uint64_t{0}) return false;
  const Wide rest = product - (quotient << shift);
  const Wide half = Wide{1} << (shift - 1);
  const bool up = rest > half || (rest == half && (quotient & 1) != 0);
  scaled = static_cast<std::uint64_t>(quotient) + (up ? 1 : 0);
  return true;
}

// ---- Digits ----

// Writes every digit of a whole number (0 is "0") just before end; returns
// the first.
char* WriteWholeBefore(char* end, std::uint64_t number) {
  while (number > 0xFFFFFFFFu) {
    end = WritePairBefore(end, static_cast<std::uint32_t>(number % 100));
    number /= 100;
  }
  return WriteAllDigitsBefore(end, static_cast<std::uint32_t>(number));
}

// Writes the Decimals digits of a fraction below 10^Decimals, with its
// leading zeros, just before end; returns the first.
template <int Decimals>
char* WriteFractionBefore(char* end, std::uint64_t fraction) {
  for (int k = 0; k < Decimals / 2; ++k) {
    end = WritePairBefore(end, static_cast<std::uint32_t>(fraction % 100));
    fraction /= 100;
  }
  if constexpr (Decimals % 2 != 0) *--end = static_cast<char>('0' + fraction);
  return end;
}

// ---- The routes ----

// A written number that reads as zero after its minus sign.
bool IsNegativeZeroText(std::string_view text) {
  return text.size() > 1 && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string_view::npos;
}

// "nan", "inf" or "-inf" at `out`, and its end; null for a finite value.
char* WriteNotFinite(char* out, double value) {
  if (std::isfinite(value)) return nullptr;
  const std::string_view text = std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

// The standard library's conversion, exact for every finite double, as
// printf would write it, at `out` with room for MostNumberCharacters; its end.
char* WriteByTheLibrary(char* out, double value, std::chars_format format, int precision) {
  char* const end = std::to_chars(out, out + MostNumberCharacters, value, format, precision).ptr;
  if (!IsNegativeZeroText(std::string_view(out, static_cast<std::size_t>(end - out)))) return end;
  std::memmove(out, out + 1, static_cast<std::size_t>(end - out - 1));
  return end - 1;
}

template <int Decimals>
char* WriteFixedWith(char* out, double value) {
  std::uint64_t scaled;
  if (!ScaledMagnitude<Decimals>(BinaryValueOf(std::fabs(value)), scaled)) {
    return WriteByTheLibrary(out, value, std::chars_format::fixed, Decimals);
  }
  if (std::signbit(value) && scaled != 0) *out++ = '-';
  // The digits are written from the end, which their count gives.
  const std::uint64_t whole = scaled / PowerOfTen[Decimals];
  char* const end = out + std::max(1, DigitCount(whole)) + (Decimals > 0 ? 1 + Decimals : 0);
  char* wholeEnd = end;
  if constexpr (Decimals > 0) {
    wholeEnd = WriteFractionBefore<Decimals>(end, scaled % PowerOfTen[Decimals]) - 1;
    *wholeEnd = '.';
  }
  WriteWholeBefore(wholeEnd, whole);
  return end;
}

using FixedWriter = char* (*)(char*, double);

// One writer for each count of decimals, so that each divides by its own
// power of ten as a constant.
template <std::size_t... Decimals>
constexpr auto FixedWritersFor(std::index_sequence<Decimals...>) {
  return std::array<FixedWriter, sizeof...(Decimals)>{&WriteFixedWith<static_cast<int>(Decimals)>...};
}

constexpr auto FixedWriters = FixedWritersFor(std::make_index_sequence<MostFixedDecimals + 1>());
}  // namespace

char* WriteFixed(char* out, double value, int decimals) {
  if (char* const end = WriteNotFinite(out, value)) return end;
  return FixedWriters[static_cast<std::size_t>(std::clamp(decimals, 0, MostFixedDecimals))](out, value);
}

void AppendFixed(std::string& out, double value, int decimals) {
  char text[MostNumberCharacters];
  out.append(text, static_cast<std::size_t>(WriteFixed(text, value, decimals) - text));
}

void AppendGeneral(std::string& out, double value, int significant) {
  char text[MostNumberCharacters];
  char* end = WriteNotFinite(text, value);
  if (end == nullptr) {
    end = WriteByTheLibrary(text, value, std::chars_format::general, std::clamp(significant, 1, MostSignificantDigits));
  }
  out.append(text, static_cast<std::size_t>(end - text));
}

std::string FixedText(double value, int decimals) {
  std::string text;
  AppendFixed(text, value, decimals);
  return text;
}

std::string GeneralText(double value, int significant) {
  std::string text;
  AppendGeneral(text, value, significant);
  return text;
}
