// Two runs at once, as two real processes: while a first run reads its
// sample file and writes its result file, a second run that would write
// over either, or read the file being written, is refused at once, and the
// first run's files come out whole. Also the stop line that names a
// malformed record deep in a large file.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "tests/sessions/program_session.h"
#include "tests/sessions/session_records.h"
#include "tests/sessions/promises.h"

namespace {
std::string LabNumber(int record) {
  char text[16];
  std::snprintf(text, sizeof text, "R%06dX", record);
  return text;
}

std::string ManyRecords(int count) {
  std::string bytes;
  for (int i = 1; i <= count; ++i) bytes += Record(LabNumber(i));
  return bytes;
}

// The first run, started in the background with a pipe for its answers; its
// screen goes to a file.
struct FirstRun {
  pid_t pid = -1;
  int answers = -1;
  std::string screenFile;

  FirstRun(const ScratchDirectory& scratch, const std::string& resultName) {
    screenFile = scratch / "first.screen";
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    pid = fork();
    if (pid == 0) {
      dup2(pipeEnds[0], STDIN_FILENO);
      const int screen = open(screenFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
      dup2(screen, STDOUT_FILENO);
      dup2(screen, STDERR_FILENO);
      close(pipeEnds[1]);
      if (chdir(scratch.path.c_str()) != 0) _exit(126);
      const std::string drive = "C=" + scratch.path;
      execl(GRAINSIZE_BINARY, GRAINSIZE_BINARY, "--drive", drive.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(pipeEnds[0]);
    answers = pipeEnds[1];
    // Up to the pause question: the sample file is open and the result file
    // made, each under its lock, and the run waits for the answer.
    Type("n\nm\n0.8\n\n\n\nS.PG\n\n\n" + resultName + "\n");
  }

  void Type(const std::string& text) const { (void)!write(answers, text.data(), text.size()); }

  bool Shows(const std::string& text) const {
    for (int tries = 0; tries < 1000; ++tries) {
      if (ReadWholeFile(screenFile).find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  // The rest of the answers, and how the run ended.
  int Finish() {
    Type("n\nq\n");
    close(answers);
    int status = -1;
    waitpid(pid, &status, 0);
    return status;
  }
};

TEST(SharedFiles, ASecondRunNeverChangesTheFilesOfTheFirst) {
  const int records = 2000;
  const struct {
    const char* what;
    std::string script;  // the second run's answers
    std::string message;
  } cases[] = {
      {"its result file is the first run's result file", "n\nm\n0.8\n\n\n\nT.PG\n\n\nC:\\OUT.CSV\nn\nq\n",
       "File is in use by another run"},
      {"its result file is the first run's sample file", "n\nm\n0.8\n\n\n\nT.PG\n\n\nC:\\S.PG\nn\nq\n",
       "File is in use by another run"},
      {"its sample file is the first run's result file", "n\nm\n0.8\n\n\n\nOUT.CSV\n\n\n\nn\nq\n",
       "File is in use by another run"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDirectory scratch;
    const std::string samples = ManyRecords(records);
    WriteWholeFile(scratch / "S.PG", samples);
    WriteWholeFile(scratch / "T.PG", Record("T000001X"));
    FirstRun first(scratch, "C:\\OUT.CSV");
    ASSERT_GT(first.pid, 0);
    ASSERT_TRUE(first.Shows("examine the data for each record?"));
    const std::string resultBefore = ReadWholeFile(scratch / "OUT.CSV");
    const SessionOutcome second = RunGrainsize(scratch, c.script);
    EXPECT_EQ(DescribeEnd(second), "exit 1") << second.errors;
    EXPECT_EQ(second.errors, c.message + "\n");
    EXPECT_EQ(ReadWholeFile(scratch / "OUT.CSV"), resultBefore);
    EXPECT_EQ(ReadWholeFile(scratch / "S.PG"), samples);
    const int status = first.Finish();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadWholeFile(first.screenFile);
    const std::vector<std::string> lines = WholeResultLines(scratch / "OUT.CSV");
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(records));
    for (int i = 0; i < records; ++i) EXPECT_TRUE(lines[i].starts_with(LabNumber(i + 1) + ",")) << lines[i];
    EXPECT_EQ(ReadWholeFile(scratch / "S.PG"), samples);
  }
}

// The batch form takes the same locks.
TEST(SharedFiles, ABatchRunNeverWritesOverTheFirstRunsFiles) {
  ScratchDirectory scratch;
  const std::string samples = ManyRecords(100);
  WriteWholeFile(scratch / "S.PG", samples);
  WriteWholeFile(scratch / "T.PG", Record("T000001X"));
  FirstRun first(scratch, "C:\\OUT.CSV");
  ASSERT_GT(first.pid, 0);
  ASSERT_TRUE(first.Shows("examine the data for each record?"));
  const std::string resultBefore = ReadWholeFile(scratch / "OUT.CSV");
  // An output the first run holds is refused before anything changes (exit
  // 2); a sample file it writes costs the batch that file (exit 1).
  const struct {
    std::vector<std::string> files;
    const char* end;
    const char* message;
  } cases[] = {
      {{"--output", "OUT.CSV", "T.PG"}, "exit 2", "grainsize batch: --output OUT.CSV: File is in use by another run\n"},
      {{"--output", "S.PG", "T.PG"}, "exit 2", "grainsize batch: --output S.PG: File is in use by another run\n"},
      {{"--output", "-", "OUT.CSV"}, "exit 1", "grainsize: OUT.CSV: File is in use by another run\n"},
  };
  for (const auto& c : cases) {
    SessionRun run;
    run.program = GRAINSIZE_BINARY;
    run.arguments = {"batch", "--method", "mean", "--diameter", "0.8", "--quiet"};
    run.arguments.insert(run.arguments.end(), c.files.begin(), c.files.end());
    run.directory = scratch.path;
    const SessionOutcome second = RunSession(run);
    SCOPED_TRACE(c.files[1] + " " + c.files[2]);
    EXPECT_EQ(DescribeEnd(second), c.end);
    EXPECT_NE(second.errors.find(c.message), std::string::npos) << second.errors;
    EXPECT_EQ(ReadWholeFile(scratch / "OUT.CSV"), resultBefore);
    EXPECT_EQ(ReadWholeFile(scratch / "S.PG"), samples);
  }
  const int status = first.Finish();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(WholeResultLines(scratch / "OUT.CSV").size(), 100u);
}

// A misplaced end marker in record 40,000 of 50,000: the screen shows what
// it always has, and standard error names the file, the line the record
// begins on and its lab number, so that it can be found.
TEST(SharedFiles, AMalformedRecordDeepInALargeFileIsNamed) {
  ScratchDirectory scratch;
  const int records = 50000;
  const int bad = 40000;
  std::string bytes;
  for (int i = 1; i <= records; ++i) {
    std::string record = Record(LabNumber(i));
    if (i == bad) record.replace(record.find(",GRAB,"), 6, ",");
    // Every tenth record over two lines, so that lines and records differ.
    if (i % 10 == 0) record.replace(record.find(",SILTY SAND,"), 1, ",\r\n");
    bytes += record;
  }
  WriteWholeFile(scratch / "S.PG", bytes);
  const long line = bad + (bad - 1) / 10;  // the lines of the records before it
  SessionRun run;
  run.program = GRAINSIZE_BINARY;
  run.arguments = {"--drive", "C=" + scratch.path};
  run.directory = scratch.path;
  run.script = "n\nm\n0.8\n\n\n\nS.PG\n\n\n\nn\n";
  run.timeoutSeconds = 120;
  const SessionOutcome outcome = RunSession(run);
  EXPECT_EQ(DescribeEnd(outcome), "exit 1") << outcome.errors;
  EXPECT_EQ(outcome.errors, "C:\\S.PG:" + std::to_string(line) + ": " + LabNumber(bad) +
                                ": End of Record Character ($) NOT IN PROPER LOCATION\n");
  EXPECT_TRUE(outcome.screen.ends_with("Kurtosis           =   -1.09\n\n\n\nEnd of Record Character ($) NOT IN "
                                       "PROPER LOCATION\nAborting Program\n\a\a\a\n\n"))
      << outcome.screen.substr(outcome.screen.size() - 200);
  EXPECT_EQ(ExpectPromisesKept(scratch, outcome).size(), static_cast<std::size_t>(bad - 1));
}
}  // namespace
