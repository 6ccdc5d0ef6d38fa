// The screen's sink through the in-memory terminal: the wrap at column 80 by
// every way text is written, control characters shown as blanks, the cursor
// at the end of a full line, a stop's message on a line of its own, and the
// line ends the terminal is told of.
#include <gtest/gtest.h>

#include <string>

#include "output/screen_sink.h"
#include "platform/program_stop.h"
#include "tests/support/fake_platform.h"

namespace {

class ScreenSink : public ::testing::Test {
 protected:
  void SetUp() override { FakeReset(); }
};

// The ways a text reaches the screen: written, or appended to the sink's
// buffer in place as the picture statements do, each looked through for
// control characters or known to hold none.
enum class Way { Write, WritePrintable, AppendChecked, AppendPrintable };

void WriteBy(Way way, const std::string& text) {
  std::string& buffer = ScreenBuffer();
  const std::size_t from = buffer.size();
  switch (way) {
    case Way::Write: ScreenWrite(text); return;
    case Way::WritePrintable: ScreenWritePrintable(text); return;
    case Way::AppendChecked: buffer += text; ScreenWritten(from); return;
    case Way::AppendPrintable: buffer += text; ScreenWrittenPrintable(from); return;
  }
}

// An 80-column screen: the characters in lines of 80, the 81st on the next.
std::string InLinesOf80(const std::string& text) {
  std::string lines;
  for (std::size_t at = 0; at < text.size(); at += 80) {
    if (at) lines += '\n';
    lines += text.substr(at, 80);
  }
  return lines;
}

// A line started at `start`, then a text of `length`: the wrap comes with the
// character after the 80th, and a full line stands at column 80 until the
// next character, written the same way, starts the next one.
TEST_F(ScreenSink, EveryWayWrapsAtColumn80) {
  const struct {
    int start, length, column;
  } cases[] = {
      {0, 79, 79}, {0, 80, 80}, {0, 81, 1},  {70, 9, 79},  {70, 10, 80},
      {70, 11, 1}, {79, 1, 80}, {79, 2, 1},  {0, 160, 80}, {5, 200, 45},
  };
  for (Way way : {Way::Write, Way::WritePrintable, Way::AppendChecked, Way::AppendPrintable}) {
    for (const auto& c : cases) {
      FakeReset();
      const std::string start(c.start, '-');
      const std::string text(c.length, 'x');
      ScreenWritePrintable(start);
      WriteBy(way, text);
      const std::string label = "way " + std::to_string(static_cast<int>(way)) + ", from " +
                                std::to_string(c.start) + ", " + std::to_string(c.length) + " long";
      EXPECT_EQ(FakeScreen(), InLinesOf80(start + text)) << label;
      EXPECT_EQ(ScreenColumn(), c.column) << label;
      WriteBy(way, "y");
      EXPECT_EQ(FakeScreen(), InLinesOf80(start + text + "y")) << label;
    }
  }
}

// A line that ends exactly at column 80 is ended once: the line end takes the
// place of the wrap.
TEST_F(ScreenSink, AFullLineIsEndedOnce) {
  const std::string full(80, 'x');
  ScreenWritePrintableLine(full);
  std::string& buffer = ScreenBuffer();
  std::size_t from = buffer.size();
  buffer += full;
  ScreenWrittenPrintableLine(from);
  ScreenWrite(full);
  ScreenNewLine();
  ScreenWritePrintableLine(full + "yz");
  from = buffer.size();
  buffer += full + "yz";
  ScreenWrittenPrintableLine(from);
  EXPECT_EQ(FakeScreen(), full + "\n" + full + "\n" + full + "\n" + full + "\nyz\n" + full + "\nyz\n");
  EXPECT_EQ(ScreenColumn(), 0);
}

// A control character would be acted on by the terminal behind the back of
// the column kept here: written or appended, each shows as a blank and
// counts as one column, also where the text runs on into the next line.
TEST_F(ScreenSink, ControlCharactersShowAsBlanks) {
  const struct {
    std::string text, shown;
  } cases[] = {
      {"A\tB\x1b" "C", "A B C"},
      {"\x1b[2J", " [2J"},
      {"\a\r\n\f\x7f", "     "},
      {std::string(78, 'x') + "\n\nyy", std::string(78, 'x') + "  \nyy"},
  };
  for (Way way : {Way::Write, Way::AppendChecked}) {
    for (const auto& c : cases) {
      FakeReset();
      WriteBy(way, c.text);
      EXPECT_EQ(FakeScreen(), c.shown) << c.shown;
      EXPECT_EQ(FakeBeeps(), 0) << c.shown;
    }
  }
}

// The cursor put at column 80 stands at the end of a full line: the next
// character starts the next row. A cursor put back over a text writes over it.
TEST_F(ScreenSink, CursorAtColumn80AndOverwriting) {
  ScreenWritePrintable("abcdef");
  ScreenSetCursor(1, 2);
  ScreenWritePrintable("XY");
  EXPECT_EQ(FakeScreen(), "abXYef");
  ScreenSetCursor(1, 80);
  EXPECT_EQ(ScreenColumn(), 80);
  ScreenWritePrintable("z");
  EXPECT_EQ(ScreenRow(), 2);
  EXPECT_EQ(ScreenColumn(), 1);
  EXPECT_EQ(FakeScreen(), "abXYef\nz");
}

// A stop's message stands on a line of its own: after a started or a full
// line it begins a new one, at the start of a line it does not.
TEST_F(ScreenSink, AStopsMessageStandsOnALineOfItsOwn) {
  const struct {
    std::string before, screen;
  } cases[] = {
      {"", "Disk full\n"},
      {"abc", "abc\nDisk full\n"},
      {std::string(80, 'x'), std::string(80, 'x') + "\nDisk full\n"},
  };
  for (const auto& c : cases) {
    FakeReset();
    ScreenWritePrintable(c.before);
    try {
      StopProgram("Disk full");
      ADD_FAILURE() << "no stop";
    } catch (const ProgramStopped& stop) {
      EXPECT_EQ(stop.message, "Disk full");
    }
    EXPECT_EQ(FakeScreen(), c.screen) << c.before;
  }
}

// The terminal finds the screen's rows again after it scrolls from the line
// ends it is told of: each line end and each wrap since the last clear, and
// the one after an answer shown.
TEST_F(ScreenSink, TheTerminalIsToldOfEveryLineEndSinceTheClear) {
  ScreenWritePrintableLine("gone");
  ScreenClear();
  ScreenWritePrintableLine("one");
  ScreenWrite(std::string(81, 'x'));
  ScreenNewLine();
  FakeAnswers({"y"});
  EXPECT_EQ(ScreenReadLine(), "y");
  EXPECT_EQ(FakeLinesEnded(), 4);
  EXPECT_EQ(ScreenRow(), 5);
  EXPECT_EQ(FakeScreen(), "gone\n[clear]\none\n" + std::string(80, 'x') + "\nx\ny\n");
}

}  // namespace
