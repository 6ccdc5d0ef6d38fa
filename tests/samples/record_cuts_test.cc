// The places a file is cut between records for helper threads: the first
// line start at or after an offset from which a whole record reads, for
// each kind of line end, past the lines that cannot begin one, and none at
// the end of the file or a Ctrl-Z.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/sample_file.h"
#include "samples/record_cuts.h"
#include "tests/samples/sample_lines.h"

namespace {
std::string Good(const std::string& labNumber) { return Replaced(ExampleLine, "AHE001", labNumber); }

// The lines of a file, "|" standing for a line end, written with `lineEnd`.
std::string WithLineEnds(const std::string& lines, const std::string& lineEnd) {
  std::string bytes;
  for (const char c : lines) bytes += c == '|' ? lineEnd : std::string(1, c);
  return bytes;
}

// "LINE: LABNUMBER" of the cut found from `offset`, or "none".
std::string CutOf(const std::string& bytes, long long offset) {
  SampleFileOpenBytes(bytes);
  RecordCut cut;
  const bool found = FindRecordCut(offset, cut);
  SampleFileClose();
  if (!found) return "none";
  EXPECT_EQ(bytes.compare(static_cast<std::size_t>(cut.start.place.offset), cut.firstField.size(), cut.firstField), 0);
  return std::to_string(cut.start.place.line) + ": " + cut.firstField;
}
}  // namespace

TEST(RecordCuts, TheFirstLineStartFromWhichAWholeRecordReads) {
  const std::size_t line = Good("A1").size();
  const struct {
    const char* label;
    std::string lines;
    long long offset;
    std::string cut;
  } cases[] = {
      {"from the start of a record", Good("A1") + "|" + Good("A2") + "|" + Good("A3") + "|", 0, "2: A2"},
      {"from inside a record", Good("A1") + "|" + Good("A2") + "|" + Good("A3") + "|", 5, "2: A2"},
      {"from the next one's first byte", Good("A1") + "|" + Good("A2") + "|" + Good("A3") + "|",
       static_cast<long long>(line) + 3, "3: A3"},
      {"past a record's second line", Good("A1") + "|" + Replaced(Good("A2"), ",9,90.1,", ",9,|90.1,") + "|" +
                                          Good("A3") + "|",
       static_cast<long long>(line) + 3, "4: A3"},
      {"past a record without a lab number", Good("A1") + "|" + Good("").substr(0) + "|" + Good("A3") + "|", 0,
       "3: A3"},
      {"past blank lines", Good("A1") + "|||" + Good("A2") + "|", 0, "4: A2"},
      {"past a short line", Good("A1") + "|A2,F12,$|" + Good("A3") + "|", 0, "3: A3"},
      {"none after the last record", Good("A1") + "|" + Good("A2") + "|", static_cast<long long>(line) + 3, "none"},
      {"none past a Ctrl-Z", Good("A1") + "|\x1a" + Good("A2") + "|", 0, "none"},
      {"none in a file of one line", Good("A1"), 0, "none"},
  };
  for (const auto& c : cases) {
    for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
      SCOPED_TRACE(std::string(c.label) + (lineEnd[0] == '\n' ? ", LF" : lineEnd[1] ? ", CR LF" : ", CR"));
      // An offset given in CR LF bytes: the LF and CR files are shorter.
      const long long offset = lineEnd[1] ? c.offset : c.offset - (c.offset > static_cast<long long>(line) ? 1 : 0);
      EXPECT_EQ(CutOf(WithLineEnds(c.lines, lineEnd), offset), c.cut);
    }
  }
}

// A helper's reading of the file from a cut: the same record, line and
// place as the program's reading finds there, its own position left alone.
TEST(RecordCuts, AHelpersReadingFromACutReadsAsTheProgramsDoes) {
  const std::string bytes =
      "\xEF\xBB\xBF" + WithLineEnds(Good("A1") + "|" + Good("A2") + "|" + Good("A3") + "|", "\r\n");
  SampleFileOpenBytes(bytes);
  RecordCut cut;
  ASSERT_TRUE(FindRecordCut(10, cut));
  const SampleFilePlace programs = SampleFileHere();
  const SampleFileShare share = SampleFileShared();
  SampleRecord fromProgram, fromHelper;
  SampleFileReturnTo(cut.after);
  ASSERT_EQ(ReadRecord(cut.firstField, fromProgram), RecordRead::Whole);
  const SampleFilePlace programEnd = SampleFileHere();
  SampleFileReturnTo(programs);
  bool whole = false;
  SampleFilePlace helperEnd;
  std::thread helper([&] {
    SampleFileOpenShared(share);
    SampleFileReturnTo(cut.after);
    whole = ReadRecord(cut.firstField, fromHelper) == RecordRead::Whole;
    helperEnd = SampleFileHere();
    SampleFileClose();
  });
  helper.join();
  EXPECT_TRUE(whole);
  EXPECT_EQ(cut.start.place.line, 2);
  for (int k = 1; k <= SampleFieldCount; ++k) EXPECT_EQ(fromHelper.field[k], fromProgram.field[k]) << k;
  EXPECT_EQ(helperEnd.offset, programEnd.offset);
  EXPECT_EQ(helperEnd.line, programEnd.line);
  EXPECT_EQ(SampleFileHere().offset, programs.offset);
  EXPECT_TRUE(SampleFileIsOpen());
  SampleFileClose();
}
