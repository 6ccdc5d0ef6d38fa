// Reading operator answers: one item per line, "Redo from start" otherwise.
#include <gtest/gtest.h>

#include "app/answers.h"
#include "tests/support/fake_platform.h"

namespace {

// Each row holds an answer as typed and what ParseAnswer makes of it; text is the first item even
// where oneItem is false, so a refused line still has an expected text.
struct ItemCase {
  const char* line;
  bool oneItem;
  const char* text;
};

// Blanks around an unquoted item go, blanks inside quotes stay. A comma outside quotes makes a
// second item even with nothing after it ("abc,"), and so does text after a closing quote.
TEST(Answers, LineIsTakenAsOneItem) {
  const ItemCase cases[] = {
      {"", true, ""},
      {"   ", true, ""},
      {"  abc  ", true, "abc"},
      {"a b", true, "a b"},
      {"\"  quoted, with comma \"", true, "  quoted, with comma "},
      {"\"quoted\"   ", true, "quoted"},
      {"\"unclosed, runs to the end", true, "unclosed, runs to the end"},
      {"\"quoted\" more", false, "quoted"},
      {"abc,def", false, "abc"},
      {"abc,", false, "abc"},
      {",", false, ""},
      {"C:\\DATA\\", true, "C:\\DATA\\"},
  };
  for (const ItemCase& c : cases) {
    const AnswerItem item = ParseAnswer(c.line);
    EXPECT_EQ(item.oneItem, c.oneItem) << c.line;
    EXPECT_EQ(item.text, c.text) << c.line;
  }
}

struct NumberCase {
  const char* item;
  bool ok;
  double value;
};

// The whole item must be a number: an empty one is 0, and D counts as an exponent letter like E,
// so 2D2 is 2 * 100 = 200. Overflow, hexadecimal and "inf" are refused.
TEST(Answers, NumberItems) {
  const NumberCase cases[] = {
      {"", true, 0},       {"0.8", true, 0.8},   {"-1", true, -1},     {"+.5", true, 0.5},
      {"5.", true, 5},     {"1e-3", true, 1e-3}, {"2D2", true, 200},   {"abc", false, 0},
      {".", false, 0},     {"-", false, 0},      {"1e", false, 0},     {"0.8x", false, 0},
      {"1 2", false, 0},   {"1e999", false, 0},  {"0x10", false, 0},   {"inf", false, 0},
  };
  for (const NumberCase& c : cases) {
    // An accepted row has to overwrite this -99, so the empty item proves that 0 is really stored;
    // refused rows leave the value unchecked.
    double value = -99;
    EXPECT_EQ(ParseNumberAnswer(c.item, value), c.ok) << c.item;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(value, c.value) << c.item;
    }
  }
}

TEST(Answers, RefusedAnswerAsksAgainAfterRedoFromStart) {
  FakeReset();
  // Two refusals of different kinds: "abc" is no number, "1,2" is two items. Each repeats the
  // prompt after the message.
  FakeAnswers({"abc", "1,2", "0.6"});
  EXPECT_DOUBLE_EQ(AskNumber("Size? "), 0.6);
  EXPECT_EQ(FakeScreen(),
            "Size? abc\nRedo from start\nSize? 1,2\nRedo from start\nSize? 0.6\n");
}

TEST(Answers, FirstLetterIsUpperCased) {
  EXPECT_EQ(FirstLetter("yes"), 'Y');
  EXPECT_EQ(FirstLetter("N"), 'N');
  EXPECT_EQ(FirstLetter(""), 0);
  EXPECT_EQ(FirstLetter("1"), '1');
  EXPECT_EQ(UpperCase("ahe001.pg"), "AHE001.PG");
}

}  // namespace
