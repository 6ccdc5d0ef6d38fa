// Whole sessions with --plots: both front ends write each pass's two
// diagrams under the names of their form, the dialogue's screen, printer
// stream, result file and standard error are those of a run without it, and
// the gravel-sand-mud diagram names each record's group as its statistics
// line does; a pass that stops still has both diagrams.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/sessions/program_session.h"
#include "tests/sessions/session_records.h"

namespace {
// The titles of an SVG's dots: "LAB GROUP".
std::multiset<std::string> DotTitles(const std::string& svg) {
  std::multiset<std::string> titles;
  const std::regex circle(R"(<circle [^>]*><title>([^<]*)</title></circle>)");
  for (auto m = std::sregex_iterator(svg.begin(), svg.end(), circle); m != std::sregex_iterator(); ++m)
    titles.insert((*m)[1]);
  return titles;
}

// "LAB GROUP" of each line of a statistics file (the lab number, the
// textural group).
std::multiset<std::string> GroupsOfStatistics(const std::string& bytes) {
  std::multiset<std::string> groups;
  std::vector<std::string> lines = CrLfLines(bytes);
  for (std::size_t k = 1; k < lines.size(); ++k) {
    std::vector<std::string> fields(1);
    for (const char c : lines[k]) {
      if (c == ',') fields.emplace_back();
      else fields.back() += c;
    }
    if (fields.size() > 29) groups.insert(fields[0] + " " + fields[29]);
  }
  return groups;
}

// The names of the files in a directory, in order.
std::vector<std::string> FileNames(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

SessionOutcome RunBatch(const ScratchDirectory& scratch, const std::vector<std::string>& arguments) {
  return RunSession(MeanBatchRun(scratch, arguments));
}
}  // namespace

TEST(PlotsSession, BothFrontEndsWriteBothDiagramsOfEachPass) {
  const std::string script = "y\nm\n0.8\n\n\n\nSAMPLES.PG\nAHE001\n\n\nn\nkkq\n";
  ScratchDirectory plain, dialogue, batch;
  for (const ScratchDirectory* scratch : {&plain, &dialogue, &batch}) {
    WriteWholeFile(*scratch / "SAMPLES.PG", SourceFile("examples/SAMPLES.PG"));
  }
  std::filesystem::create_directory(dialogue / "plots");
  std::filesystem::create_directory(batch / "plots");
  const SessionOutcome without = RunGrainsize(plain, script, {"--statistics", plain / "stats.csv"});
  const SessionOutcome with =
      RunGrainsize(dialogue, script, {"--statistics", dialogue / "stats.csv", "--plots", dialogue / "plots"});
  ASSERT_EQ(DescribeEnd(without), "exit 0") << without.errors;
  ASSERT_EQ(DescribeEnd(with), "exit 0") << with.errors;
  EXPECT_EQ(with.screen, without.screen);
  EXPECT_EQ(with.errors, without.errors);
  EXPECT_EQ(ReadWholeFile(dialogue / "printer.prn"), ReadWholeFile(plain / "printer.prn"));
  EXPECT_EQ(ReadWholeFile(dialogue / "M_SAMPLES.PG"), ReadWholeFile(plain / "M_SAMPLES.PG"));
  EXPECT_EQ(ReadWholeFile(dialogue / "stats.csv"), ReadWholeFile(plain / "stats.csv"));

  const SessionOutcome ran = RunBatch(batch, {"--statistics", "stats.csv", "--plots", "plots", "SAMPLES.PG"});
  ASSERT_EQ(DescribeEnd(ran), "exit 0") << ran.errors;

  const std::vector<std::string> dialogueFiles = FileNames(dialogue / "plots");
  const std::vector<std::string> batchFiles = FileNames(batch / "plots");
  ASSERT_EQ(dialogueFiles.size(), 30u + 2);
  ASSERT_EQ(batchFiles.size(), 30u + 2);
  EXPECT_TRUE(std::binary_search(dialogueFiles.begin(), dialogueFiles.end(), "ternary.svg"));
  EXPECT_TRUE(std::binary_search(dialogueFiles.begin(), dialogueFiles.end(), "gravel-sand-mud.svg"));
  EXPECT_TRUE(std::binary_search(batchFiles.begin(), batchFiles.end(), "SAMPLES.PG-ternary.svg"));
  EXPECT_TRUE(std::binary_search(batchFiles.begin(), batchFiles.end(), "SAMPLES.PG-gravel-sand-mud.svg"));

  // Each dot is titled with its record's group as the statistics line names
  // it; both front ends draw the same diagram of the same records.
  const std::string drawn = ReadWholeFile(dialogue / "plots/gravel-sand-mud.svg");
  EXPECT_EQ(DotTitles(drawn), GroupsOfStatistics(ReadWholeFile(dialogue / "stats.csv")));
  EXPECT_EQ(DotTitles(drawn).size(), 30u);
  EXPECT_NE(drawn.find(">Gravel, sand and mud of SAMPLES.PG (30 records)</text>"), std::string::npos);
  EXPECT_EQ(ReadWholeFile(batch / "plots/SAMPLES.PG-gravel-sand-mud.svg"), drawn);
  EXPECT_EQ(ReadWholeFile(batch / "plots/SAMPLES.PG-ternary.svg"), ReadWholeFile(dialogue / "plots/ternary.svg"));

  // A second pass of the dialogue into the same directory replaces neither.
  const std::string twice = "n\nm\n0.8\n\n\n\nSAMPLES.PG\nAHE031\nn\nn\nc\nn\nm\n0.8\n\n\n\nSAMPLES.PG\nAHE031\nn\nn\nq\n";
  ScratchDirectory again;
  WriteWholeFile(again / "SAMPLES.PG", SourceFile("examples/SAMPLES.PG"));
  std::filesystem::create_directory(again / "plots");
  const SessionOutcome passes = RunGrainsize(again, twice, {"--plots", again / "plots"});
  ASSERT_EQ(DescribeEnd(passes), "exit 0") << passes.errors;
  EXPECT_EQ(FileNames(again / "plots"),
            (std::vector<std::string>{"AHE031-2.svg", "AHE031.svg", "AHE032-2.svg", "AHE032.svg",
                                      "gravel-sand-mud-2.svg", "gravel-sand-mud.svg", "ternary-2.svg", "ternary.svg"}));
}

// A record that stops the pass ends the program in the dialogue and the
// file's pass in the batch: the records before it are in both diagrams.
TEST(PlotsSession, APassThatStopsStillHasBothDiagrams) {
  std::string shortRecord = Record("AHE003");
  shortRecord.replace(shortRecord.find(",-5,0,$"), 7, ",-5,$");  // 67 fields
  const std::string sample = Record("AHE001") + Record("AHE002") + shortRecord;
  ScratchDirectory dialogue, batch;
  WriteWholeFile(dialogue / "S.PG", sample);
  WriteWholeFile(batch / "S.PG", sample);
  std::filesystem::create_directory(dialogue / "plots");
  std::filesystem::create_directory(batch / "plots");
  const SessionOutcome stopped = RunGrainsize(dialogue, "n\nm\n0.8\n\n\n\nS.PG\nAHE001\n\n\nn\n",
                                              {"--plots", dialogue / "plots"});
  EXPECT_EQ(DescribeEnd(stopped), "exit 1") << stopped.errors;
  RunBatch(batch, {"--output", "out.csv", "--plots", "plots", "S.PG"});
  for (const std::string& path : {dialogue / "plots/gravel-sand-mud.svg", batch / "plots/S.PG-gravel-sand-mud.svg",
                                  dialogue / "plots/ternary.svg", batch / "plots/S.PG-ternary.svg"}) {
    SCOPED_TRACE(path);
    const std::multiset<std::string> titles = DotTitles(ReadWholeFile(path));
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_TRUE(titles.begin()->starts_with("AHE001 "));
    EXPECT_TRUE(titles.rbegin()->starts_with("AHE002 "));
  }
  EXPECT_NE(ReadWholeFile(dialogue / "plots/gravel-sand-mud.svg").find("<title>AHE001 slightly gravelly muddy sand</title>"),
            std::string::npos);
}

// One absurd record costs one record: a cumulative percent of 99999999999 in
// one class, and one of -2147483649, pass the checks (the next class brings
// the sum back), and their pictures and page are drawn within a memory limit
// that a grid line per step of such an axis would break at once.
TEST(PlotsSession, AbsurdRecordsAreDrawnInBoundedMemory) {
  ScratchDirectory scratch;
  std::string huge = Record("X00001X");
  huge.replace(huge.find(",5,69.9,"), 8, ",5,99999999999,");
  std::string negative = Record("X00002X");
  negative.replace(negative.find(",5,69.9,"), 8, ",5,-2147483649,");
  WriteWholeFile(scratch / "X.PG", huge + negative + Record("X00003X"));
  std::filesystem::create_directory(scratch / "plots");
  SessionRun run;
  run.program = "/bin/sh";
#if defined(__SANITIZE_ADDRESS__)
  // The address sanitizer reserves terabytes of shadow memory, which any
  // limit refuses: there the sizes of what was drawn are the check.
  const char* const limited = "exec \"$0\" \"$@\"";
#else
  const char* const limited = "ulimit -v 600000 && exec \"$0\" \"$@\"";
#endif
  run.arguments = {"-c", limited, GRAINSIZE_BINARY, "batch", "--method", "mean",
                   "--diameter", "0.8", "--quiet", "--plots", "plots", "--report", "page.html", "X.PG"};
  run.directory = scratch.path;
  run.timeoutSeconds = 60;
  const SessionOutcome outcome = RunSession(run);
  EXPECT_EQ(DescribeEnd(outcome), "exit 0") << outcome.errors;
  for (const char* picture : {"X00001X.svg", "X00002X.svg", "X00003X.svg"}) {
    const std::string svg = ReadWholeFile(scratch / ("plots/" + std::string(picture)));
    EXPECT_GT(svg.size(), 1000u) << picture;
    EXPECT_LT(svg.size(), 40000u) << picture;
  }
  EXPECT_LT(ReadWholeFile(scratch / "page.html").size(), 1000000u);
}
