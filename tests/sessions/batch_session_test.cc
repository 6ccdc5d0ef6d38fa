// The batch front end run as a user runs it: the same result file and
// printer stream as an operator's pass with the same answers, the lines on
// standard error, one result file for several sample files, the refusal to
// write over a sample file, the progress line on a terminal only, and whole
// lines after a full disk.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/sessions/program_session.h"
#include "tests/sessions/session_records.h"
#include "tests/sessions/promises.h"

namespace {
// Records of many textures: cumulative percents that rise from a coarse end
// to 100 at a fine end, both anywhere in the record's range, some spread over
// two lines; the same bytes on every run.
std::string GeneratedRecords(int count) {
  std::string bytes;
  unsigned state = 12345;
  const auto next = [&state](unsigned range) {
    state = state * 1103515245u + 12345u;
    return (state >> 8) % range;
  };
  for (int r = 1; r <= count; ++r) {
    char head[160];
    std::snprintf(head, sizeof head, "G%05d,F%d,P7,C3,LAB,7,27,98,40.5,-70.1,GRAB,SITE %d,12,0,2,35.2,50,1,30,19,SAND,"
                  "3.8,4.4,2.3,0.6,2.9,2.5,22.9,0,0,0,0,1", r, r % 7, r % 13);
    std::string line = head;
    const int coarsest = 1 + static_cast<int>(next(6));          // class of the first material
    const int finest = coarsest + 3 + static_cast<int>(next(10));  // class reaching 100
    double cumulative[18] = {};
    double sum = 0;
    for (int i = 1; i <= 17; ++i) {
      if (i >= coarsest && i < finest) sum += 1 + next(40);
      cumulative[i] = sum;
    }
    for (int i = 1; i <= 17; ++i) {
      const double percent = i >= finest ? 100 : 100 * cumulative[i] / (sum + 1 + next(20));
      cumulative[i] = percent;
    }
    for (int i = 17; i >= 1; --i) {  // 11 phi first
      char pair[48];
      std::snprintf(pair, sizeof pair, ",%d,%.1f", i - 6, cumulative[i]);
      line += pair;
      if (r % 9 == 0 && i == 9) line += "\r\n";
    }
    bytes += line + ",$\r\n";
  }
  return bytes;
}

SessionOutcome RunBatch(const ScratchDirectory& scratch, std::vector<std::string> arguments) {
  SessionRun run;
  run.program = GRAINSIZE_BINARY;
  run.arguments = {"batch"};
  for (std::string& argument : arguments) run.arguments.push_back(std::move(argument));
  run.directory = scratch.path;
  return RunSession(run);
}

// The operator's pass over `file` with printed output, the method's letter,
// 0.8 micron, the first record, the proposed result name, no pausing; then
// a key for each rejected record's wait, and the quit.
SessionOutcome RunDialogue(const ScratchDirectory& scratch, const std::string& file, char letter) {
  return RunGrainsize(scratch, std::string("y\n") + letter + "\n0.8\n\n\n\n" + file + "\n\n\n\nn\n" +
                                   std::string(100, '\n'));
}

struct Method {
  const char* word;
  char letter;
};
constexpr Method Methods[] = {{"linear", 'L'}, {"exponential", 'E'}, {"mean", 'M'}};
}  // namespace

// Each method over the example data and over generated records: the result
// file and the printer stream of the batch are the pass's, byte for byte.
TEST(BatchSession, SameResultsAndPrinterStreamAsTheDialogue) {
  const struct {
    const char* name;
    std::string bytes;
  } files[] = {{"SAMPLES.PG", SourceFile("examples/SAMPLES.PG")}, {"G.PG", GeneratedRecords(400)}};
  for (const auto& file : files) {
    for (const Method& method : Methods) {
      SCOPED_TRACE(std::string(file.name) + " with " + method.word);
      const std::string resultName = std::string(1, method.letter) + "_" + file.name;
      ScratchDirectory dialogue, batch;
      WriteWholeFile(dialogue / file.name, file.bytes);
      WriteWholeFile(batch / file.name, file.bytes);
      const SessionOutcome pass = RunDialogue(dialogue, file.name, method.letter);
      ASSERT_EQ(DescribeEnd(pass), "exit 0") << pass.errors;
      const SessionOutcome run =
          RunBatch(batch, {"--method", method.word, "--diameter", "0.8", "--printer", batch / "printer.prn", file.name});
      EXPECT_EQ(DescribeEnd(run), "exit 0") << run.errors;
      EXPECT_EQ(run.screen, "") << "nothing on standard output";
      const std::string results = ReadWholeFile(batch / resultName);
      EXPECT_GT(CrLfLines(results).size(), 20u);
      EXPECT_EQ(results, ReadWholeFile(dialogue / resultName));
      EXPECT_EQ(ReadWholeFile(batch / "printer.prn"), ReadWholeFile(dialogue / "printer.prn"));
    }
  }
}

// --from starts where the dialogue's search finds the lab number.
TEST(BatchSession, FromStartsAtTheLabNumberAsTheSearchFindsIt) {
  ScratchDirectory dialogue, batch;
  const std::string bytes = SourceFile("examples/SAMPLES.PG");
  WriteWholeFile(dialogue / "S.PG", bytes);
  WriteWholeFile(batch / "S.PG", bytes);
  RunGrainsize(dialogue, "n\nm\n0.8\n\n\n\nS.PG\nahe030\n\n\nn\nq\n");
  const SessionOutcome run = RunBatch(batch, {"--method=mean", "--diameter=0.8", "--from", "ahe030", "S.PG"});
  EXPECT_EQ(DescribeEnd(run), "exit 0") << run.errors;
  EXPECT_EQ(CrLfLines(ReadWholeFile(batch / "M_S.PG")).size(), 4u);
  EXPECT_EQ(ReadWholeFile(batch / "M_S.PG"), ReadWholeFile(dialogue / "M_S.PG"));
  EXPECT_EQ(run.errors,
            "S.PG: 3 records read, 3 written, 0 rejected, 0 skipped, 0 warnings\n"
            "S.PG: results in M_S.PG (4 lines)\n"
            "grainsize batch: 1 file, 3 records read, 3 written, 0 rejected, 0 skipped, 0 warnings\n");
}

// Rejections and skipped records name the file, the line where the record
// began and its lab number; a malformed record is skipped and the run goes
// on at the next record that reads whole, or, asked, ends its file's run,
// keeping the lines written; the next file is read either way.
TEST(BatchSession, RejectionsAndSkippedRecordsAreNamed) {
  ScratchDirectory scratch;
  std::string rejected = Record("R00002X");
  rejected.replace(rejected.find(",99.7,"), 6, ",97.7,");
  std::string spread = Record("R00003X");
  spread.replace(spread.find(",9,90.1,"), 8, ",9,\r\n90.1,");
  std::string malformed = Record("R00005X");
  malformed.replace(malformed.find(",GRAB,"), 6, ",");
  WriteWholeFile(scratch / "F.PG", Record("R00001X") + rejected + "\r\n" + spread + Record("R00004X") + malformed +
                                       Record("R00006X"));
  WriteWholeFile(scratch / "G.PG", Record("R00007X") + Record("R00008X"));
  const struct {
    bool stopAtFirstError;
    std::string errors;
    std::size_t linesOfF;
  } cases[] = {
      {false,
       "F.PG:2: R00002X: Cumulative Frequency Percent is not 100 +/- 1\n"
       "F.PG:7: R00005X: End of Record Character ($) NOT IN PROPER LOCATION\n"
       "F.PG:7-7: skipped\n"
       "F.PG: 6 records read, 4 written, 1 rejected, 1 skipped, 0 warnings\n"
       "F.PG: results in L_F.PG (5 lines)\n"
       "G.PG: 2 records read, 2 written, 0 rejected, 0 skipped, 0 warnings\n"
       "G.PG: results in L_G.PG (3 lines)\n"
       "grainsize batch: 2 files, 8 records read, 6 written, 1 rejected, 1 skipped, 0 warnings\n",
       4},
      {true,
       "F.PG:2: R00002X: Cumulative Frequency Percent is not 100 +/- 1\n"
       "F.PG:7: R00005X: End of Record Character ($) NOT IN PROPER LOCATION\n"
       "F.PG: 4 records read, 3 written, 1 rejected, 0 skipped, 0 warnings\n"
       "F.PG: results in L_F.PG (4 lines)\n"
       "G.PG: 2 records read, 2 written, 0 rejected, 0 skipped, 0 warnings\n"
       "G.PG: results in L_G.PG (3 lines)\n"
       "grainsize batch: 2 files, 6 records read, 5 written, 1 rejected, 0 skipped, 0 warnings\n",
       3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stopAtFirstError ? "stopping at the first error" : "going on");
    std::vector<std::string> arguments = {"--method", "linear", "--diameter", "0.8", "F.PG", "G.PG"};
    if (c.stopAtFirstError) arguments.insert(arguments.begin(), "--stop-at-first-error");
    const SessionOutcome run = RunBatch(scratch, arguments);
    EXPECT_EQ(DescribeEnd(run), "exit 1");
    EXPECT_EQ(run.errors, c.errors);
    const std::vector<std::string> lines = WholeResultLines(scratch / "L_F.PG");
    ASSERT_EQ(lines.size(), c.linesOfF);
    EXPECT_TRUE(lines[2].starts_with("R00004X,"));
    if (!c.stopAtFirstError) {
      EXPECT_TRUE(lines[3].starts_with("R00006X,"));
    }
    EXPECT_EQ(WholeResultLines(scratch / "L_G.PG").size(), 2u);
  }
}

// A bad record in the middle of a file costs that record alone: the records
// after it are analysed and written, each named by its own line.
TEST(BatchSession, ABadRecordInTheMiddleCostsOneRecord) {
  std::string misplaced = Record("B00003X");
  misplaced.replace(misplaced.find(",GRAB,"), 6, ",");
  std::string letter = Record("B00003X");
  letter.replace(letter.find(",94.8,"), 6, ",9x4.8,");
  std::string cut = Record("B00003X");
  cut = cut.substr(0, cut.find(",5,69.9,")) + "\r\n";
  std::string overTwoLines = Record("B00004X");
  overTwoLines.replace(overTwoLines.find(",9,90.1,"), 8, ",9,\r\n90.1,");
  std::string noLabNumber = Record("B00003X");
  noLabNumber.erase(0, noLabNumber.find(','));
  const struct {
    const char* what;
    std::string bad;
    std::string named;  // the lines on standard error for the bad record; "" for none
    std::vector<std::string> written;
  } cases[] = {
      {"a misplaced end marker", misplaced,
       "M.PG:3: B00003X: End of Record Character ($) NOT IN PROPER LOCATION\nM.PG:3-3: skipped\n",
       {"B00001X", "B00002X", "B00004X", "B00005X"}},
      {"a letter in a number (read whole: a value of 9)", letter, "",
       {"B00001X", "B00002X", "B00003X", "B00004X", "B00005X"}},
      {"a record cut short", cut,
       "M.PG:3: B00003X: End of Record Character ($) NOT IN PROPER LOCATION\nM.PG:3-3: skipped\n",
       {"B00001X", "B00002X", "B00004X", "B00005X"}},
      {"a record without a lab number", noLabNumber,
       "M.PG:3: (no lab number): the record has no lab number\nM.PG:3-3: skipped\n",
       {"B00001X", "B00002X", "B00004X", "B00005X"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDirectory scratch;
    WriteWholeFile(scratch / "M.PG",
                   Record("B00001X") + Record("B00002X") + c.bad + overTwoLines + Record("B00005X"));
    const SessionOutcome run = RunBatch(scratch, {"--method", "mean", "--diameter", "0.8", "--quiet", "M.PG"});
    EXPECT_EQ(DescribeEnd(run), c.named.empty() ? "exit 0" : "exit 1");
    const std::size_t summary = run.errors.find("M.PG: ");
    ASSERT_NE(summary, std::string::npos) << run.errors;
    // A rejected record's line may come first (the letter's record fails the sum check or not).
    const std::string named = run.errors.substr(0, summary);
    if (!c.named.empty()) {
      EXPECT_EQ(named, c.named);
    }
    std::vector<std::string> written;
    for (const std::string& line : WholeResultLines(scratch / "M_M.PG")) written.push_back(line.substr(0, 7));
    EXPECT_EQ(written, c.written);
  }
}

// Files with CR LF, LF alone or CR alone as line ends name each record by
// the line it begins on, after records spread over two lines; a UTF-8
// byte-order mark is not part of the first lab number.
TEST(BatchSession, LinesOfEveryLineEndAndAByteOrderMark) {
  std::string spread = Record("R00002X");
  spread.replace(spread.find(",9,90.1,"), 8, ",9,\r\n90.1,");
  std::string rejected = Record("R00003X");
  rejected.replace(rejected.find(",99.7,"), 6, ",97.7,");
  std::string malformed = Record("R00005X");
  malformed.replace(malformed.find(",GRAB,"), 6, ",");
  const std::string records = Record("R00001X") + spread + "\r\n" + rejected + Record("R00004X") + malformed;
  for (const std::string lineEnd : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(lineEnd));
    std::string bytes;
    for (std::size_t start = 0, end; (end = records.find("\r\n", start)) != std::string::npos; start = end + 2)
      bytes += records.substr(start, end - start) + lineEnd;
    ScratchDirectory scratch;
    WriteWholeFile(scratch / "F.PG", bytes);
    const SessionOutcome run = RunBatch(scratch, {"--method", "linear", "--diameter", "0.8", "F.PG"});
    EXPECT_EQ(DescribeEnd(run), "exit 1");
    EXPECT_EQ(run.errors,
              "F.PG:5: R00003X: Cumulative Frequency Percent is not 100 +/- 1\n"
              "F.PG:7: R00005X: End of Record Character ($) NOT IN PROPER LOCATION\n"
              "F.PG:7-7: skipped\n"
              "F.PG: 5 records read, 3 written, 1 rejected, 1 skipped, 0 warnings\n"
              "F.PG: results in L_F.PG (4 lines)\n"
              "grainsize batch: 1 file, 5 records read, 3 written, 1 rejected, 1 skipped, 0 warnings\n");
  }
  ScratchDirectory scratch;
  WriteWholeFile(scratch / "B.PG", "\xEF\xBB\xBF" + Record("R00001X") + Record("R00002X"));
  const SessionOutcome run = RunBatch(scratch, {"--method", "linear", "--diameter", "0.8", "--from", "R00001X", "B.PG"});
  EXPECT_EQ(DescribeEnd(run), "exit 0") << run.errors;
  const std::vector<std::string> lines = WholeResultLines(scratch / "L_B.PG");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].starts_with("R00001X,F12,")) << lines[0];
}

// A record the checks let through with values no analysis holds is written
// as it stands, with a warning.
TEST(BatchSession, SuspiciousValuesAreWarned) {
  ScratchDirectory scratch;
  std::string falling = Record("R00001X");
  falling.replace(falling.find(",3,53.0,"), 8, ",3,70.0,");  // the 3 phi cumulative above the 4 phi one
  std::string slip = Record("R00002X");
  slip.replace(slip.find(",6,75.4,"), 8, ",6,1e30,");
  WriteWholeFile(scratch / "W.PG", falling + slip);
  const SessionOutcome run = RunBatch(scratch, {"--method", "mean", "--diameter", "0.8", "--quiet", "W.PG"});
  EXPECT_EQ(DescribeEnd(run), "exit 0") << run.errors;
  EXPECT_NE(run.errors.find("W.PG:1: R00001X: warning: a negative class frequency: 4 phi (-5.7 %)\n"),
            std::string::npos)
      << run.errors;
  EXPECT_NE(run.errors.find("W.PG:2: R00002X: warning: a cumulative percent rises to 1e+30, above 100\n"),
            std::string::npos)
      << run.errors;
  EXPECT_NE(run.errors.find("W.PG: 2 records read, 2 written, 0 rejected, 0 skipped, 3 warnings\n"), std::string::npos)
      << run.errors;
  EXPECT_EQ(WholeResultLines(scratch / "M_W.PG").size(), 2u);
}

// --output puts every file's lines under one header, in a file or on
// standard output, the same bytes either way.
TEST(BatchSession, OneResultFileForSeveralFiles) {
  ScratchDirectory scratch;
  WriteWholeFile(scratch / "A.PG", Record("R00001X") + Record("R00002X"));
  WriteWholeFile(scratch / "B.PG", Record("R00003X"));
  const SessionOutcome toFile =
      RunBatch(scratch, {"--method", "mean", "--diameter", "0.8", "--output", "ALL.CSV", "A.PG", "B.PG"});
  EXPECT_EQ(DescribeEnd(toFile), "exit 0") << toFile.errors;
  const std::vector<std::string> lines = WholeResultLines(scratch / "ALL.CSV");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[2].starts_with("R00003X,"));
  EXPECT_FALSE(std::filesystem::exists(scratch / "M_A.PG"));
  const SessionOutcome toOutput =
      RunBatch(scratch, {"--method", "mean", "--diameter", "0.8", "--output", "-", "A.PG", "B.PG"});
  EXPECT_EQ(DescribeEnd(toOutput), "exit 0") << toOutput.errors;
  EXPECT_EQ(toOutput.screen, ReadWholeFile(scratch / "ALL.CSV"));
}

// No result file may be a sample file of the run, under any name: nothing
// is written, and the sample files are as they were.
TEST(BatchSession, ResultFileThatIsASampleFileIsRefused) {
  ScratchDirectory scratch;
  const std::string records = Record("R00001X");
  WriteWholeFile(scratch / "S.PG", records);
  WriteWholeFile(scratch / "M_S.PG", records);
  symlink((scratch / "S.PG").c_str(), (scratch / "LINK.PG").c_str());
  const std::vector<std::vector<std::string>> runs = {
      {"--output", "S.PG", "S.PG"},
      {"--output", "LINK.PG", "S.PG"},
      {"S.PG", "M_S.PG"},  // the first file's result would be the second file
  };
  for (const std::vector<std::string>& files : runs) {
    std::vector<std::string> arguments = {"--method", "mean", "--diameter", "0.8"};
    arguments.insert(arguments.end(), files.begin(), files.end());
    const SessionOutcome run = RunBatch(scratch, arguments);
    EXPECT_EQ(DescribeEnd(run), "exit 2") << files.back();
    EXPECT_NE(run.errors.find("would overwrite the sample file"), std::string::npos) << run.errors;
    EXPECT_EQ(ReadWholeFile(scratch / "S.PG"), records);
    EXPECT_EQ(ReadWholeFile(scratch / "M_S.PG"), records);
  }
}

// Nor may the printer's file be a sample, result or statistics file of the
// run, nor a printer that cannot be used cut a result file: each is refused
// before anything is written, and every file keeps its bytes.
TEST(BatchSession, PrinterFileInAnotherRoleOrUnusableIsRefused) {
  ScratchDirectory scratch;
  const std::string records = Record("R00001X");
  const std::string earlier = "Lab Number,an earlier run\r\n";
  const std::string printed = "reports of last week\r\n";
  const struct {
    std::vector<std::string> arguments;  // before the sample file
    const char* end;
    std::string message;
  } cases[] = {
      {{"--printer", "S.PG"}, "exit 2", "grainsize batch: The printer's file S.PG would append to the sample file S.PG"},
      {{"--printer", "M_S.PG"}, "exit 2",
       "grainsize batch: The result file M_S.PG would overwrite the printer's file M_S.PG"},
      {{"--printer", "P.PRN", "--output", scratch / "P.PRN"}, "exit 2",
       "grainsize batch: The result file " + scratch / "P.PRN" + " would overwrite the printer's file P.PRN"},
      {{"--printer", "NEW.PRN", "--output", "NEW.PRN"}, "exit 2",
       "grainsize batch: The result file NEW.PRN would overwrite the printer's file NEW.PRN"},
      {{"--printer", "P.PRN", "--statistics", "P.PRN"}, "exit 2",
       "grainsize batch: The statistics file P.PRN would overwrite the printer's file P.PRN"},
      {{"--printer", "/nonexistent/p.prn"}, "exit 2", "grainsize batch: Printer /nonexistent/p.prn: Path not found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    WriteWholeFile(scratch / "S.PG", records);
    WriteWholeFile(scratch / "M_S.PG", earlier);
    WriteWholeFile(scratch / "P.PRN", printed);
    std::vector<std::string> arguments = {"--method", "mean", "--diameter", "0.8", "--quiet"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    arguments.push_back("S.PG");
    const SessionOutcome run = RunBatch(scratch, arguments);
    EXPECT_EQ(DescribeEnd(run), c.end);
    EXPECT_EQ(run.errors, c.message + "\n");
    EXPECT_EQ(ReadWholeFile(scratch / "S.PG"), records);
    EXPECT_EQ(ReadWholeFile(scratch / "M_S.PG"), earlier);
    EXPECT_EQ(ReadWholeFile(scratch / "P.PRN"), printed);
    EXPECT_FALSE(std::filesystem::exists(scratch / "NEW.PRN"));
  }
}

// The command line: every error is exit status 2 with its reason.
TEST(BatchSession, BadCommandLines) {
  ScratchDirectory scratch;
  WriteWholeFile(scratch / "S.PG", Record("R00001X"));
  const struct {
    std::vector<std::string> arguments;
    const char* reason;
  } cases[] = {
      {{"--diameter", "0.8", "S.PG"}, "--method is needed"},
      {{"--method", "mean", "S.PG"}, "--diameter is needed"},
      {{"--method", "median", "--diameter", "0.8", "S.PG"}, "--method wants linear, exponential or mean"},
      {{"--method", "mean", "--diameter", "0", "S.PG"}, "--diameter wants a positive number"},
      {{"--method", "mean", "--diameter", "-0.8", "S.PG"}, "--diameter wants a positive number"},
      {{"--method", "mean", "--diameter", "0.8x", "S.PG"}, "--diameter wants a positive number"},
      {{"--method", "mean", "--diameter", "0.8"}, "no sample file named"},
      {{"--method", "mean", "--diameter", "0.8", "--colour", "S.PG"}, "unknown option: --colour"},
      {{"--method", "mean", "--diameter"}, "--diameter wants a value"},
  };
  for (const auto& c : cases) {
    const SessionOutcome run = RunBatch(scratch, c.arguments);
    EXPECT_EQ(DescribeEnd(run), "exit 2") << c.reason;
    EXPECT_TRUE(run.errors.starts_with(std::string("grainsize batch: ") + c.reason)) << run.errors;
    EXPECT_NE(run.errors.find("Try 'grainsize batch --help'."), std::string::npos);
  }
  EXPECT_FALSE(std::filesystem::exists(scratch / "M_S.PG"));
  const SessionOutcome help = RunBatch(scratch, {"--help"});
  EXPECT_EQ(DescribeEnd(help), "exit 0");
  for (const char* option : {"--method", "--diameter", "--from", "--output", "--printed", "--printer", "--quiet"})
    EXPECT_NE(help.screen.find(option), std::string::npos) << option;
}

// A diameter outside the usual range is used, with a warning; a file that
// cannot be read is named, and the run goes on to the next one.
TEST(BatchSession, UnusualDiameterAndUnreadableFile) {
  ScratchDirectory scratch;
  WriteWholeFile(scratch / "S.PG", Record("R00001X"));
  const SessionOutcome run = RunBatch(scratch, {"--method", "mean", "--diameter", "1.5", "NONE.PG", "S.PG"});
  EXPECT_EQ(DescribeEnd(run), "exit 1");
  EXPECT_NE(run.errors.find("warning: a smallest diameter of 1.5 microns is outside the usual 0.5 to 0.8"),
            std::string::npos)
      << run.errors;
  EXPECT_NE(run.errors.find("grainsize: NONE.PG: File not found\n"), std::string::npos) << run.errors;
  EXPECT_EQ(WholeResultLines(scratch / "M_S.PG").size(), 1u);
}

// A file-size limit fails a write in the middle of a block of lines: the
// file keeps the whole lines that got in, and the stop names the result
// file, once.
TEST(BatchSession, FullDiskLeavesWholeLines) {
  ScratchDirectory scratch;
  std::string records;
  for (int i = 1; i <= 400; ++i) records += Record("R" + std::to_string(10000 + i));
  WriteWholeFile(scratch / "S.PG", records);
  const SessionOutcome outcome = RunSession(UnderFileSizeLimit(MeanBatchRun(scratch, {"S.PG"}, false), 16));
  EXPECT_EQ(DescribeEnd(outcome), "exit 1") << outcome.errors;
  EXPECT_EQ(outcome.errors, "grainsize: M_S.PG: File too large\n");
  const std::vector<std::string> lines = WholeResultLines(scratch / "M_S.PG");
  EXPECT_GT(lines.size(), 5u);
  EXPECT_LT(lines.size(), 400u);
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_TRUE(lines[i].starts_with("R" + std::to_string(10001 + i) + ",")) << lines[i];
}

// The statistics file's lines are held in blocks too: under a file-size
// limit it keeps its header and the whole lines that got in, in order.
TEST(BatchSession, FullDiskLeavesWholeStatisticsLines) {
  ScratchDirectory scratch;
  std::string records;
  for (int i = 1; i <= 400; ++i) records += Record("R" + std::to_string(10000 + i));
  WriteWholeFile(scratch / "S.PG", records);
  const SessionOutcome outcome =
      RunSession(UnderFileSizeLimit(MeanBatchRun(scratch, {"--statistics", "ST.CSV", "S.PG"}, false), 16));
  EXPECT_EQ(DescribeEnd(outcome), "exit 1") << outcome.errors;
  EXPECT_NE(outcome.errors.find("grainsize: ST.CSV: File too large\n"), std::string::npos) << outcome.errors;
  const std::string bytes = ReadWholeFile(scratch / "ST.CSV");
  EXPECT_TRUE(bytes.ends_with("\r\n")) << "the statistics file ends inside a line";
  const std::vector<std::string> lines = CrLfLines(bytes);
  ASSERT_GT(lines.size(), 5u);
  EXPECT_LT(lines.size(), 401u);
  EXPECT_TRUE(lines[0].starts_with("Lab Number,Method,")) << lines[0];
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_TRUE(lines[i].starts_with("R" + std::to_string(10000 + i) + ",MEAN_L_E,")) << lines[i];
    EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), ','), 47) << lines[i];
  }
}

// The progress line: never on standard error that is a file; on a terminal
// (a tmux pane, its bytes logged as they came) drawn in place and erased.
TEST(BatchSession, ProgressOnlyOnATerminal) {
  ScratchDirectory scratch;
  std::string records;
  for (int i = 1; i <= 300; ++i) records += Record("R" + std::to_string(10000 + i));
  WriteWholeFile(scratch / "S.PG", records);
  // The printer command takes its time before it reads, so the run lasts.
  const std::string slowPrinter = "|sleep 1; cat >/dev/null";
  const SessionOutcome toFile =
      RunBatch(scratch, {"--method", "mean", "--diameter", "0.8", "--printer", slowPrinter, "S.PG"});
  EXPECT_EQ(DescribeEnd(toFile), "exit 0") << toFile.errors;
  EXPECT_EQ(toFile.errors,
            "S.PG: 300 records read, 300 written, 0 rejected, 0 skipped, 0 warnings\n"
            "S.PG: results in M_S.PG (301 lines)\n"
            "grainsize batch: 1 file, 300 records read, 300 written, 0 rejected, 0 skipped, 0 warnings\n");

  const std::string tmux = FindProgram("tmux");
  if (tmux.empty()) GTEST_SKIP() << "tmux is not installed; the terminal half of the test needs it";
  const std::string socket = "grainsize-batch-" + std::to_string(getpid());
  const auto Tmux = [&](std::vector<std::string> arguments) {
    SessionRun run;
    run.program = tmux;
    run.arguments = {"-L", socket, "-f", "/dev/null"};
    run.arguments.insert(run.arguments.end(), arguments.begin(), arguments.end());
    run.timeoutSeconds = 10;
    return RunSession(run);
  };
  const std::string command = "cd '" + scratch.path + "' && while [ ! -e go ]; do sleep 0.05; done; '" +
                              GRAINSIZE_BINARY + "' batch --method mean --diameter 0.8 --printer '" + slowPrinter +
                              "' S.PG >/dev/null; echo status=$? > status; exec sleep 60";
  ASSERT_EQ(DescribeEnd(Tmux({"new-session", "-d", "-x", "120", "-y", "20", "sh -c \"" + command + "\""})),
            "exit 0");
  ASSERT_EQ(DescribeEnd(Tmux({"pipe-pane", "-t", "0", "-o", "cat > '" + scratch / "pane.log" + "'"})), "exit 0");
  WriteWholeFile(scratch / "go", "");
  std::string status;
  for (int attempt = 0; attempt < 300 && status.empty(); ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    status = ReadWholeFile(scratch / "status");
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const std::string pane = ReadWholeFile(scratch / "pane.log");
  Tmux({"kill-server"});
  EXPECT_EQ(status, "status=0\n");
  const std::size_t drawn = pane.find("\rS.PG: ");
  ASSERT_NE(drawn, std::string::npos) << pane;
  EXPECT_NE(pane.find(" records/s", drawn), std::string::npos) << pane;
  const std::size_t erased = pane.find("\r\x1b[K", drawn);
  ASSERT_NE(erased, std::string::npos) << "the line is erased at the end";
  EXPECT_NE(pane.find("S.PG: 300 records read, 300 written, 0 rejected, 0 skipped, 0 warnings", erased),
            std::string::npos)
      << pane;
}

// --statistics writes the dialogue's statistics lines, one file for the run,
// and is never a sample file or a result file of the run.
TEST(BatchSession, StatisticsFileAsTheDialoguesAndNeverOverAnotherFile) {
  ScratchDirectory dialogue, batch;
  const std::string bytes = SourceFile("examples/SAMPLES.PG");
  WriteWholeFile(dialogue / "S.PG", bytes);
  WriteWholeFile(batch / "S.PG", bytes);
  RunGrainsize(dialogue, "n\nm\n0.8\n\n\n\nS.PG\n\n\n\nn\n" + std::string(10, '\n'),
               {"--statistics", dialogue / "ST.CSV"});
  const SessionOutcome run =
      RunBatch(batch, {"--method", "mean", "--diameter", "0.8", "--statistics", "ST.CSV", "S.PG"});
  EXPECT_EQ(DescribeEnd(run), "exit 0") << run.errors;
  EXPECT_EQ(CrLfLines(ReadWholeFile(batch / "ST.CSV")).size(), 31u);
  EXPECT_EQ(ReadWholeFile(batch / "ST.CSV"), ReadWholeFile(dialogue / "ST.CSV"));
  for (const char* name : {"S.PG", "M_S.PG"}) {
    const SessionOutcome refused =
        RunBatch(batch, {"--method", "mean", "--diameter", "0.8", "--statistics", name, "S.PG"});
    EXPECT_EQ(DescribeEnd(refused), "exit 2") << name;
    EXPECT_NE(refused.errors.find("would overwrite the"), std::string::npos) << refused.errors;
  }
  EXPECT_EQ(ReadWholeFile(batch / "S.PG"), bytes);
}
