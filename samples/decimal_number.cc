// The decimal number's grammar, read by our own scan so that hexadecimal,
// "inf" or "nan" texts are no numbers, whatever strtod would make of them.
#include "samples/decimal_number.h"

#include <cstdlib>
#include <string>

namespace {
bool IsSign(char c) { return c == '+' || c == '-'; }

std::size_t SkipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && IsDecimalDigit(text[at])) ++at;
  return at;
}
}  // namespace

std::size_t DecimalNumberEnd(std::string_view text, std::size_t start) {
  std::size_t at = start;
  if (at < text.size() && IsSign(text[at])) ++at;
  const std::size_t integerStart = at;
  at = SkipDigits(text, at);
  bool anyDigit = at > integerStart;
  if (at < text.size() && text[at] == '.') {
    const std::size_t fractionStart = at + 1;
    const std::size_t fractionEnd = SkipDigits(text, fractionStart);
    if (anyDigit || fractionEnd > fractionStart) {
      anyDigit = true;
      at = fractionEnd;
    }
  }
  if (!anyDigit) return start;
  if (at < text.size() && IsExponentLetter(text[at])) {
    std::size_t exponent = at + 1;
    if (exponent < text.size() && IsSign(text[exponent])) ++exponent;
    const std::size_t exponentEnd = SkipDigits(text, exponent);
    if (exponentEnd > exponent) at = exponentEnd;
  }
  return at;
}

bool IsDecimalNumber(std::string_view text) {
  const std::size_t end = DecimalNumberEnd(text, 0);
  return end > 0 && end == text.size();
}

double DecimalNumberValue(std::string_view number) {
  std::string standard(number);
  for (char& c : standard) {
    if (c == 'D' || c == 'd') c = 'E';
  }
  // The text is a plain decimal number, which strtod reads whole and exactly.
  return std::strtod(standard.c_str(), nullptr);
}
