// The decimal numbers of sample fields and typed answers: an optional sign,
// digits with at most one point among or around them (one digit at least),
// and an exponent letter (E, e, D or d) that counts only with its digits.
#pragma once
#include <cstddef>
#include <string_view>

constexpr bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }
// The letters that start an exponent.
constexpr bool IsExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// The end of the longest decimal number that starts at `start`, or `start`
// when none does. An exponent letter without digits after it (and its
// sign) is not part of the number: "2E+" ends after the 2.
std::size_t DecimalNumberEnd(std::string_view text, std::size_t start);

// Whether the whole text is one decimal number: "1e" is not, though it
// starts with one.
bool IsDecimalNumber(std::string_view text);

// The value strtod gives a decimal number (D and d read as E); an infinity
// for one beyond the range of a double, 0 for one below it.
double DecimalNumberValue(std::string_view number);
