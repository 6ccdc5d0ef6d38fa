// The batch form's outputs checked before the first record: a destination
// whose folder is missing, a file where a folder should be, a directory
// where the file should be, stops the run with the path and the reason,
// exit status 2, and nothing made or cut; the printer is checked before
// anything is cut. A result file beside its sample file that cannot be made
// costs that file only. A failure during the run names the file it came
// from, once. And where a picture's name is another output's, the picture
// takes the next free name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/sessions/directory_state.h"
#include "tests/sessions/program_session.h"
#include "tests/sessions/promises.h"
#include "tests/sessions/session_records.h"

namespace {
SessionOutcome RunBatch(const ScratchDirectory& scratch, const std::vector<std::string>& arguments) {
  return RunSession(MeanBatchRun(scratch, arguments));
}
}  // namespace

TEST(OutputPlaces, EachDestinationIsCheckedBeforeAnythingChanges) {
  const struct {
    std::vector<std::string> options;
    std::string message;
  } cases[] = {
      {{"--output", "nofolder/r.csv"}, "--output nofolder/r.csv: Path not found"},
      {{"--output", "FILE/r.csv"}, "--output FILE/r.csv: Path not found"},
      {{"--output", "DIR"}, "--output DIR: Is a directory"},
      {{"--statistics", "nofolder/s.csv"}, "--statistics nofolder/s.csv: Path not found"},
      {{"--statistics", "DIR"}, "--statistics DIR: Is a directory"},
      {{"--report", "nofolder/p.html"}, "--report nofolder/p.html: Path not found"},
      {{"--report", "DIR"}, "--report DIR: Is a directory"},
      {{"--printer", "nofolder/p.prn"}, "Printer nofolder/p.prn: Path not found"},
      {{"--printer", "DIR"}, "Printer DIR: Is a directory"},
      {{"--printer", "nofolder/p.pdf"}, "Printer nofolder/p.pdf: Path not found"},
      {{"--printer", "P.pdf"}, "Printer P-2.pdf: Is a directory"},
      {{"--plots", "nofolder"}, "--plots nofolder: No such file or directory"},
      {{"--plots", "FILE"}, "--plots FILE: Not a directory"},
      // The printer before the result file beside the sample file is cut.
      {{"--statistics", "ST.CSV", "--printer", "nofolder/p.prn"}, "Printer nofolder/p.prn: Path not found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    ScratchDirectory scratch;
    WriteWholeFile(scratch / "S.PG", Record("R00001X"));
    WriteWholeFile(scratch / "T.PG", Record("R00002X"));
    WriteWholeFile(scratch / "M_S.PG", "an earlier run's results\r\n");
    WriteWholeFile(scratch / "ST.CSV", "an earlier run's statistics\r\n");
    WriteWholeFile(scratch / "FILE", "a file");
    std::filesystem::create_directory(scratch / "DIR");
    std::filesystem::create_directory(scratch / "P-2.pdf");
    const auto before = DirectoryState(scratch.path);
    std::vector<std::string> arguments = c.options;
    arguments.insert(arguments.end(), {"S.PG", "T.PG"});
    const SessionOutcome outcome = RunBatch(scratch, arguments);
    EXPECT_EQ(DescribeEnd(outcome), "exit 2");
    EXPECT_EQ(outcome.errors, "grainsize batch: " + c.message + "\n");
    EXPECT_EQ(DirectoryState(scratch.path), before);
  }
}

// A result file beside its sample file that cannot be made is named, the
// file's run is not made, and the next file is run.
TEST(OutputPlaces, AResultFileBesideItsSampleFileCostsThatFileOnly) {
  ScratchDirectory scratch;
  WriteWholeFile(scratch / "A.PG", Record("R00001X"));
  WriteWholeFile(scratch / "B.PG", Record("R00002X"));
  std::filesystem::create_directory(scratch / "M_A.PG");
  const SessionOutcome outcome = RunBatch(scratch, {"A.PG", "B.PG"});
  EXPECT_EQ(DescribeEnd(outcome), "exit 1");
  EXPECT_TRUE(outcome.errors.starts_with("grainsize: M_A.PG: Is a directory\n")) << outcome.errors;
  EXPECT_NE(outcome.errors.find("B.PG: 1 records read, 1 written"), std::string::npos) << outcome.errors;
  EXPECT_EQ(WholeResultLines(scratch / "M_B.PG").size(), 1u);
}

// A file-size limit reached in the middle of the run by the statistics file,
// or by a PDF print job: the stop names that file (the printer as the
// printer), once, and a statistics file keeps whole lines.
TEST(OutputPlaces, AFailureDuringTheRunNamesItsFile) {
  const struct {
    std::vector<std::string> options;
    const char* message;
  } cases[] = {
      {{"--statistics", "ST.CSV"}, "grainsize: ST.CSV: File too large\n"},
      {{"--printer", "JOB.pdf"}, "grainsize: Printer JOB.pdf: File too large\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    ScratchDirectory scratch;
    std::string records;
    for (int i = 1; i <= 300; ++i) records += Record("R" + std::to_string(10000 + i));
    WriteWholeFile(scratch / "S.PG", records);
    std::vector<std::string> arguments = {"--output", "-"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    arguments.push_back("S.PG");
    const SessionOutcome outcome = RunSession(UnderFileSizeLimit(MeanBatchRun(scratch, arguments), 64));
    EXPECT_EQ(DescribeEnd(outcome), "exit 1");
    EXPECT_EQ(outcome.errors, c.message);
    if (std::filesystem::exists(scratch / "ST.CSV")) {
      EXPECT_TRUE(ReadWholeFile(scratch / "ST.CSV").ends_with("\r\n"));
    }
  }
}

// A picture whose name another output of the run takes (the page, the
// pass's diagram's, a PDF print job of any file of the run) takes the next
// free name: nothing is renamed or written over a picture.
TEST(OutputPlaces, APictureGivesWayToTheRunsOtherOutputs) {
  const struct {
    std::vector<std::string> options;
    const char* output;                 // the other output, in p/
    std::vector<std::string> pictures;  // the pictures of that name, in p/
  } cases[] = {
      {{"--report", "p/R00001X.svg"}, "R00001X.svg", {"R00001X-2.svg"}},
      {{"--report", "p/S.PG-ternary.svg"}, "S.PG-ternary.svg", {"S.PG-ternary-2.svg"}},
      {{"--plot-format", "pdf", "--printer", "p/R00001X.pdf"}, "R00001X.pdf", {"R00001X-3.pdf"}},
      {{"--plot-format", "pdf", "--printer", "p/R00001X.pdf"}, "R00001X-2.pdf", {"R00001X-3.pdf"}},
      {{"--statistics", "p/R00001X.svg"}, "R00001X.svg", {"R00001X-2.svg"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options[1]);
    ScratchDirectory scratch;
    WriteWholeFile(scratch / "S.PG", Record("R00001X"));
    WriteWholeFile(scratch / "T.PG", Record("R00002X"));
    std::filesystem::create_directory(scratch / "p");
    std::vector<std::string> arguments = {"--plots", "p"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    arguments.insert(arguments.end(), {"S.PG", "T.PG"});
    const SessionOutcome outcome = RunBatch(scratch, arguments);
    ASSERT_EQ(DescribeEnd(outcome), "exit 0") << outcome.errors;
    // A print job is an A4 page; a picture is drawn to its own size.
    const auto isPicture = [](const std::string& bytes) {
      return bytes.starts_with("<?xml") ||
             (bytes.starts_with("%PDF") && bytes.find("595.28 841.89") == std::string::npos);
    };
    EXPECT_FALSE(isPicture(ReadWholeFile(scratch / ("p/" + std::string(c.output))))) << "the output is no picture";
    for (const std::string& picture : c.pictures)
      EXPECT_TRUE(isPicture(ReadWholeFile(scratch / ("p/" + picture)))) << picture;
  }
}
