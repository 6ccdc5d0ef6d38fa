// Control characters in texts (the bytes below 32 and 127), which the screen
// and the printer show as blanks: found eight bytes at a time, since every
// byte of every report passes through the check.
#pragma once
#include <cstddef>
#include <string_view>

#include "text/byte_scan.h"

constexpr unsigned char FirstPrintableCharacter = 32;  // the blank
constexpr unsigned char DeleteCharacter = 127;

constexpr bool IsControlCharacter(char c) {
  return static_cast<unsigned char>(c) < FirstPrintableCharacter || static_cast<unsigned char>(c) == DeleteCharacter;
}

// True when any byte of text is a control character.
[[gnu::always_inline]] inline bool HasControlCharacter(std::string_view text) {
  return HasByteBelowOrEqual(text.data(), text.size(), FirstPrintableCharacter, DeleteCharacter);
}

// Each control character of the bytes becomes a blank.
inline void BlankControlCharacters(char* bytes, std::size_t count) {
  if (!HasControlCharacter(std::string_view(bytes, count))) return;
  for (std::size_t k = 0; k < count; ++k) {
    if (IsControlCharacter(bytes[k])) bytes[k] = ' ';
  }
}
