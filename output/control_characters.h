// Control characters in texts (the bytes below 32 and 127), which the screen
// and the printer show as blanks: found eight bytes at a time, since every
// byte of every report passes through the check.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

constexpr bool IsControlCharacter(char c) {
  return static_cast<unsigned char>(c) < 32 || c == 127;
}

// True when any of the bytes of a word at `at` (eight or four) is a control
// character. A byte below 32 in a word borrows into its own top bit in
// word - 32 x ones while its top bit in the word is clear; a byte of 127 is 0
// after the exclusive or. Borrows run on only from such a byte, so a word is
// flagged exactly when it holds one.
template <typename Word>
inline bool WordOfHasControlCharacter(const char* at) {
  static_assert(sizeof(Word) >= sizeof(unsigned), "a narrower word would be promoted to int");
  constexpr Word Ones = static_cast<Word>(0x0101010101010101ULL);
  constexpr Word TopBits = static_cast<Word>(0x8080808080808080ULL);
  Word word;
  std::memcpy(&word, at, sizeof word);
  const Word deletes = word ^ (Ones * 127);
  return (((word - Ones * 32) & ~word) | ((deletes - Ones) & ~deletes)) & TopBits;
}
inline bool WordHasControlCharacter(const char* at) { return WordOfHasControlCharacter<std::uint64_t>(at); }
inline bool ShortWordHasControlCharacter(const char* at) {
  return WordOfHasControlCharacter<std::uint32_t>(at);
}

// True when any byte of text is a control character. A text of four bytes
// or more ends with the word of its last bytes, which may overlap the word
// before: no byte-by-byte tail.
inline bool HasControlCharacter(std::string_view text) {
  const char* at = text.data();
  const std::size_t size = text.size();
  if (size < 8) {
    if (size >= 4) return ShortWordHasControlCharacter(at) || ShortWordHasControlCharacter(at + size - 4);
    for (std::size_t k = 0; k < size; ++k) {
      if (IsControlCharacter(at[k])) return true;
    }
    return false;
  }
  for (std::size_t k = 0; k + 8 <= size; k += 8) {
    if (WordHasControlCharacter(at + k)) return true;
  }
  return WordHasControlCharacter(at + size - 8);
}

// Each control character of the bytes becomes a blank.
inline void BlankControlCharacters(char* bytes, std::size_t count) {
  if (!HasControlCharacter(std::string_view(bytes, count))) return;
  for (std::size_t k = 0; k < count; ++k) {
    if (IsControlCharacter(bytes[k])) bytes[k] = ' ';
  }
}
