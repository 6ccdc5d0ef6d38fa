// The shared byte tricks held against the byte-by-byte route: the short
// copy at every size, and the word scans with every byte value at every
// place, among neighbours at the edges of the limits, where a borrow or a
// wrong mask would show.
#include "text/byte_scan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

const unsigned char Neighbours[] = {0, 1, 31, 32, 44, 45, 46, 'a', 126, 127, 128, 129, 200, 255};
const unsigned char Limits[] = {1, 32, '-', 128};

TEST(ByteScan, ShortCopyWritesExactlyTheBytes) {
  const std::string from = "ABCDEFGHIJKLMNOPQRS";
  for (std::size_t size = 0; size <= 16; ++size) {
    std::string to(24, '*');
    CopyShortBytes(to.data() + 4, from.data(), size);
    EXPECT_EQ(to, std::string(4, '*') + from.substr(0, size) + std::string(20 - size, '*')) << size;
  }
}

// The first byte below the limit by the flags of a word, against the bytes
// one by one; eight when there is none.
unsigned FirstBelowByTheFlags(const std::string& bytes, unsigned char limit) {
  const std::uint64_t flags = FlagsOfBytesBelow(LoadWord<std::uint64_t>(bytes.data()), limit);
  return flags == 0 ? 8 : FirstFlaggedByte(flags);
}

unsigned FirstBelowByTheByte(const std::string& bytes, unsigned char limit) {
  unsigned k = 0;
  while (k < 8 && static_cast<unsigned char>(bytes[k]) >= limit) ++k;
  return k;
}

TEST(ByteScan, FirstByteBelowALimitInAWord) {
  for (const unsigned char limit : Limits) {
    for (const unsigned char neighbour : Neighbours) {
      for (std::size_t place = 0; place < 8; ++place) {
        for (int value = 0; value < 256; ++value) {
          std::string bytes(8, static_cast<char>(neighbour));
          bytes[place] = static_cast<char>(value);
          ASSERT_EQ(FirstBelowByTheFlags(bytes, limit), FirstBelowByTheByte(bytes, limit))
              << "limit " << int(limit) << " place " << place << " value " << value << " among " << int(neighbour);
        }
      }
    }
  }
  // Words of bytes near the limits everywhere, several below at once.
  std::mt19937 random(5);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(Neighbours) - 1);
  for (int round = 0; round < 200000; ++round) {
    std::string bytes(8, ' ');
    for (char& c : bytes) c = static_cast<char>(Neighbours[pick(random)]);
    for (const unsigned char limit : Limits)
      ASSERT_EQ(FirstBelowByTheFlags(bytes, limit), FirstBelowByTheByte(bytes, limit)) << round;
  }
}

TEST(ByteScan, AnyByteBelowALimitOrEqualToAValue) {
  const struct {
    unsigned char limit;
    unsigned char value;
  } rules[] = {{'-', 128}, {1, 255}, {128, 200}};
  for (const auto rule : rules) {
    const auto byTheByte = [rule](const std::string& text) {
      for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < rule.limit || byte == rule.value) return true;
      }
      return false;
    };
    for (std::size_t length = 0; length <= 19; ++length) {
      for (const unsigned char neighbour : Neighbours) {
        const std::string plain(length, static_cast<char>(neighbour));
        ASSERT_EQ(HasByteBelowOrEqual(plain.data(), length, rule.limit, rule.value), byTheByte(plain))
            << "length " << length << " of " << int(neighbour);
        for (std::size_t place = 0; place < length; ++place) {
          for (int value = 0; value < 256; ++value) {
            std::string text = plain;
            text[place] = static_cast<char>(value);
            ASSERT_EQ(HasByteBelowOrEqual(text.data(), length, rule.limit, rule.value), byTheByte(text))
                << "limit " << int(rule.limit) << " equal " << int(rule.value) << " length " << length
                << " place " << place << " value " << value << " among " << int(neighbour);
          }
        }
      }
    }
  }
}

}  // namespace
