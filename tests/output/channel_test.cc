// The channels: plain and picture statements on the screen, the printer and
// the result file, print zones, the screen's line-width rule, open lines.
#include <gtest/gtest.h>

#include <string>

#include "output/channel.h"
#include "platform/result_file.h"
#include "tests/output/result_file_stub.h"
#include "tests/support/fake_platform.h"

namespace {

// Printed bytes and channel columns live outside the fixture, so an open line left by one test
// would shift the zones of the next; each test therefore starts from cleared fakes and column 0.
class Channels : public ::testing::Test {
 protected:
  void SetUp() override {
    FakeReset();
    ResultFileStubReset();
    ResetChannelColumn(OutputChannel::Printer);
    ResetChannelColumn(OutputChannel::ResultFile);
  }
};

// The semicolon puts the first number right after the text; the comma moves the second to the next
// print zone.
void PrintModeLine(OutputChannel channel) {
  PrintPlain(channel, {{TextItem("  Mode      "), Separator::Semicolon},
                       {NumberItem(1.5), Separator::Comma},
                       {NumberItem(23.25), Separator::EndOfLine}});
}

// The text is 12 wide and " 1.5 " takes 5, which gives column 17; the comma fills 11 blanks up to
// 28, where the third 14-wide zone starts, and " 23.25 " brings the line to 35.
const std::string kModeLine = "  Mode       1.5 " + std::string(11, ' ') + " 23.25 ";

TEST_F(Channels, ModeLineReachesTheThirdZone) {
  // Checks the expected text itself, so that a miscounted blank shows here and not as a channel
  // failure.
  ASSERT_EQ(kModeLine.size(), 35u);
  PrintModeLine(OutputChannel::Screen);
  EXPECT_EQ(FakeScreen(), kModeLine + "\n");
  PrintModeLine(OutputChannel::Printer);
  EXPECT_EQ(FakePrinter(), kModeLine + "\r\n");
}

// A number takes a blank or a minus before it and a blank after it, hence two blanks before "Phi":
// one from the number, one from the text.
TEST_F(Channels, WholeNumbersCarrySignAndBlank) {
  PrintPlain(OutputChannel::Screen, {{WholeItem(13), Separator::Semicolon},
                                     {TextItem(" Phi Fq. %,"), Separator::EndOfLine}});
  PrintPlain(OutputChannel::Screen, {{WholeItem(-5), Separator::Semicolon},
                                     {TextItem(" Phi Fq. %,"), Separator::EndOfLine}});
  EXPECT_EQ(FakeScreen(), " 13  Phi Fq. %,\n-5  Phi Fq. %,\n");
}

// Six items each followed by ",": five zones fit the 80-column line.
void PrintSixInZones(OutputChannel channel) {
  static const char* const names[] = {"a", "b", "c", "d", "e", "f"};
  // Each item is a statement of its own, so the zones come out right only if the column is kept
  // between statements.
  for (const char* name : names) PrintPlain(channel, {{TextItem(name), Separator::Comma}});
}

// Expected text with each letter at a zone start, without the blanks of a comma after the last
// one: "ab" gives "a", 13 blanks, "b".
std::string Zones(const std::string& letters) {
  std::string line;
  for (char letter : letters) {
    if (!line.empty()) line.append(14 - (line.size() % 14), ' ');
    line += letter;
  }
  return line;
}

// "e" stands at column 56 counted from 0. Its comma would lead to a zone at 70 that needs 84
// columns, so the line ends there without filling blanks, and the comma after "f" leaves column
// 14.
TEST_F(Channels, ZonesOnTheScreenEndAtColumn57) {
  PrintSixInZones(OutputChannel::Screen);
  EXPECT_EQ(FakeScreen(), Zones("abcde") + "\n" + "f" + std::string(13, ' '));
  EXPECT_EQ(ChannelColumn(OutputChannel::Screen), 14);
}

TEST_F(Channels, ZonesOnThePrinterTakeItAs80Wide) {
  PrintSixInZones(OutputChannel::Printer);
  EXPECT_EQ(FakePrinter(), Zones("abcde") + "\r\n" + "f" + std::string(13, ' '));
  EXPECT_EQ(ChannelColumn(OutputChannel::Printer), 14);
}

// No width applies here: "f" stands at 70 and its comma fills up to 84, where "$" follows.
TEST_F(Channels, ZonesInTheResultFileGoOnWithoutEnd) {
  PrintSixInZones(OutputChannel::ResultFile);
  PrintText(OutputChannel::ResultFile, "$");
  EXPECT_EQ(ResultFileStubBytes(), Zones("abcdef") + std::string(13, ' ') + "$\r\n");
}

// After 14 characters the column is already a zone start, yet the comma still moves on, to 28,
// leaving a whole zone blank.
TEST_F(Channels, CommaAtAZoneStartGoesToTheNextZone) {
  PrintPlain(OutputChannel::Printer, {{TextItem(std::string(14, 'x')), Separator::Comma},
                                      {TextItem("y"), Separator::EndOfLine}});
  EXPECT_EQ(FakePrinter(), std::string(14, 'x') + std::string(14, ' ') + "y\r\n");
}

// The full line and the comma both call for a line end; only one may come out, or an empty line
// would stand before "y".
TEST_F(Channels, CommaAfterAFullScreenLineEndsItOnce) {
  PrintPlain(OutputChannel::Screen, {{TextItem(std::string(80, 'x')), Separator::Comma},
                                     {TextItem("y"), Separator::EndOfLine}});
  EXPECT_EQ(FakeScreen(), std::string(80, 'x') + "\ny\n");
}

TEST_F(Channels, ScreenItemThatDoesNotFitStartsANewLine) {
  const std::string start(70, '-');
  PrintText(OutputChannel::Screen, start, false);
  PrintText(OutputChannel::Screen, "0123456789", false);  // exactly the rest
  // Ends the line filled to exactly 80; a single line end is expected, not one for the full line
  // and another for this statement.
  PrintText(OutputChannel::Screen, "");
  PrintText(OutputChannel::Screen, start, false);
  // 70 + 13 = 83 passes 80, so the whole number moves down instead of being split.
  PrintPlain(OutputChannel::Screen, {{NumberItem(1234567.125), Separator::EndOfLine}});  // 13 wide
  EXPECT_EQ(FakeScreen(), start + "0123456789\n" + start + "\n 1234567.125 \n");
}

// Already at column 0, a new line would not help, so the text is cut at 80 and its last 5
// characters follow below.
TEST_F(Channels, LongScreenTextOnAnEmptyLineRunsOn) {
  PrintText(OutputChannel::Screen, std::string(85, 'x'));
  EXPECT_EQ(FakeScreen(), std::string(80, 'x') + "\nxxxxx\n");
}

TEST_F(Channels, PicturesAndThePrinterAreNotMovedToANewLine) {
  const std::string start(70, '-');
  PrintText(OutputChannel::Screen, start, false);
  // The field is 12 wide, its backslashes included, so from column 70 it is split after 10
  // characters where a plain item would have moved whole.
  PrintPicture(OutputChannel::Screen, "\\          \\", {TextItem("abcdefghijkl")});
  EXPECT_EQ(FakeScreen(), start + "abcdefghij\nkl\n");
  PrintText(OutputChannel::Printer, start, false);
  PrintText(OutputChannel::Printer, "abcdefghijkl");
  EXPECT_EQ(FakePrinter(), start + "abcdefghijkl\r\n");
}

TEST_F(Channels, OpenLineIsContinuedByTheNextStatement) {
  // The picture is used again for each of the four values, its comma included: 4 x 7 = 28 columns.
  // The last argument keeps the line open.
  PrintPicture(OutputChannel::ResultFile, "###.##,",
               {NumberItem(12.5), NumberItem(3), NumberItem(0), NumberItem(100)}, false);
  EXPECT_EQ(ChannelColumn(OutputChannel::ResultFile), 28);
  // Nothing is sent while the line is open; the "$" that ends it sends all the pieces at once.
  EXPECT_EQ(ResultFileStubSends(), 0);
  PrintPlain(OutputChannel::ResultFile, {{WholeItem(7), Separator::Semicolon}});
  PrintText(OutputChannel::ResultFile, "$");
  EXPECT_EQ(ResultFileStubBytes(), " 12.50,  3.00,  0.00,100.00, 7 $\r\n");
  EXPECT_EQ(ResultFileStubSends(), 1);
  EXPECT_EQ(ChannelColumn(OutputChannel::ResultFile), 0);
}

TEST_F(Channels, SameStatementSameCharactersEverywhere) {
  for (OutputChannel channel :
       {OutputChannel::Screen, OutputChannel::Printer, OutputChannel::ResultFile})
    PrintPicture(channel, "Gravel %     ##.##         ##.##", {NumberItem(12.345), NumberItem(8.5)});
  const std::string line = "Gravel %     12.35          8.50";
  EXPECT_EQ(FakeScreen(), line + "\n");
  EXPECT_EQ(FakePrinter(), line + "\r\n");
  EXPECT_EQ(ResultFileStubBytes(), line + "\r\n");
}

// A control character would be a command to the printer: one brought by a
// text item or by the picture itself is printed as a blank, the rest of a
// picture line is sent as it stands.
TEST_F(Channels, PictureControlCharactersReachThePrinterAsBlanks) {
  // The form feed becomes one blank inside the 5-wide text field, so the columns after it stay in
  // place.
  PrintPicture(OutputChannel::Printer, "\\   \\ ##.##", {TextItem("a\fb"), NumberItem(1.5)});
  PrintPicture(OutputChannel::Printer, "#\x1b|", {NumberItem(7)});
  PrintPicture(OutputChannel::Printer, "\\  \\=#", {TextItem("ok"), NumberItem(2)});
  EXPECT_EQ(FakePrinter(), "a b    1.50\r\n7 |\r\nok  =2\r\n");
}

// A text that is not in quotes in the program (from a sample file, say) is
// looked at as it is written: its control characters reach the printer as
// blanks. A text in quotes and its line end go as they stand.
TEST_F(Channels, TextsFromOutsideReachThePrinterAsBlanks) {
  // The literal is split because "C" is a hex digit and would otherwise be read as part of the
  // \x1b escape.
  const std::string fromFile = "A\tB\x1b" "C";
  PrintText(OutputChannel::Printer, fromFile);
  PrintText(OutputChannel::Printer, fromFile, false);
  // Each replaced control character still counts as one column: A, blank, B, blank, C.
  EXPECT_EQ(ChannelColumn(OutputChannel::Printer), 5);
  PrintText(OutputChannel::Printer, "!");
  EXPECT_EQ(ChannelColumn(OutputChannel::Printer), 0);
  EXPECT_EQ(FakePrinter(), "A B C\r\nA B C!\r\n");
}

TEST_F(Channels, NewPrinterPageAndBlankLines) {
  // The form feed follows the open text directly, with no line end between them.
  PrintText(OutputChannel::Printer, "end", false);
  NewPrinterPage();
  PrintBlankLine(OutputChannel::Printer);
  EXPECT_EQ(FakePrinter(), "end\f\r\n\r\n");
  EXPECT_EQ(ChannelColumn(OutputChannel::Printer), 0);
  PrintBlankLine(OutputChannel::Screen);
  PrintText(OutputChannel::Screen, "x");
  EXPECT_EQ(FakeScreen(), "\nx\n");
}

TEST_F(Channels, ANewResultFileStartsAtColumnZero) {
  PrintText(OutputChannel::ResultFile, "half a line,", false);
  ResultFileCreate("A:\\NEW.DAT");
  // The unfinished line stood at column 12; counted on from there, "x" would end at 13 and its
  // comma would add one blank instead of 13.
  ResetChannelColumn(OutputChannel::ResultFile);
  PrintPlain(OutputChannel::ResultFile, {{TextItem("x"), Separator::Comma},
                                         {TextItem("y"), Separator::EndOfLine}});
  EXPECT_EQ(ResultFileStubBytes(), "x" + std::string(13, ' ') + "y\r\n");
}

}  // namespace
