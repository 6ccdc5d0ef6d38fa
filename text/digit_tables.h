// The tables and small routines that every writer of digits shares: the
// digit pairs, the powers of ten, the count of a number's digits and the
// digits of an exponent.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// ---- Digit pairs ----

// "00" to "99" one after the other: two digits at once, for a division by
// 100 where a division by 10 would take two.
inline constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the two digits of a number below 100 just before end; returns the
// first of them.
[[gnu::always_inline]] inline char* WritePairBefore(char* end, std::uint32_t pair) {
  end -= 2;
  std::memcpy(end, DigitPairs + 2 * pair, 2);
  return end;
}

// Writes every digit of number (0 is "0"), ending just before end; returns
// the first one written (at most ten, end - 10 at the earliest).
[[gnu::always_inline]] inline char* WriteAllDigitsBefore(char* end, std::uint32_t number) {
  for (; number >= 100; number /= 100) end = WritePairBefore(end, number % 100);
  if (number >= 10) return WritePairBefore(end, number);
  *--end = static_cast<char>('0' + number);
  return end;
}

// ---- Powers of ten ----

// 10^0 to 10^(Count - 1) in the number type, each from the one before times
// ten: exact in every type that holds them (a double up to 10^22).
template <typename Number, std::size_t Count>
constexpr std::array<Number, Count> PowersOfTenIn() {
  std::array<Number, Count> powers{};
  Number power = 1;
  for (Number& each : powers) {
    each = power;
    power = power * 10;
  }
  return powers;
}

// Every power of ten of 64 bits.
inline constexpr auto PowerOfTen = PowersOfTenIn<std::uint64_t, 20>();
// The powers of ten that a double holds exactly.
inline constexpr int MostExactPowerOfTen = 22;
inline constexpr auto ExactPowersOfTen = PowersOfTenIn<double, MostExactPowerOfTen + 1>();
static_assert(PowerOfTen[19] == 10000000000000000000ULL && ExactPowersOfTen[22] == 1e22);

// ---- Digit counts ----

// The digits of a number; 0 has none. Smallest first: the whole parts the
// reports print have at most three, and most of them one.
constexpr int DigitCount(std::uint64_t number) {
  if (number < 10) [[likely]]
    return number == 0 ? 0 : 1;
  if (number < 100) return 2;
  if (number < 1000) return 3;
  int count = 4;
  while (count < 20 && number >= PowerOfTen[count]) ++count;
  return count;
}

// ---- Exponents ----

// Appends an exponent's sign and its digits, at least two ("+05", "-12",
// "+308").
inline void AppendExponentDigits(std::string& out, int exponent) {
  out += exponent < 0 ? '-' : '+';
  if (exponent < 0) exponent = -exponent;
  if (exponent >= 100) out += static_cast<char>('0' + exponent / 100);
  out += static_cast<char>('0' + exponent / 10 % 10);
  out += static_cast<char>('0' + exponent % 10);
}
