// The batch form over files as spreadsheets and editors write them: UTF-16
// refused with its reason, foreign separators and a header line named with
// what the program reads instead, and the lines that say where a run's
// results went.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/sessions/program_session.h"
#include "tests/sessions/promises.h"
#include "tests/sessions/session_records.h"

namespace {
SessionOutcome RunBatchIn(const ScratchDirectory& scratch, const std::vector<std::string>& arguments) {
  return RunSession(MeanBatchRun(scratch, arguments, false));
}

// A record's text written as UTF-16 little-endian, each byte followed by a NUL.
std::string Utf16(const std::string& text) {
  std::string wide;
  for (const char c : text) {
    wide += c;
    wide += '\0';
  }
  return wide;
}

constexpr char Expected[] =
    "grainsize reads records of comma-separated fields with decimal points, each ending in a \"$\" field, from "
    "the first line on (see SAMPLE FILE in grainsize(1))";
}  // namespace

// Each foreign file gets its one line after the first record's stop; a
// UTF-16 file is refused before any record is read, and the next file is
// still read.
TEST(LabFiles, ForeignFilesAreNamedWithWhatTheProgramReads) {
  std::string semicolons = Record("AHE001");
  for (char& c : semicolons) {
    if (c == ',') c = ';';
  }
  for (std::size_t at; (at = semicolons.find(".")) != std::string::npos;) semicolons[at] = ',';
  std::string tabs = Record("AHE001");
  for (char& c : tabs) {
    if (c == ',') c = '\t';
  }
  const std::string header =
      "Lab Number,Field ID,Project ID,Cruise ID,Requestor,Month,Day,Year,Latitude,Longitude\r\n";
  const struct {
    const char* what;
    std::string bytes;
    std::string said;  // a line standard error holds
  } cases[] = {
      {"semicolons and decimal commas", semicolons,
       "F.PG: the first line has its fields separated by semicolons, with decimal commas; " + std::string(Expected)},
      {"tabs", tabs, "F.PG: the first line has its fields separated by tabs; " + std::string(Expected)},
      {"a header line", header + Record("AHE001"),
       "F.PG: the first line holds no number, as a header line does; " + std::string(Expected)},
      {"UTF-16 with its byte-order mark", "\xFF\xFE" + Utf16(Record("AHE001")),
       "grainsize: F.PG: the file is UTF-16 text (its byte-order mark is FF FE); grainsize reads 8-bit text with "
       "comma-separated records: save it as UTF-8 or plain text"},
      {"UTF-16 without one", Utf16(Record("AHE001")),
       "grainsize: F.PG: the file looks like UTF-16 text (its first line holds null bytes); grainsize reads 8-bit "
       "text with comma-separated records: save it as UTF-8 or plain text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDirectory scratch;
    WriteWholeFile(scratch / "F.PG", c.bytes);
    WriteWholeFile(scratch / "G.PG", Record("AHE002"));
    const SessionOutcome run = RunBatchIn(scratch, {"--quiet", "F.PG", "G.PG"});
    EXPECT_EQ(DescribeEnd(run), "exit 1");
    EXPECT_NE(run.errors.find(c.said + "\n"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("G.PG: 1 records read, 1 written"), std::string::npos) << run.errors;
  }
  // The header line's file is read on past it: its record is written.
  ScratchDirectory scratch;
  WriteWholeFile(scratch / "F.PG", header + Record("AHE001"));
  RunBatchIn(scratch, {"--quiet", "F.PG"});
  EXPECT_EQ(WholeResultLines(scratch / "M_F.PG").size(), 1u);
}

// After each file's summary, its result file and its lines; at the end of
// the run, once each, the run's own outputs; none of it under --quiet.
TEST(LabFiles, TheRunSaysWhereItsResultsWent) {
  ScratchDirectory scratch;
  WriteWholeFile(scratch / "A.PG", Record("AHE001") + Record("AHE002"));
  WriteWholeFile(scratch / "B.PG", Record("AHE003"));
  std::filesystem::create_directory(scratch / "plots");
  const std::vector<std::string> outputs = {"--statistics", "st.csv", "--report", "page.html", "--plots",
                                            "plots",        "--printer", "out.pdf"};
  std::vector<std::string> arguments = outputs;
  arguments.insert(arguments.end(), {"A.PG", "B.PG"});
  const SessionOutcome run = RunBatchIn(scratch, arguments);
  EXPECT_EQ(DescribeEnd(run), "exit 0") << run.errors;
  EXPECT_EQ(run.errors,
            "A.PG: 2 records read, 2 written, 0 rejected, 0 skipped, 0 warnings\n"
            "A.PG: results in M_A.PG (3 lines)\n"
            "B.PG: 1 records read, 1 written, 0 rejected, 0 skipped, 0 warnings\n"
            "B.PG: results in M_B.PG (2 lines)\n"
            "grainsize batch: 2 files, 3 records read, 3 written, 0 rejected, 0 skipped, 0 warnings\n"
            "grainsize batch: statistics in st.csv (4 lines)\n"
            "grainsize batch: report page in page.html\n"
            "grainsize batch: 7 pictures in plots\n"
            "grainsize batch: printed reports in out.pdf, out-2.pdf\n");
  arguments = {"--quiet", "--output", "ALL.CSV", "A.PG", "B.PG"};
  const SessionOutcome quiet = RunBatchIn(scratch, arguments);
  EXPECT_EQ(quiet.errors,
            "A.PG: 2 records read, 2 written, 0 rejected, 0 skipped, 0 warnings\n"
            "B.PG: 1 records read, 1 written, 0 rejected, 0 skipped, 0 warnings\n"
            "grainsize batch: 2 files, 3 records read, 3 written, 0 rejected, 0 skipped, 0 warnings\n");
  const SessionOutcome once = RunBatchIn(scratch, {"--output", "ALL.CSV", "A.PG", "B.PG"});
  EXPECT_NE(once.errors.find("grainsize batch: results in ALL.CSV (4 lines)\n"), std::string::npos) << once.errors;
}
