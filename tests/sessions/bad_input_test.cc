// Bad sample files through the real program: each gets the message the text
// gives or a clear one of ours, never a crash, a hang, a NaN or an infinity,
// and the result lines written before a failure stay whole.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/sessions/program_session.h"
#include "tests/sessions/session_records.h"
#include "tests/sessions/promises.h"

namespace {

// Options (printing on, Mean, 0.8 micron, the key), drive and path defaults,
// the file name.
const std::string Start = "y\nm\n0.8\n\n\n\nS.PG\n";
// The lab number (empty: the first item of the file), the disk question, the
// proposed name, no pausing.
const std::string FromFirstItem = "\n\n\nn\n";

std::string Record(const std::string& labNumber = "AHE001") {
  return labNumber +
         ",F12,P7,C3,LAB,7,27,98,40.5,-70.1,GRAB,SITE 4,12,0,2,35.2,63.4,0.9,25.8,9.9,SILTY SAND,3.8,4.4,2.3,"
         "0.6,2.9,2.5,22.9,0,0,0,0,1,11,99.7,10,94.8,9,90.1,8,86.2,7,81.0,6,75.4,5,69.9,4,64.3,3,53.0,2,30.1,1,"
         "8.2,0,1.7,-1,0.9,-2,0.5,-3,0.1,-4,0,-5,0,$\r\n";
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) ADD_FAILURE() << from << " not in the record";
  else text.replace(at, from.size(), to);
  return text;
}

// The record with its size distribution (fields 34 to 67) replaced.
std::string WithDistribution(const std::string& distribution) {
  const std::string record = Record();
  return record.substr(0, record.find(",11,99.7,")) + "," + distribution + ",$\r\n";
}

// Pseudo-random bytes, the same on every run, without a Ctrl-Z (which would
// only end the file early).
std::string Garbage(std::size_t size) {
  std::string bytes;
  uint32_t state = 12345;
  while (bytes.size() < size) {
    state = state * 1103515245 + 12345;
    const char c = static_cast<char>(state >> 16);
    if (c != 26) bytes += c;
  }
  return bytes;
}

struct BadFileCase {
  const char* what;  // what the operator sees
  std::string bytes;
  std::string script;   // after the file name
  const char* end;      // "exit 0", "exit 1"
  const char* message;  // shown on the screen (the last line for a stop)
  std::size_t lines;    // record lines in the result file
};

TEST(BadInput, SampleFilesGetTheirMessageAndKeepThePromises) {
  const std::string record = Record();
  const BadFileCase cases[] = {
      {"binary garbage: the end of the file inside the first record", Garbage(4000), FromFirstItem, "exit 1",
       "Input past end of file", 0},
      {"binary garbage after a good record: its line is kept", Record() + Garbage(4000), FromFirstItem,
       "exit 1", "Input past end of file", 1},
      // A file without a record says so at once, rather than asking for lab
      // numbers it can never find.
      {"an empty file", "", "AHE001\n", "exit 1", "No records in C:\\S.PG", 0},
      {"an empty file, from the first record", "", FromFirstItem, "exit 1", "No records in C:\\S.PG", 0},
      {"only line ends, from the first record", "\r\n\r\n\n\r", FromFirstItem, "exit 1",
       "No records in C:\\S.PG", 0},
      {"only blanks, commas and line ends", "  ,\r\n , ,\r\n", "AHE001\n", "exit 1", "No records in C:\\S.PG",
       0},
      {"blank lines before the first record: it is the first", "\r\n\r\n" + record, FromFirstItem + "q\n",
       "exit 0", "End of File", 1},
      {"no $ at all: the end of the file inside the record", Replaced(record, "$", ""), FromFirstItem,
       "exit 1", "Input past end of file", 0},
      {"fields of 10,000 characters are kept and written", Replaced(record, "GRAB", std::string(10000, 'G')),
       FromFirstItem + "q\n", "exit 0", "End of File", 1},
      {"NUL bytes inside text fields are kept", Replaced(record, "SITE 4", std::string("SI\0TE 4", 7)),
       FromFirstItem + "q\n", "exit 0", "End of File", 1},
      {"a NUL inside a cumulative percent ends its number: the sum check",
       Replaced(record, ",99.7,", std::string(",9\0009.7,", 7)), FromFirstItem + "kq\n", "exit 0",
       "Cumulative Frequency Percent is not 100 +/- 1", 0},
      {"Ctrl-Z in the middle of a record", record.substr(0, 100) + "\x1a" + record.substr(100), FromFirstItem,
       "exit 1", "Input past end of file", 0},
      {"Ctrl-Z after a record ends the file cleanly", record + "\x1a" + Record("AHE002"), FromFirstItem + "q\n",
       "exit 0", "End of File", 1},
      {"non-numeric and empty cumulative percents count as 0: the record is processed",
       Replaced(Replaced(record, ",94.8,", ",abc,"), ",90.1,", ",,"), FromFirstItem + "q\n", "exit 0",
       "End of File", 1},
      {"a non-numeric phi size: uneven intervals", Replaced(record, ",9,90.1,", ",x,90.1,"),
       FromFirstItem + "kq\n", "exit 0", " Phi intervals are not even", 0},
      {"an empty phi size: uneven intervals", Replaced(record, ",9,90.1,", ",,90.1,"), FromFirstItem + "kq\n",
       "exit 0", " Phi intervals are not even", 0},
      {"1e308 and -1e308 as cumulative percents: the sum check",
       Replaced(Replaced(record, ",94.8,", ",1e308,"), ",90.1,", ",-1e308,"), FromFirstItem + "kq\n", "exit 0",
       "Cumulative Frequency Percent is not 100 +/- 1", 0},
      {"1e308 as a phi size: uneven intervals", Replaced(record, ",9,90.1,", ",1e308,90.1,"),
       FromFirstItem + "kq\n", "exit 0", " Phi intervals are not even", 0},
      {"1e-320 as cumulative percents counts as nothing",
       Replaced(Replaced(record, ",-4,0,", ",-4,1e-320,"), ",-5,0,", ",-5,1e-320,"), FromFirstItem + "q\n",
       "exit 0", "End of File", 1},
      {"original percents that overflow every picture are shown in the overflow form",
       Replaced(record, ",63.4,0.9,25.8,9.9,", ",1e308,-1e308,1e300,1e-320,"), FromFirstItem + "q\n", "exit 0",
       "End of File", 1},
      {"a cumulative percent of 1e200 that still adds up: the mean overflows every picture",
       Replaced(record, ",1,8.2,", ",1,1e200,"), FromFirstItem + "q\n", "exit 0", "Mean               =%-8553.95D+194", 1},
      {"a cumulative percent of 1e307: the frequencies overflow, the sum check",
       Replaced(record, ",1,8.2,", ",1,1e307,"), FromFirstItem + "kq\n", "exit 0",
       "Cumulative Frequency Percent is not 100 +/- 1", 0},
      {"decreasing cumulative percents: negative frequencies are processed",
       Replaced(Replaced(record, ",1,8.2,", ",1,50,"), ",0,1.7,", ",0,90,"), FromFirstItem + "q\n", "exit 0",
       "End of File", 1},
      {"the finest non-zero class is the coarsest",
       WithDistribution("11,100,10,100,9,100,8,100,7,100,6,100,5,100,4,100,3,100,2,100,1,100,0,100,-1,100,-2,"
                        "100,-3,100,-4,100,-5,100"),
       FromFirstItem + "q\n", "exit 0", "End of File", 1},
  };
  for (const BadFileCase& c : cases) {
    ScratchDirectory scratch;
    WriteWholeFile(scratch / "S.PG", c.bytes);
    const SessionOutcome outcome = RunGrainsize(scratch, Start + c.script);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DescribeEnd(outcome), c.end) << outcome.errors;
    if (c.end == std::string("exit 0")) {
      EXPECT_NE(ScreenText(outcome.screen).find(c.message), std::string::npos);
    } else {
      EXPECT_EQ(LastScreenLine(outcome), c.message);
      EXPECT_NE(outcome.errors.find(c.message), std::string::npos) << outcome.errors;
    }
    EXPECT_EQ(ExpectPromisesKept(scratch, outcome).size(), c.lines);
  }
}

// Control characters in the texts of a record (an escape sequence, a bell, a
// tab, a form feed, a line end inside a quoted lab number) reach neither the
// terminal, nor the printer, nor the result line as such: the screen and the
// printer show a blank for each, so the reports keep their layout and the
// printer its pages, and the result line stays one line of 46 items.
TEST(BadInput, ControlCharactersOfTheTextsAreShownAsBlanks) {
  auto formFeeds = [](const std::string& bytes) { return std::count(bytes.begin(), bytes.end(), '\f'); };
  ScratchDirectory clean;
  WriteWholeFile(clean / "S.PG", Record());
  ASSERT_EQ(DescribeEnd(RunGrainsize(clean, Start + FromFirstItem + "q\n")), "exit 0");
  ScratchDirectory scratch;
  const std::string record =
      "\"AHE\r\n001\"" + Replaced(Replaced(Record().substr(6), "SITE 4", "\x1b]0;T\x07\x1b[2J\tS"), "F12", "F\f12");
  WriteWholeFile(scratch / "S.PG", record);
  const SessionOutcome outcome = RunGrainsize(scratch, Start + FromFirstItem + "q\n");
  EXPECT_EQ(DescribeEnd(outcome), "exit 0") << outcome.errors;
  EXPECT_EQ(outcome.screen.find("\x1b]"), std::string::npos);
  EXPECT_EQ(outcome.screen.find_first_of("\t\f"), std::string::npos);
  EXPECT_EQ(InterpretScreen(outcome.screen).beeps, 0);
  const std::string screen = ScreenText(outcome.screen);
  EXPECT_NE(screen.find(" Found AHE  001"), std::string::npos) << screen;
  EXPECT_NE(screen.find("AHE  001   F 12 "), std::string::npos) << screen;
  EXPECT_NE(screen.find("GRAB        ]0;T  [2J 12"), std::string::npos) << screen;
  const std::string printer = ReadWholeFile(scratch / "printer.prn");
  EXPECT_EQ(printer.find_first_of("\x1b\x07\t"), std::string::npos);
  EXPECT_EQ(formFeeds(printer), formFeeds(ReadWholeFile(clean / "printer.prn")));
  const std::vector<std::string> lines = ExpectPromisesKept(scratch, outcome);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("AHE  001,F\f12,")) << lines[0];
}

// The same records with CR LF, LF alone or CR alone as line ends, or with a
// stray comma after the end marker, give the same result lines.
TEST(BadInput, LineEndsOfEveryKindGiveTheSameResultLines) {
  const std::string twoRecords = Record("AHE001") + Record("AHE002");
  auto withLineEnd = [&](const std::string& lineEnd) {
    std::string bytes;
    for (std::size_t start = 0, end; (end = twoRecords.find("\r\n", start)) != std::string::npos; start = end + 2)
      bytes += twoRecords.substr(start, end - start) + lineEnd;
    return bytes;
  };
  std::vector<std::string> expected;
  for (const std::string lineEnd : {"\r\n", "\n", "\r", ",\r\n"}) {
    ScratchDirectory scratch;
    WriteWholeFile(scratch / "S.PG", withLineEnd(lineEnd));
    const SessionOutcome outcome = RunGrainsize(scratch, Start + FromFirstItem + "q\n");
    SCOPED_TRACE(testing::PrintToString(lineEnd));
    EXPECT_EQ(DescribeEnd(outcome), "exit 0") << outcome.errors;
    const std::vector<std::string> lines = ExpectPromisesKept(scratch, outcome);
    ASSERT_EQ(lines.size(), 2u);
    if (expected.empty()) expected = lines;
    EXPECT_EQ(lines, expected);
  }
}

// The same file with CR LF, LF alone or CR alone as line ends: the stop
// line of a malformed record names the line it begins on, after a record
// spread over two lines.
TEST(BadInput, StopLineNamesTheLineWithAnyLineEnd) {
  const std::string records = Record("AHE001") + Replaced(Record("AHE002"), ",SILTY SAND,", ",\r\nSILTY SAND,") +
                              Record("AHE003") + Replaced(Record("AHE004"), ",GRAB,", ",");
  for (const std::string lineEnd : {"\r\n", "\n", "\r"}) {
    std::string bytes;
    for (std::size_t start = 0, end; (end = records.find("\r\n", start)) != std::string::npos; start = end + 2)
      bytes += records.substr(start, end - start) + lineEnd;
    ScratchDirectory scratch;
    WriteWholeFile(scratch / "S.PG", bytes);
    const SessionOutcome outcome = RunGrainsize(scratch, Start + FromFirstItem);
    SCOPED_TRACE(testing::PrintToString(lineEnd));
    EXPECT_EQ(DescribeEnd(outcome), "exit 1");
    EXPECT_EQ(outcome.errors, "C:\\S.PG:5: AHE004: End of Record Character ($) NOT IN PROPER LOCATION\n");
    EXPECT_EQ(ExpectPromisesKept(scratch, outcome).size(), 3u);
  }
}

// The byte-order mark a spreadsheet writes before "CSV UTF-8" is not part of
// the first lab number: it is found by its number, and its result line
// begins with it.
TEST(BadInput, ByteOrderMarkIsNotPartOfTheFirstLabNumber) {
  ScratchDirectory scratch;
  WriteWholeFile(scratch / "S.PG", "\xEF\xBB\xBF" + Record("AHE001") + Record("AHE002"));
  const SessionOutcome outcome = RunGrainsize(scratch, Start + "ahe001\n\n\nn\nq\n");
  EXPECT_EQ(DescribeEnd(outcome), "exit 0") << outcome.errors;
  EXPECT_NE(ScreenText(outcome.screen).find(" Found AHE001\n"), std::string::npos);
  const std::vector<std::string> lines = ExpectPromisesKept(scratch, outcome);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].starts_with("AHE001,F12,")) << lines[0];
}

// Only a guard against a hang, never a measure of speed: reading 100 MB
// takes a few seconds, several times more under the sanitizers.
constexpr int HangGuardSeconds = 120;

// A single line of 100 MB without a comma: the search reads it through as one
// item, of which only the first 32767 characters are kept, in
// flat memory.
TEST(BadInput, HundredMegabyteLineWithoutAComma) {
  ScratchDirectory scratch;
  {
    std::ofstream file(scratch / "S.PG", std::ios::binary);
    const std::string block(1 << 20, 'A');
    for (int i = 0; i < 100; ++i) file << block;
  }
  // Not found as "B", then found as the empty lab number: the end of the file
  // inside the record.
  SessionRun run;
  run.program = GRAINSIZE_BINARY;
  run.arguments = {"--drive", "C=" + scratch.path, "--printer", scratch / "printer.prn"};
  run.directory = scratch.path;
  run.script = Start + "B\n" + FromFirstItem;
  run.timeoutSeconds = HangGuardSeconds;
  const SessionOutcome outcome = RunSession(run);
  EXPECT_EQ(DescribeEnd(outcome), "exit 1") << outcome.errors;
  const std::string screen = ScreenText(outcome.screen);
  EXPECT_NE(screen.find(" Did NOT find B\n Please try again with another Lab Number."), std::string::npos);
  EXPECT_EQ(LastScreenLine(outcome), "Input past end of file");
  struct rusage usage {};
  getrusage(RUSAGE_CHILDREN, &usage);
  EXPECT_LT(usage.ru_maxrss, 64 * 1024) << "kilobytes at most of the program";
  ExpectPromisesKept(scratch, outcome);
}

// A sample file the program cannot read: it stops with the system's reason.
void ExpectSampleFileRefused(const std::string& fileName, const std::string& message) {
  ScratchDirectory scratch;
  std::filesystem::create_directory(scratch / "SUB");
  WriteWholeFile(scratch / "S.PG", Record());
  chmod((scratch / "S.PG").c_str(), 0);
  const SessionOutcome outcome = RunGrainsize(scratch, "y\nm\n0.8\n\n\n\n" + fileName + "\n\n");
  EXPECT_EQ(DescribeEnd(outcome), "exit 1") << outcome.errors;
  EXPECT_EQ(LastScreenLine(outcome), message);
  ExpectPromisesKept(scratch, outcome);
}

TEST(BadInput, SampleFileThatIsADirectory) { ExpectSampleFileRefused("SUB", "Is a directory"); }

// A FIFO (with or without a writer) or a device would block the read or
// never end: each is refused when it is opened, before a byte is read.
TEST(BadInput, SampleFileThatIsNotARegularFileIsRefusedAtOnce) {
  ScratchDirectory scratch;
  ASSERT_EQ(mkfifo((scratch / "FIFO.PG").c_str(), 0666), 0);
  // Drive D: is /dev.
  for (const std::string name : {"C\nFIFO.PG", "D\nzero", "D\nnull"}) {
    SCOPED_TRACE(name);
    const SessionOutcome outcome =
        RunGrainsize(scratch, "n\nm\n0.8\n\n" + name.substr(0, 1) + "\n\n" + name.substr(2) + "\n\n",
                     {"--drive", "D=/dev"});
    EXPECT_EQ(DescribeEnd(outcome), "exit 1") << outcome.errors;
    EXPECT_EQ(LastScreenLine(outcome), "Not a regular file");
    EXPECT_EQ(outcome.errors, "Not a regular file\n");
  }
}

TEST(BadInput, SampleFileWithoutReadPermission) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
  ExpectSampleFileRefused("S.PG", "Permission denied");
}

}  // namespace
