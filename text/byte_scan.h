// The byte tricks that the readers and the writers share: the copy of a
// short text as two words that may overlap, and the scans that look at
// eight bytes at a time.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// ---- The short copy ----

// The first and the last word of `size` bytes (a word's size at least, two
// at most), which may overlap, copied as plain moves.
template <typename Word>
[[gnu::always_inline]] inline void CopyFirstAndLastWord(char* to, const char* from, std::size_t size) {
  Word first, last;
  std::memcpy(&first, from, sizeof(Word));
  std::memcpy(&last, from + size - sizeof(Word), sizeof(Word));
  std::memcpy(to, &first, sizeof(Word));
  std::memcpy(to + size - sizeof(Word), &last, sizeof(Word));
}

// Copies `size` bytes, at most 16, as two words that may overlap: the texts
// of fields are that short, and a library call for each would cost several
// times the moves. The bytes may not overlap the place they go to.
[[gnu::always_inline]] inline void CopyShortBytes(char* to, const char* from, std::size_t size) {
  if (size >= 8)
    CopyFirstAndLastWord<std::uint64_t>(to, from, size);
  else if (size >= 4)
    CopyFirstAndLastWord<std::uint32_t>(to, from, size);
  else if (size >= 2)
    CopyFirstAndLastWord<std::uint16_t>(to, from, size);
  else if (size == 1)
    *to = *from;
}

// ---- Bytes of a word ----

// The word (of eight or four bytes) at `at`, its first byte the least
// significant whatever the machine's order, so that the lowest of the flags
// below marks the first byte in the text.
template <typename Word>
[[gnu::always_inline]] inline Word LoadWord(const char* at) {
  Word word;
  std::memcpy(&word, at, sizeof word);
  if constexpr (std::endian::native == std::endian::big) {
    if constexpr (sizeof(Word) == 8)
      word = __builtin_bswap64(word);
    else
      word = __builtin_bswap32(word);
  }
  return word;
}

// The top bit of each byte of the word (of eight or four bytes) that is
// below `limit`, at most 128. A byte below the limit borrows into its own
// top bit in word - limit x ones while its top bit in the word is clear.
// Borrows run on only from such a byte, so there are flags exactly when a
// byte is below the limit, and the lowest flag marks the least significant
// of them (a borrow only spoils the flags above it).
template <typename Word>
constexpr Word FlagsOfBytesBelow(Word word, unsigned char limit) {
  static_assert(sizeof(Word) >= sizeof(unsigned), "a narrower word would be promoted to int");
  constexpr Word Ones = static_cast<Word>(0x0101010101010101ULL);
  constexpr Word TopBits = static_cast<Word>(0x8080808080808080ULL);
  return (word - Ones * limit) & ~word & TopBits;
}

// The same for the bytes equal to `value`: after the exclusive or with it,
// those are the bytes below 1.
template <typename Word>
constexpr Word FlagsOfBytesEqual(Word word, unsigned char value) {
  constexpr Word Ones = static_cast<Word>(0x0101010101010101ULL);
  return FlagsOfBytesBelow<Word>(word ^ (Ones * value), 1);
}

// Where the first of the flagged bytes stands in the word (0 for its first
// byte); the flags are not none.
template <typename Word>
constexpr unsigned FirstFlaggedByte(Word flags) {
  return static_cast<unsigned>(std::countr_zero(flags)) / 8;
}

// ---- Scans ----

// True when any of the `size` bytes at `at` is below `limit` (at most 128)
// or equal to `value`. Bytes of four or more end with the word of the last
// of them, which may overlap the word before: no byte-by-byte tail.
[[gnu::always_inline]] inline bool HasByteBelowOrEqual(const char* at, std::size_t size, unsigned char limit,
                                                       unsigned char value) {
  const auto wordHasOne = [limit, value](auto word) {
    return (FlagsOfBytesBelow(word, limit) | FlagsOfBytesEqual(word, value)) != 0;
  };
  if (size < 8) {
    if (size >= 4)
      return wordHasOne(LoadWord<std::uint32_t>(at)) || wordHasOne(LoadWord<std::uint32_t>(at + size - 4));
    for (std::size_t k = 0; k < size; ++k) {
      const auto byte = static_cast<unsigned char>(at[k]);
      if (byte < limit || byte == value) return true;
    }
    return false;
  }
  for (std::size_t k = 0; k + 8 <= size; k += 8) {
    if (wordHasOne(LoadWord<std::uint64_t>(at + k))) return true;
  }
  return wordHasOne(LoadWord<std::uint64_t>(at + size - 8));
}
