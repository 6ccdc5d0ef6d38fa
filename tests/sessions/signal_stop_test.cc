// A batch run with every output (result lines on standard output, the
// statistics file, the page, the pictures) stopped by SIGINT, SIGTERM or
// SIGHUP in the middle: it ends at a whole record, every file holds the
// records done and no other, the page says it stopped, no temporary is
// left, standard error has one line naming the signal, and the exit status
// is 128 + the signal. And a dialogue pass stopped by a malformed record
// still draws its diagram of the records done.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/sessions/program_session.h"
#include "tests/sessions/promises.h"
#include "tests/sessions/session_records.h"

namespace {
std::string LabNumber(int record) { return "R" + std::to_string(100000 + record) + "X"; }

std::string ManyRecords(int count) {
  std::string bytes;
  for (int i = 1; i <= count; ++i) bytes += Record(LabNumber(i));
  return bytes;
}

// The names in a directory, but those given.
std::vector<std::string> NamesIn(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

std::size_t Count(const std::string& text, const std::regex& pattern) {
  return static_cast<std::size_t>(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern),
                                                std::sregex_iterator()));
}

// The page's rows: each an item of its records' data, an array that begins
// with the lab number.
std::size_t RowsOfPage(const std::string& page) {
  return Count(page, std::regex(R"((records">|\n)\["R\d+X",)"));
}
}  // namespace

TEST(SignalStop, ABatchRunEndsAtAWholeRecordWithEveryOutput) {
  const int records = 4000;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    const std::string name = signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "SIGHUP";
    SCOPED_TRACE(name);
    ScratchDirectory scratch;
    WriteWholeFile(scratch / "S.PG", ManyRecords(records));
    std::filesystem::create_directory(scratch / "plots");
    std::filesystem::create_directory(scratch / "page");
    SessionRun run;
    run.program = GRAINSIZE_BINARY;
    run.arguments = {"batch", "--method", "mean", "--diameter", "0.8", "--quiet", "--output", "-",
                     "--statistics", "ST.CSV", "--report", "page/PAGE.HTML", "--plots", "plots", "S.PG"};
    run.directory = scratch.path;
    // Once some blocks of result lines have come out.
    run.signalWhenShown = LabNumber(500) + ",";
    run.signal = signal;
    run.timeoutSeconds = 120;
    const SessionOutcome outcome = RunSession(run);
    EXPECT_EQ(DescribeEnd(outcome), "exit " + std::to_string(128 + signal)) << outcome.errors;
    EXPECT_EQ(outcome.errors, "grainsize: stopped by " + name + "\n");
    // The result lines: the header, then whole lines of the first records.
    const std::vector<std::string> lines = CrLfLines(outcome.screen);
    ASSERT_GT(lines.size(), 501u);
    EXPECT_TRUE(outcome.screen.ends_with("$\r\n"));
    const std::size_t done = lines.size() - 1;
    EXPECT_LT(done, static_cast<std::size_t>(records));
    for (std::size_t i = 1; i < lines.size(); ++i)
      ASSERT_TRUE(lines[i].starts_with(LabNumber(static_cast<int>(i)) + ",")) << lines[i];
    // The statistics file: the same records.
    const std::string statistics = ReadWholeFile(scratch / "ST.CSV");
    EXPECT_EQ(CrLfLines(statistics).size(), done + 1);
    EXPECT_TRUE(statistics.ends_with("\r\n"));
    // The pictures: one a record done, each whole, and the diagrams of them.
    std::size_t pictures = 0;
    for (const std::string& picture : NamesIn(scratch / "plots")) {
      EXPECT_TRUE(ReadWholeFile(scratch / "plots/" + picture).ends_with("</svg>\n")) << picture;
      if (picture != "S.PG-ternary.svg" && picture != "S.PG-gravel-sand-mud.svg") ++pictures;
    }
    EXPECT_EQ(pictures, done);
    for (const char* diagram : {"plots/S.PG-ternary.svg", "plots/S.PG-gravel-sand-mud.svg"})
      EXPECT_NE(ReadWholeFile(scratch / diagram).find("(" + std::to_string(done) + " records)"), std::string::npos)
          << diagram;
    // The page: a row a record done, the stop said, and nothing else beside it.
    const std::string page = ReadWholeFile(scratch / "page/PAGE.HTML");
    EXPECT_TRUE(page.ends_with("</html>\n"));
    EXPECT_EQ(RowsOfPage(page), done);
    EXPECT_NE(page.find("stopped by " + name), std::string::npos);
    EXPECT_EQ(NamesIn(scratch / "page"), std::vector<std::string>{"PAGE.HTML"});
  }
}

// A dialogue pass stopped by a malformed record: the diagram of the records
// done is drawn, and the page holds them.
TEST(SignalStop, AStoppedDialoguePassDrawsItsDiagram) {
  ScratchDirectory scratch;
  std::string malformed = Record("R100004X");
  malformed.replace(malformed.find(",GRAB,"), 6, ",");
  WriteWholeFile(scratch / "S.PG", ManyRecords(3) + malformed + Record("R100005X"));
  std::filesystem::create_directory(scratch / "plots");
  const SessionOutcome outcome = RunGrainsize(scratch, "n\nm\n0.8\n\n\n\nS.PG\n\n\n\nn\n",
                                              {"--plots", scratch / "plots", "--report", scratch / "PAGE.HTML"});
  EXPECT_EQ(DescribeEnd(outcome), "exit 1") << outcome.errors;
  EXPECT_EQ(NamesIn(scratch / "plots"),
            (std::vector<std::string>{"R100001X.svg", "R100002X.svg", "R100003X.svg", "gravel-sand-mud.svg",
                                      "ternary.svg"}));
  const std::string diagram = ReadWholeFile(scratch / "plots/ternary.svg");
  EXPECT_NE(diagram.find("(3 records)"), std::string::npos);
  EXPECT_TRUE(diagram.ends_with("</svg>\n"));
  EXPECT_EQ(RowsOfPage(ReadWholeFile(scratch / "PAGE.HTML")), 3u);
}
