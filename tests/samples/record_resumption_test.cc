// Going on after a bad record: the records that follow it, by lab number and
// line, for each kind of bad record in the middle of a file and each kind of
// line end; and the place the run goes on from held against a slow search
// over random files.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/sample_file.h"
#include "samples/record_reader.h"
#include "samples/record_resumption.h"
#include "tests/samples/sample_lines.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temporary_file.h"

namespace {
// The lines of a file, "|" standing for a line end, written with `lineEnd`.
std::string WithLineEnds(const std::string& lines, const std::string& lineEnd) {
  std::string bytes;
  for (const char c : lines) bytes += c == '|' ? lineEnd : std::string(1, c);
  return bytes;
}

std::string Good(const std::string& labNumber) { return Replaced(ExampleLine, "AHE001", labNumber); }
// The kinds of bad record.
std::string Fields67(const std::string& labNumber) { return Replaced(Good(labNumber), ",GRAB,", ","); }
std::string Fields69(const std::string& labNumber) { return Replaced(Good(labNumber), ",GRAB,", ",GRAB,GRAB,"); }
std::string NoEndMarker(const std::string& labNumber) { return Replaced(Good(labNumber), ",$", ""); }
std::string CutShort(const std::string& labNumber) { return Good(labNumber).substr(0, 150); }
std::string EarlyEndMarker(const std::string& labNumber) { return Replaced(Good(labNumber), ",GRAB,", ",$,"); }
std::string DollarInAField(const std::string& labNumber) { return Replaced(Good(labNumber), ",12,0,", ",12$5,0,"); }
// Not a read error: the field is a text, and its number stops at the letter.
std::string LetterInANumber(const std::string& labNumber) { return Replaced(Good(labNumber), ",8.2,", ",8.x2,"); }
// Any record, spread over two lines.
std::string OverTwoLines(const std::string& record) { return Replaced(record, ",9,90.1,", ",9,|90.1,"); }

// The batch's loop over the open sample file: each record's line and lab
// number, with how its read ended when it was not whole; after a bad one,
// the lines passed over, and the search goes on from where it leaves the
// file.
std::vector<std::string> RunOver(const std::string& bytes) {
  SampleFileOpenBytes(bytes);
  std::vector<std::string> log;
  SampleRecord record;
  std::string first;
  for (int records = 0; records < 100; ++records) {
    const RecordStart start = ReadRecordStart(first);
    if (start.next != NextRecord::Found) {
      if (start.next == NextRecord::PastEnd) log.push_back(std::to_string(start.place.line) + ": blanks to the end");
      break;
    }
    const std::string where = std::to_string(start.place.line) + ": " + (start.labNumberEmpty ? "(none)" : first);
    const RecordRead read = ReadRecord(first, record);
    if (read == RecordRead::Whole) {
      log.push_back(where);
      continue;
    }
    log.push_back(where + (read == RecordRead::PastEnd ? " past the end" : " end marker misplaced"));
    const Resumption resumption = ResumeAfterBadRecord(start.place, read);
    log.push_back(std::to_string(resumption.firstLine) + "-" + std::to_string(resumption.lastLine) + " skipped" +
                  (resumption.atEnd ? ", at the end" : ""));
    EXPECT_EQ(resumption.atEnd, SampleFileAtEnd());
  }
  SampleFileClose();
  return log;
}

using Log = std::vector<std::string>;
}  // namespace

// Each kind of bad record between good ones, and in a row, at the start and
// at the end of a file, with CR LF, LF and CR line ends alike.
TEST(RecordResumption, RecordsAfterABadOneAreRead) {
  const struct {
    const char* label;
    std::string lines;
    Log log;
  } cases[] = {
      {"67 fields", Good("A1") + "|" + Fields67("A2") + "|" + Good("A3") + "|",
       {"1: A1", "2: A2 end marker misplaced", "2-2 skipped", "3: A3"}},
      {"69 fields", Good("A1") + "|" + Fields69("A2") + "|" + Good("A3") + "|",
       {"1: A1", "2: A2 end marker misplaced", "2-2 skipped", "3: A3"}},
      {"12$5 in a field", Good("A1") + "|" + DollarInAField("A2") + "|" + Good("A3") + "|",
       {"1: A1", "2: A2 end marker misplaced", "2-2 skipped", "3: A3"}},
      {"a \"$\" alone in the middle", Good("A1") + "|" + EarlyEndMarker("A2") + "|" + Good("A3") + "|",
       {"1: A1", "2: A2 end marker misplaced", "2-2 skipped", "3: A3"}},
      // The bad record runs into the next one, which is found whole.
      {"no \"$\"", Good("A1") + "|" + NoEndMarker("A2") + "|" + Good("A3") + "|" + Good("A4") + "|",
       {"1: A1", "2: A2 end marker misplaced", "2-2 skipped", "3: A3", "4: A4"}},
      {"cut short", Good("A1") + "|" + CutShort("A2") + "|" + Good("A3") + "|" + Good("A4") + "|",
       {"1: A1", "2: A2 end marker misplaced", "2-2 skipped", "3: A3", "4: A4"}},
      {"a letter in a number", Good("A1") + "|" + LetterInANumber("A2") + "|" + Good("A3") + "|",
       {"1: A1", "2: A2", "3: A3"}},
      {"over two lines after a bad one", Good("A1") + "|" + Fields67("A2") + "|" + OverTwoLines(Good("A3")) + "|" + Good("A4") + "|",
       {"1: A1", "2: A2 end marker misplaced", "2-2 skipped", "3: A3", "5: A4"}},
      {"over two lines after one without \"$\"",
       Good("A1") + "|" + NoEndMarker("A2") + "|" + OverTwoLines(Good("A3")) + "|" + Good("A4") + "|",
       {"1: A1", "2: A2 end marker misplaced", "2-2 skipped", "3: A3", "5: A4"}},
      {"bad over two lines", Good("A1") + "|" + OverTwoLines(Fields69("A2")) + "|" + Good("A3") + "|",
       {"1: A1", "2: A2 end marker misplaced", "2-3 skipped", "4: A3"}},
      {"two in a row", Good("A1") + "|" + Fields67("A2") + "|" + Fields69("A3") + "|" + Good("A4") + "|",
       {"1: A1", "2: A2 end marker misplaced", "2-2 skipped", "3: A3 end marker misplaced", "3-3 skipped",
        "4: A4"}},
      // One without "$" hides the bad one it runs into: they read as one.
      {"no \"$\", then 67 fields", Good("A1") + "|" + NoEndMarker("A2") + "|" + Fields67("A3") + "|" + Good("A4") + "|",
       {"1: A1", "2: A2 end marker misplaced", "2-3 skipped", "4: A4"}},
      {"the first", Fields67("A1") + "|" + Good("A2") + "|", {"1: A1 end marker misplaced", "1-1 skipped", "2: A2"}},
      {"the last", Good("A1") + "|" + Fields69("A2") + "|",
       {"1: A1", "2: A2 end marker misplaced", "2-2 skipped, at the end"}},
      {"the last, without a line end", Good("A1") + "|" + Fields69("A2"),
       {"1: A1", "2: A2 end marker misplaced", "2-2 skipped, at the end"}},
      {"the last, cut short", Good("A1") + "|" + CutShort("A2") + "|",
       {"1: A1", "2: A2 past the end", "2-2 skipped, at the end"}},
      {"the last, without \"$\" over two lines", Good("A1") + "|" + OverTwoLines(NoEndMarker("A2")) + "|",
       {"1: A1", "2: A2 past the end", "2-3 skipped, at the end"}},
      {"the next glued to its \"$\"", Good("A1") + "|" + Fields67("A2") + Good("A3") + "|" + Good("A4") + "|",
       {"1: A1", "2: A2 end marker misplaced", "2-2 skipped", "2: A3", "3: A4"}},
      {"blank lines after it", Good("A1") + "|" + Fields67("A2") + "|||" + Good("A3") + "|",
       {"1: A1", "2: A2 end marker misplaced", "2-2 skipped", "5: A3"}},
      {"no lab number after it", Good("A1") + "|" + Fields67("A2") + "|" + Good("") + "|" + Good("A4") + "|",
       {"1: A1", "2: A2 end marker misplaced", "2-2 skipped", "3: (none)", "4: A4"}},
      {"no lab number and 67 fields", Good("A1") + "|" + Fields67("") + "|" + Good("A3") + "|",
       {"1: A1", "2: (none) end marker misplaced", "2-2 skipped", "3: A3"}},
  };
  for (const auto& c : cases) {
    for (const std::string lineEnd : {"\r\n", "\n", "\r"}) {
      FakeReset();
      EXPECT_EQ(RunOver(WithLineEnds(c.lines, lineEnd)), c.log)
          << c.label << ", line ends of " << lineEnd.size() << " byte(s)" << (lineEnd == "\r" ? " (CR)" : "");
    }
  }
}

// A bad record a block away from the place the search must go back to: the
// file is read again from there.
TEST(RecordResumption, GoesBackAcrossReadBlocks) {
  std::string lines = Good("A1") + "|" + NoEndMarker("A2") + "|";
  for (int k = 0; k < 400; ++k) lines += NoEndMarker("B" + std::to_string(k)) + "|";
  lines += Good("A3") + "|" + Fields67("A4") + "|" + Good("A5") + "|";
  const TemporaryFile file(WithLineEnds(lines, "\n"));
  ASSERT_EQ(SampleFileOpenPath(file.path), "");
  std::string first;
  SampleRecord record;
  ASSERT_EQ(ReadRecordStart(first).next, NextRecord::Found);
  ASSERT_EQ(ReadRecord(first, record), RecordRead::Whole);
  const RecordStart bad = ReadRecordStart(first);
  ASSERT_EQ(ReadRecord(first, record), RecordRead::MisplacedEndMarker);
  EXPECT_GT(SampleFileProgressNow().read, 64 * 1024) << "the bad record's reading ran over blocks";
  const Resumption resumption = ResumeAfterBadRecord(bad.place, RecordRead::MisplacedEndMarker);
  EXPECT_EQ(resumption.firstLine, 2);
  EXPECT_EQ(resumption.lastLine, 402);
  const RecordStart next = ReadRecordStart(first);
  EXPECT_EQ(first, "A3");
  EXPECT_EQ(next.place.line, 403);
  EXPECT_EQ(ReadRecord(first, record), RecordRead::Whole);
  SampleFileClose();
}

namespace {
// The place the run goes on from, found the slow way: each place after the
// record's first byte that comes right after a line end or a "$" is read
// from afresh, with the batch's step and ReadRecord, until a whole record
// reads or the first line start after the end marker; the end otherwise.
long long SlowResumption(const std::string& bytes, long long recordStart, long long afterEndMarker, RecordRead read) {
  const long long end = static_cast<long long>(std::min(bytes.find('\x1a'), bytes.size()));
  if (read == RecordRead::PastEnd) return end;
  for (long long at = recordStart + 1; at <= end; ++at) {
    const char before = bytes[at - 1];
    const bool lineStart = before == '\n' || (before == '\r' && (at == end || bytes[at] != '\n'));
    if (!lineStart && before != '$') continue;
    if (lineStart && at >= afterEndMarker) return at;
    SampleFileOpenBytes(bytes);
    for (long long k = 0; k < at; ++k) SampleFileGetChar();
    std::string first;
    SampleRecord record;
    const RecordStart start = ReadRecordStart(first);
    const bool whole = start.next == NextRecord::Found && !start.labNumberEmpty &&
                       ReadRecord(first, record) == RecordRead::Whole;
    SampleFileClose();
    if (whole) return at;
  }
  return end;
}

// Lines of text without commas, blank ones and ones of blanks, one that
// opens a quote: inside a record they make long first items and fields.
std::string Notes(std::mt19937& random, const char* const lineEnds[4]) {
  static const char* const lines[] = {"some notes", "   ", "", "  more notes  ", "\"quoted", "x$y", "$", " \r"};
  std::string notes;
  for (int k = static_cast<int>(random() % 6); k >= 0; --k) notes += std::string(lines[random() % 8]) + lineEnds[random() % 4];
  return notes;
}

// A random file of good and bad records, notes, blank lines, stray commas
// and quotes, records glued together or spread over lines, with line ends of
// every kind.
std::string RandomFile(std::mt19937& random) {
  const char* const lineEnds[] = {"\r\n", "\n", "\r", "\n\r"};
  std::string bytes;
  const int records = 2 + static_cast<int>(random() % 8);
  for (int r = 0; r < records; ++r) {
    const std::string lab = "R" + std::to_string(r);
    std::string record;
    switch (random() % 10) {
      case 0: record = Fields67(lab); break;
      case 1: record = Fields69(lab); break;
      case 2: record = NoEndMarker(lab); break;
      case 3: record = CutShort(lab); break;
      case 4: record = EarlyEndMarker(lab); break;
      case 5: record = Good(random() % 2 ? "" : "\"" + lab + "\""); break;
      default: record = Good(lab); break;
    }
    // Line ends inside the record, after a comma or inside a field, and
    // now and then notes.
    for (int k = static_cast<int>(random() % 3); k > 0; --k) {
      const std::size_t at = random() % record.size();
      record.insert(at, random() % 4 == 0 ? Notes(random, lineEnds) : lineEnds[random() % 4]);
    }
    if (random() % 5 == 0) bytes += Notes(random, lineEnds);
    bytes += record;
    switch (random() % 8) {
      case 0: break;  // the next record glued to this one
      case 1: bytes += ","; break;
      case 2: bytes += std::string(lineEnds[random() % 4]) + ",, ,"; [[fallthrough]];
      default: bytes += lineEnds[random() % 4]; break;
    }
    if (random() % 6 == 0) bytes += lineEnds[random() % 4];
  }
  if (random() % 5 == 0) bytes += "\x1a" + Good("AFTER");
  return bytes;
}
}  // namespace

TEST(RecordResumption, SamePlaceAsTheSlowSearch) {
  std::mt19937 random(20261207);
  int badRecords = 0;
  for (int round = 0; round < 3000; ++round) {
    const std::string bytes = RandomFile(random);
    SampleFileOpenBytes(bytes);
    std::string first;
    SampleRecord record;
    for (int records = 0; records < 40; ++records) {
      const RecordStart start = ReadRecordStart(first);
      if (start.next != NextRecord::Found) break;
      const RecordRead read = ReadRecord(first, record);
      if (read == RecordRead::Whole) continue;
      ++badRecords;
      const long long afterEndMarker = SampleFileProgressNow().read;
      ResumeAfterBadRecord(start.place, read);
      const long long at = SampleFileHere().offset;
      const SampleFilePlace here = SampleFileHere();
      ASSERT_EQ(at, SlowResumption(bytes, start.place.offset, afterEndMarker, read))
          << "round " << round << ", the record at byte " << start.place.offset;
      SampleFileOpenBytes(bytes);  // the slow search opened the bytes afresh
      SampleFileReturnTo(here);
      if (read == RecordRead::PastEnd) break;
    }
    SampleFileClose();
  }
  EXPECT_GT(badRecords, 4000) << "the random files hold bad records of every kind";
}
