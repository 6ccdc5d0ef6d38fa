// The word-at-a-time search for control characters against the byte-by-byte
// rule: every byte value at every place of texts shorter and longer than a
// word, among neighbours that sit at the edges of the rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "text/control_characters.h"

namespace {

bool HasControlByTheByte(const std::string& text) {
  return std::any_of(text.begin(), text.end(), IsControlCharacter);
}

TEST(ControlCharacters, EveryByteAtEveryPlaceAmongEdgeNeighbours) {
  // Neighbours just above the control range, at 127's sides, and with the
  // top bit set, where a borrow or a wrong mask would show.
  const unsigned char neighbours[] = {32, 33, 'a', 126, 128, 159, 160, 223, 255};
  for (std::size_t length = 1; length <= 19; ++length) {
    for (unsigned char neighbour : neighbours) {
      for (std::size_t place = 0; place < length; ++place) {
        for (int value = 0; value < 256; ++value) {
          std::string text(length, static_cast<char>(neighbour));
          text[place] = static_cast<char>(value);
          ASSERT_EQ(HasControlCharacter(text), HasControlByTheByte(text))
              << "length " << length << " place " << place << " value " << value << " among "
              << int(neighbour);
        }
      }
    }
  }
}

TEST(ControlCharacters, RandomTextsAgreeAndAreBlankedInPlace) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> printable(32, 126);
  for (int round = 0; round < 20000; ++round) {
    std::string text(static_cast<std::size_t>(round % 40), ' ');
    for (char& c : text) c = static_cast<char>(round % 3 == 0 ? byte(random) : printable(random));
    ASSERT_EQ(HasControlCharacter(text), HasControlByTheByte(text)) << round;
    std::string expected = text;
    std::replace_if(expected.begin(), expected.end(), IsControlCharacter, ' ');
    BlankControlCharacters(text.data(), text.size());
    ASSERT_EQ(text, expected) << round;
  }
}

}  // namespace
