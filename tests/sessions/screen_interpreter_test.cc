// The screen interpreter of the session driver, on literal screen streams.
#include <gtest/gtest.h>

#include <string>

#include "tests/driver/session_driver.h"

namespace {
// One stream and the text it must leave: rows joined by line feeds, with [clear] on a line of its
// own for each screen clear.
struct StreamCase {
  const char* what;
  std::string stream;
  std::string shown;
};

// Fills a row exactly. The cursor then waits at column 80, and only a further character wraps to
// the next row.
const std::string Eighty(80, 'x');

TEST(ScreenInterpreter, ShowsWhatAnEightyColumnTerminalShows) {
  // Cursor positions are row;column from 1: in the prompt case column 12 is the P of Press, so
  // five blanks erase the word and OK lands in its place. The save and restore literals are split
  // because \x1b7c would be read as one longer hex escape.
  const StreamCase cases[] = {
      {"plain lines", "one\ntwo\n", "one\ntwo"},
      {"the current line without its end", "one\ntwo", "one\ntwo"},
      {"an empty line between", "one\n\ntwo\n", "one\n\ntwo"},
      {"carriage return overwrites", "abcdef\rXY\n", "XYcdef"},
      {"a clear at the start", "\x1b[H\x1b[2Jtext\n", "[clear]\ntext"},
      {"a clear after text", "before\n\x1b[H\x1b[2Jafter", "before\n[clear]\nafter"},
      {"a clear after an open line", "open\x1b[H\x1b[2Jafter", "open\n[clear]\nafter"},
      {"cursor back over a prompt", "For next - Press\x1b[1;12H     \x1b[1;12HOK\n", "For next - OK"},
      {"rows count from the last clear", "old\n\x1b[H\x1b[2Ja\nb\nc\x1b[2;1HB", "old\n[clear]\na\nB\nc"},
      {"a cursor below the text adds lines", "\x1b[H\x1b[2J\x1b[3;5Hz", "[clear]\n\n\n    z"},
      {"home", "\x1b[H\x1b[2Jabc\ndef\x1b[HX", "[clear]\nXbc\ndef"},
      {"save and restore the cursor", "ab\x1b" "7cd\nef\x1b" "8XY", "abXY\nef"},
      {"exactly 80 then a line end is one line", Eighty + "\nnext", Eighty + "\nnext"},
      {"the 81st character wraps", Eighty + "yz", Eighty + "\nyz"},
      {"a carriage return at column 80 stays on the line", Eighty + "\rA", "A" + Eighty.substr(1)},
      {"a cursor move ends a pending wrap", Eighty + "\x1b[1;80HZ", Eighty.substr(0, 79) + "Z"},
      {"other controls are dropped", "a\x1b[0mb\x1b[?25lc\td\n", "abcd"},
      {"trailing blanks are not shown", "abc   \n", "abc"},
      {"an escape at the very end", "abc\x1b", "abc"},
      {"an unfinished control sequence", "abc\x1b[12", "abc"},
  };
  for (const StreamCase& c : cases) {
    EXPECT_EQ(ScreenText(c.stream), c.shown) << c.what;
  }
}

TEST(ScreenInterpreter, CountsBeepsWithoutShowingThem) {
  const ScreenLines screen = InterpretScreen("Bad record\a\a\a\n");
  EXPECT_EQ(screen.beeps, 3);
  EXPECT_EQ(ScreenText(screen), "Bad record");
}

// Four blanks written over "ab" leave a row of four blanks, where ScreenText would show none of
// them.
TEST(ScreenInterpreter, KeepsTrailingBlanksInTheLines) {
  const ScreenLines screen = InterpretScreen("ab\x1b[1;1H    ");
  // Ends the test on a wrong count, since the next line reads the first element.
  ASSERT_EQ(screen.lines.size(), 1u);
  EXPECT_EQ(screen.lines[0], "    ");
}
}  // namespace
