// The readers of the sample file: items, records spread over lines, the end
// marker's place, the ends of the file, the line each record begins on, and
// the batch's record with no lab number.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/sample_file.h"
#include "samples/lab_number_search.h"
#include "samples/record_reader.h"
#include "reports/record_reader_report.h"
#include "tests/samples/sample_lines.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temporary_file.h"

namespace {
const std::string AbortScreen =
    "\n\nEnd of Record Character ($) NOT IN PROPER LOCATION\nAborting Program\n\n\n";

// An item that must be there: the end of the file in its place fails the test.
std::string Item() {
  const std::optional<std::string> item = ReadItem();
  if (!item) ADD_FAILURE() << "no item: the file ended in blanks";
  return item.value_or("");
}

class RecordReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { FakeReset(); }
  void TearDown() override { SampleFileClose(); }
};

// Reads a record from the current position as the record loop does: its first
// field with ReadItem, the rest with ReadRecord; how the read ended.
RecordRead ReadRecordAndItem(SampleRecord& record) {
  const std::optional<std::string> first = ReadItem();
  if (!first) return RecordRead::PastEnd;
  return ReadRecord(*first, record);
}

// The same for a record that must be whole.
SampleRecord ReadWholeRecord() {
  SampleRecord record;
  EXPECT_EQ(ReadRecordAndItem(record), RecordRead::Whole);
  return record;
}

// How the read of a record that must not be whole ended.
RecordRead ReadBrokenRecord() {
  SampleRecord record;
  return ReadRecordAndItem(record);
}

void ExpectSameFields(const SampleRecord& expected, const SampleRecord& actual, const std::string& label) {
  for (int k = 1; k <= SampleFieldCount; ++k) {
    EXPECT_EQ(expected.field[k], actual.field[k]) << label << ", field " << k;
  }
}

// A correct line whose fields 2 to 67 take widths from 0 to 40 in turn, so
// that from one line to the next a field's place gets a longer, a shorter or
// an equally long text. The texts hold bytes below '-' that end nothing
// (blanks, '+', quotes, '#', a tab, a null) and bytes above 127.
std::string VariedLine(int number) {
  static const int widths[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 24, 40};
  static const std::string bytes = std::string("0123456789.-+ E\"#\t") + '\0' + "\x80\xff" "xyz";
  std::string line = "R" + std::to_string(number);
  for (int k = 2; k < SampleFieldCount; ++k) {
    const int width = widths[(number * 5 + k) % std::size(widths)];
    line += ',';
    for (int i = 0; i < width; ++i) line += bytes[(number + k * 3 + i * 7) % bytes.size()];
  }
  return line + ",$";
}

}  // namespace

TEST_F(RecordReaderTest, ExampleLineGivesItsFields) {
  SampleFileOpenBytes(ExampleLine + "\r\n");
  const SampleRecord record = ReadWholeRecord();
  EXPECT_EQ(record.field[1], "AHE001");
  EXPECT_EQ(record.field[12], "SITE 4");
  EXPECT_EQ(record.field[17], "63.4");
  EXPECT_EQ(record.field[34], "11");
  EXPECT_EQ(record.field[35], "99.7");
  EXPECT_EQ(record.field[67], "0");
  EXPECT_EQ(record.field[68], "$");
  ExpectSameFields(RecordOf(ExampleLine), record, "one line");
  EXPECT_EQ(Item(), "");  // the rest of the line after "$"
  EXPECT_TRUE(SampleFileAtEnd());
}

TEST_F(RecordReaderTest, LineEndsAfterAnyCommaChangeNothing) {
  const SampleRecord expected = RecordOf(ExampleLine);
  for (const std::string lineEnd : {"\r\n", "\n", "\r", "\r\n\r\n"}) {
    for (std::size_t comma = ExampleLine.find(','); comma != std::string::npos;
         comma = ExampleLine.find(',', comma + 1)) {
      std::string bytes = ExampleLine;
      bytes.insert(comma + 1, lineEnd);
      SampleFileOpenBytes(bytes + "\r\n");
      const std::string label = "line end after byte " + std::to_string(comma);
      ExpectSameFields(expected, ReadWholeRecord(), label);
      SampleFileClose();
    }
  }
}

TEST_F(RecordReaderTest, LineEndInsideAFieldJoinsItsHalves) {
  for (const std::string lineEnd : {"\r\n", "\n", "\r"}) {
    SampleFileOpenBytes(Replaced(ExampleLine, ",1.7,", ",1." + lineEnd + "7,") + "\r\n");
    const SampleRecord record = ReadWholeRecord();
    EXPECT_EQ(record.field[57], "1.7");
    EXPECT_EQ(record.field[68], "$");
    SampleFileClose();
  }
}

TEST_F(RecordReaderTest, BlanksAndQuotesInsideFieldsAreKept) {
  SampleFileOpenBytes(Replaced(ExampleLine, ",SITE 4,", ", \"SITE 4\",") + "\r\n");
  const SampleRecord record = ReadWholeRecord();
  EXPECT_EQ(record.field[12], " \"SITE 4\"");
  EXPECT_EQ(record.field[13], "12");
}

TEST_F(RecordReaderTest, EndMarkerOutOfPlaceIsToldApart) {
  std::string manyFields;  // 132 more fields: 200 in all
  for (int i = 0; i < 132; ++i) manyFields += ",x";
  const struct {
    const char* label;
    bool afterCorrectRecord;
    std::string line;
  } cases[] = {
      {"67 fields", false, Replaced(ExampleLine, ",GRAB,", ",")},
      {"69 fields", false, Replaced(ExampleLine, ",GRAB,", ",GRAB,GRAB,")},
      {"field 13 written 12$5", false, Replaced(ExampleLine, ",12,0,2,", ",12$5,0,2,")},
      {"200 fields", false, Replaced(ExampleLine, ",$", manyFields + ",$")},
      {"67 fields after a correct record", true, Replaced(ExampleLine, ",GRAB,", ",")},
      {"69 fields after a correct record", true, Replaced(ExampleLine, ",GRAB,", ",GRAB,GRAB,")},
  };
  for (const auto& c : cases) {
    FakeReset();
    SampleFileOpenBytes((c.afterCorrectRecord ? ExampleLine + "\r\n" : "") + c.line + "\r\n");
    if (c.afterCorrectRecord) {
      EXPECT_EQ(ReadWholeRecord().field[68], "$");
      EXPECT_EQ(Item(), "");
      FakeReset();
    }
    EXPECT_EQ(ReadBrokenRecord(), RecordRead::MisplacedEndMarker) << c.label;
    EXPECT_EQ(FakeScreen(), "") << c.label << ": the reader prints nothing";
    SampleFileClose();
  }
}

TEST_F(RecordReaderTest, MisplacedEndMarkerReportBeepsThreeTimes) {
  MisplacedEndMarkerReport();
  EXPECT_EQ(FakeScreen(), AbortScreen);
  EXPECT_EQ(FakeBeeps(), 3);
}

TEST_F(RecordReaderTest, EndMarkerGluedToTheNextLabNumber) {
  SampleFileOpenBytes(ExampleLine + Replaced(ExampleLine, "AHE001", "AHE002") + "\r\n");
  EXPECT_EQ(ReadWholeRecord().field[68], "$");
  EXPECT_EQ(Item(), "AHE002");
}

// A "$" ends its field and stays with it, but only a "$" alone ends the record.
TEST_F(RecordReaderTest, EndMarkerInsideAFieldEndsOnlyThatField) {
  SampleFileOpenBytes(Replaced(ExampleLine, ",12,0,2,", ",12$0,2,") + "\r\n");
  const SampleRecord record = ReadWholeRecord();
  EXPECT_EQ(record.field[13], "12$");
  EXPECT_EQ(record.field[14], "0");
  EXPECT_EQ(record.field[68], "$");
  EXPECT_EQ(FakeBeeps(), 0);
}

TEST_F(RecordReaderTest, SecondRecordFollowsTheFirst) {
  const std::string second = Replaced(Replaced(ExampleLine, "AHE001", "AHE002"), ",99.7,", ",98.9,");
  SampleFileOpenBytes(ExampleLine + "\r\n" + second + "\r\n");
  ReadWholeRecord();
  EXPECT_EQ(Item(), "");  // the rest of the first line
  const SampleRecord record = ReadWholeRecord();
  EXPECT_EQ(record.field[1], "AHE002");
  EXPECT_EQ(record.field[35], "98.9");
  EXPECT_EQ(record.field[68], "$");
}

// The record loop's step to the next record: empty items are passed over
// until an item or the end of the file.
TEST_F(RecordReaderTest, FileEndingsAfterTheLastRecordEndCleanly) {
  for (const std::string ending : {"", "\r\n", "\n", "\x1a", "\r\n\x1a", "\r\n\r\n", "\r\n\x1a" "AHE002,"}) {
    SampleFileOpenBytes(ExampleLine + ending);
    EXPECT_EQ(ReadWholeRecord().field[68], "$");
    std::vector<std::string> items;
    while (!SampleFileAtEnd()) {
      const std::string item = Item();
      if (!item.empty()) items.push_back(item);
    }
    EXPECT_TRUE(items.empty()) << "ending of " << ending.size() << " bytes";
    SampleFileClose();
  }
}

TEST_F(RecordReaderTest, FileEndInsideARecordIsPastTheEnd) {
  for (const std::string& bytes : {ExampleLine.substr(0, 100), ExampleLine.substr(0, ExampleLine.size() - 1),
                                  ExampleLine.substr(0, 200) + "\x1a" + ExampleLine.substr(200)}) {
    FakeReset();
    SampleFileOpenBytes(bytes);
    EXPECT_EQ(ReadBrokenRecord(), RecordRead::PastEnd);
    EXPECT_EQ(FakeBeeps(), 0);
    SampleFileClose();
  }
}

// Wherever the file ends, or a Ctrl-Z ends it, inside the record: past the end.
TEST_F(RecordReaderTest, FileEndAnywhereInARecordIsPastTheEnd) {
  const std::string line = ExampleLine;
  for (std::size_t end = 0; end < line.size(); ++end) {
    for (const std::string& bytes : {line.substr(0, end), line.substr(0, end) + "\x1a" + line.substr(end)}) {
      FakeReset();
      SampleFileOpenBytes(bytes);
      EXPECT_EQ(ReadBrokenRecord(), RecordRead::PastEnd) << "end at " << end;
      SampleFileClose();
    }
  }
}

// Each field's place keeps its room from record to record; what is left of a
// longer text before must not show, nor a shorter one be cut.
TEST_F(RecordReaderTest, FieldsLongerAndShorterThanTheLastRecordsAreWhole) {
  std::string bytes;
  for (int number = 0; number < 60; ++number) bytes += VariedLine(number) + "\r\n";
  SampleFileOpenBytes(bytes);
  SampleRecord record;  // one record read over and over, as the record loop does
  for (int number = 0; number < 60; ++number) {
    std::string first = Item();
    while (first.empty()) first = Item();
    EXPECT_EQ(ReadRecord(first, record), RecordRead::Whole);
    ExpectSameFields(RecordOf(VariedLine(number)), record, "line " + std::to_string(number));
  }
  EXPECT_EQ(Item(), "");
  EXPECT_TRUE(SampleFileAtEnd());
}

// The file is read in blocks of 64 KiB; the edge of the first block falls on
// every byte of a record in turn, of its line end and of the next record's
// first field (the blanks before the record are passed over).
TEST_F(RecordReaderTest, RecordsAcrossTheEdgeOfAReadBlock) {
  constexpr std::size_t Block = 64 * 1024;
  for (const std::string& line : {ExampleLine, VariedLine(3)}) {
    const SampleRecord expected = RecordOf(line);
    for (std::size_t edge = 0; edge <= line.size() + 10; ++edge) {
      const TemporaryFile file(std::string(Block - edge, ' ') + line + "\r\n" + line + "\r\n");
      SampleFileOpen(file.path);
      const std::string label = "block edge at byte " + std::to_string(edge);
      ExpectSameFields(expected, ReadWholeRecord(), label);
      EXPECT_EQ(Item(), "") << label;  // the rest of the first line
      ExpectSameFields(expected, ReadWholeRecord(), label + ", second record");
      SampleFileClose();
    }
  }
}

// Items read in one step from a block, up to its edge: the edge falls on
// every byte of the items after an overlong one. A line feed in the next
// block still belongs to the carriage return before it ("A", then "" for the
// lone carriage return, then "B").
TEST_F(RecordReaderTest, ItemsAcrossTheEdgeOfAReadBlock) {
  constexpr std::size_t Block = 64 * 1024;
  const std::string tail = "A\r\n\rB,C";
  for (std::size_t edge = 0; edge <= tail.size(); ++edge) {
    const TemporaryFile file("first," + std::string(Block - 7 - edge, 'x') + "," + tail);
    SampleFileOpen(file.path);
    const std::string label = "block edge at byte " + std::to_string(edge);
    EXPECT_EQ(Item(), "first") << label;
    EXPECT_EQ(Item(), std::string(LongestStoredText, 'x')) << label;
    for (const std::string expected : {"A", "", "B", "C"}) EXPECT_EQ(Item(), expected) << label;
    EXPECT_TRUE(SampleFileAtEnd()) << label;
    SampleFileClose();
  }
}

TEST_F(RecordReaderTest, ItemsOfTheSearchAndTheNextRecordStep) {
  const struct {
    std::string bytes;
    std::vector<std::string> items;  // read one after another
  } cases[] = {
      {"  AHE001  ,rest", {"AHE001", "rest"}},
      {"\r\nAHE001,", {"", "AHE001"}},
      {"\"AHE 001\",next", {"AHE 001", "next"}},
      {"\"AHE 001\"   \r\nnext", {"AHE 001", "next"}},
      {"\"A,B\"x,y", {"A,B", "x", "y"}},  // after the quote only a comma or a line end is consumed
      {"\"A\"\nB,", {"A", "B"}},           // a line feed alone is skipped by the next item
      {"  \"  quoted  \"  ,", {"  quoted  "}},
      {"A,,B", {"A", "", "B"}},
      {"AB\nCD,E", {"ABCD", "E"}},
      {"AB\n\rCD\r\nE", {"ABCD", "E"}},
      {std::string("A\0B,C", 5), {"AB", "C"}},
      {"AB   \r\nC", {"AB", "C"}},
      {"A B ,C", {"A B", "C"}},
      {"$AHE002,F12", {"$AHE002", "F12"}},
      {"last", {"last"}},
      {"last\r", {"last"}},
      {"\"unclosed", {"unclosed"}},
  };
  for (const auto& c : cases) {
    SampleFileOpenBytes(c.bytes);
    for (const std::string& expected : c.items) EXPECT_EQ(Item(), expected) << c.bytes;
    EXPECT_TRUE(SampleFileAtEnd()) << c.bytes;
    SampleFileClose();
  }
}

TEST_F(RecordReaderTest, ItemOfNothingButBlanksIsNoItem) {
  for (const std::string bytes : {"", "   ", "  \x1a" "AHE001"}) {
    SampleFileOpenBytes(bytes);
    EXPECT_FALSE(ReadItem().has_value()) << bytes.size() << " bytes";
    SampleFileClose();
  }
}

TEST_F(RecordReaderTest, OverlongTextsAreCutAndTheRestReadOn) {
  const std::string longText(100000, 'x');
  const std::string kept(LongestStoredText, 'x');
  SampleFileOpenBytes(longText + "," + Replaced(ExampleLine, ",SITE 4,", "," + longText + ",").substr(7) + "\r\n\"" +
                      longText + "\",after");
  const SampleRecord record = ReadWholeRecord();
  EXPECT_EQ(record.field[1], kept);
  EXPECT_EQ(record.field[12], kept);
  EXPECT_EQ(record.field[13], "12");
  EXPECT_EQ(record.field[68], "$");
  EXPECT_EQ(Item(), "");
  EXPECT_EQ(Item(), kept);
  EXPECT_EQ(Item(), "after");
}

// Any bytes at all: the record loop's reads end in a record, a broken record,
// no item or the end of the file, without reading out of bounds or running on
// for ever.
TEST_F(RecordReaderTest, ArbitraryBytesNeverHangOrCrash) {
  const std::string alphabet(",$\" \r\n\x1a" "a1\0", 10);
  std::mt19937 random(20260101);
  for (int round = 0; round < 3000; ++round) {
    std::string bytes(random() % 400, ' ');
    for (char& c : bytes) c = alphabet[random() % alphabet.size()];
    FakeReset();
    SampleFileOpenBytes(bytes);
    for (int reads = 0; !SampleFileAtEnd(); ++reads) {
      ASSERT_LE(reads, 400) << "round " << round;
      const std::optional<std::string> item = ReadItem();
      if (!item) break;
      if (item->empty()) continue;
      SampleRecord record;
      const RecordRead read = ReadRecord(*item, record);
      if (read != RecordRead::Whole) break;
      EXPECT_EQ(record.field[68], "$");
    }
    SampleFileClose();
  }
}

namespace {
// A sample file from lines in which "|" stands for a line end, written with
// the given one.
std::string WithLineEnds(const std::string& lines, const std::string& lineEnd) {
  std::string bytes;
  for (const char c : lines) bytes += c == '|' ? lineEnd : std::string(1, c);
  return bytes;
}

std::string Lab(const std::string& labNumber) { return Replaced(ExampleLine, "AHE001", labNumber); }

const std::string LineEnds[] = {"\r\n", "\n", "\r"};
}  // namespace

// The line of each record is where its first field begins, with any line
// end, records spread over two lines (after a comma, or inside a field)
// and blank lines between them; for the record loop's step, the batch's
// step and the search.
TEST_F(RecordReaderTest, RecordsAreNamedByTheLineTheyBeginOn) {
  const std::string lines = Lab("A1") + "|" + Replaced(Lab("A2"), ",9,", ",9,|") + "||" +
                            Replaced(Lab("A3"), ",1.7,", ",1.|7,") + "|" + Lab("A4") + "|" + Lab("A5") + "|";
  const std::vector<std::pair<std::string, long>> expected = {{"A1", 1}, {"A2", 2}, {"A3", 5}, {"A4", 7}, {"A5", 8}};
  for (const std::string& lineEnd : LineEnds) {
    const std::string bytes = WithLineEnds(lines, lineEnd);
    const std::string label = "line ends of " + std::to_string(lineEnd.size()) + " byte(s), " +
                              (lineEnd == "\r" ? "CR" : lineEnd == "\n" ? "LF" : "CR LF");
    for (const bool batchStep : {false, true}) {
      SampleFileOpenBytes(bytes);
      std::vector<std::pair<std::string, long>> found;
      SampleRecord record;
      std::string first;
      for (;;) {
        long line = 0;
        NextRecord next;
        if (batchStep) {
          const RecordStart start = ReadRecordStart(first);
          next = start.next;
          line = start.place.line;
        } else {
          next = ReadNextFirstField(first, &line);
        }
        if (next != NextRecord::Found) break;
        found.emplace_back(first, line);
        ASSERT_EQ(ReadRecord(first, record), RecordRead::Whole) << label << ", " << first;
      }
      EXPECT_EQ(found, expected) << label << (batchStep ? ", the batch's step" : "");
      SampleFileClose();
    }
    for (const auto& [labNumber, line] : expected) {
      SampleFileOpenBytes(bytes);
      const SearchResult search = SearchLabNumber(labNumber, true);
      EXPECT_TRUE(search.found) << label << ", " << labNumber;
      EXPECT_EQ(search.line, line) << label << ", the search for " << labNumber;
      SampleFileClose();
    }
  }
}

// The batch's step takes an empty first item that begins a line and has
// fields after it on its line for a record of its own, read whole; the
// record loop's step passes it over, as it always has, and takes the
// second field for the lab number.
TEST_F(RecordReaderTest, RecordWithNoLabNumber) {
  const std::string noLab = Replaced(ExampleLine, "AHE001", "");
  const struct {
    const char* label;
    std::string lines;
    std::vector<std::string> batch;  // lab numbers in turn, "-" for none
    long noLabLine;                  // the line of the record with none, 0 when there is none
  } cases[] = {
      {"between two records", Lab("A1") + "|" + noLab + "|" + Lab("A3") + "|", {"A1", "-", "A3"}, 2},
      {"the first record", noLab + "|" + Lab("A2") + "|", {"-", "A2"}, 1},
      {"blanks before its comma", Lab("A1") + "|  " + noLab + "|", {"A1", "-"}, 2},
      {"after a blank line", Lab("A1") + "||" + noLab + "|", {"A1", "-"}, 3},
      {"a comma after the end marker", Lab("A1") + ",|" + noLab + "|", {"A1", "-"}, 2},
      {"a comma gluing the next record", Lab("A1") + "," + Lab("A2") + "|", {"A1", "A2"}, 0},
      {"a line of commas", Lab("A1") + "|,, ,,|" + Lab("A2") + "|", {"A1", "A2"}, 0},
  };
  for (const auto& c : cases) {
    for (const std::string& lineEnd : LineEnds) {
      const std::string label = std::string(c.label) + ", line end of " + std::to_string(lineEnd.size()) +
                                (lineEnd == "\r" ? " (CR)" : "");
      SampleFileOpenBytes(WithLineEnds(c.lines, lineEnd));
      std::vector<std::string> labs;
      long noLabLine = 0;
      SampleRecord record;
      std::string first = "not cleared";
      for (RecordStart start; (start = ReadRecordStart(first)).next == NextRecord::Found;) {
        labs.push_back(start.labNumberEmpty ? "-" : first);
        if (start.labNumberEmpty) {
          noLabLine = start.place.line;
          EXPECT_EQ(first, "") << label;
        }
        ASSERT_EQ(ReadRecord(first, record), RecordRead::Whole) << label;
      }
      EXPECT_EQ(labs, c.batch) << label;
      EXPECT_EQ(noLabLine, c.noLabLine) << label;
      SampleFileClose();
    }
  }
  SampleFileOpenBytes(Lab("A1") + "\r\n" + noLab + "\r\n");
  std::string first;
  ASSERT_EQ(ReadNextFirstField(first), NextRecord::Found);
  SampleRecord record;
  ASSERT_EQ(ReadRecord(first, record), RecordRead::Whole);
  ASSERT_EQ(ReadNextFirstField(first), NextRecord::Found);
  EXPECT_EQ(first, "F12") << "the record loop's step";
  EXPECT_EQ(ReadRecord(first, record), RecordRead::MisplacedEndMarker);
}

// The fields read and kept nowhere end as ReadRecord's would, and the
// reading stops right after the "$" alone or the 68th field.
TEST_F(RecordReaderTest, FieldsReadWithoutKeepingThem) {
  const struct {
    const char* label;
    std::string line;
    FieldsRead read;
    std::string next;  // the bytes after the place where the reading stopped
  } cases[] = {
      {"whole", ExampleLine + ",next", FieldsRead::Whole, ",next"},
      {"whole over two lines", Replaced(ExampleLine, ",1.7,", ",1.\r\n7,") + "\r\nnext", FieldsRead::Whole, "\r\nnext"},
      {"67 fields", Replaced(ExampleLine, ",GRAB,", ",") + "|next", FieldsRead::EarlyEndMarker, "|next"},
      {"69 fields", Replaced(ExampleLine, ",GRAB,", ",GRAB,GRAB,"), FieldsRead::NoEndMarker, "$"},
      {"12$5 in field 13", Replaced(ExampleLine, ",12,0,2,", ",12$5,0,2,"), FieldsRead::NoEndMarker, "$"},
      {"12$ in field 13", Replaced(ExampleLine, ",12,0,2,", ",12$0,2,"), FieldsRead::Whole, ""},
      {"cut short", ExampleLine.substr(0, 150), FieldsRead::PastEnd, ""},
  };
  for (const auto& c : cases) {
    SampleFileOpenBytes(c.line);
    ASSERT_EQ(Item(), "AHE001") << c.label;
    EXPECT_EQ(ReadFieldsOnly(), c.read) << c.label;
    std::string rest;
    for (int ch; (ch = SampleFileGetChar()) >= 0;) rest += static_cast<char>(ch);
    EXPECT_EQ(rest, c.next) << c.label;
    SampleFileClose();
  }
}
