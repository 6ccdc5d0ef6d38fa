// Faults of the system during whole sessions: the result file and the printer
// failing, standard input ending at every point, signals. After each, the
// program has ended with a clear message (or died of the signal) and the
// result file holds whole lines only, every record finished before the fault.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/sessions/program_session.h"
#include "tests/sessions/session_records.h"
#include "tests/sessions/promises.h"

namespace {

// Lab numbers that appear nowhere else on the screen: R00001X, R00002X, ...
std::string LabNumber(int record) {
  char text[16];
  std::snprintf(text, sizeof text, "R%05dX", record);
  return text;
}

std::string ManyRecords(int count) {
  std::string bytes;
  for (int i = 1; i <= count; ++i) bytes += Record(LabNumber(i));
  return bytes;
}

// The record lines are those of the first records of the file, in order.
void ExpectFirstRecords(const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_TRUE(lines[i].starts_with(LabNumber(static_cast<int>(i) + 1) + ",")) << lines[i];
}

// Printing off, Mean, 0.8 micron, the key, drive and path defaults, the
// file, its first record, the proposed result name, no pausing.
const std::string NoPausePass = "n\nm\n0.8\n\n\n\nS.PG\nR00001X\n\n\nn\n";

// A result file the program cannot create: it stops with the system's
// reason on the screen and on standard error.
void ExpectResultFileRefused(const std::string& name, const std::string& message) {
  ScratchDirectory scratch;
  WriteWholeFile(scratch / "S.PG", ManyRecords(2));
  std::filesystem::create_directory(scratch / "LOCKED");
  chmod((scratch / "LOCKED").c_str(), 0555);
  const SessionOutcome outcome = RunGrainsize(scratch, "n\nm\n0.8\n\n\n\nS.PG\nR00001X\n\n" + name + "\n");
  EXPECT_EQ(DescribeEnd(outcome), "exit 1") << outcome.errors;
  EXPECT_EQ(LastScreenLine(outcome), message);
  EXPECT_EQ(outcome.errors, message + "\n");
  ExpectPromisesKept(scratch, outcome);
}

TEST(SystemFault, ResultFileThatIsADirectory) { ExpectResultFileRefused("C:\\LOCKED", "Is a directory"); }

TEST(SystemFault, ResultFileInADirectoryWithoutWritePermission) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
  ExpectResultFileRefused("C:\\LOCKED\\OUT.CSV", "Permission denied");
}

// The sample file named as the result file, under any of its names: the
// program stops before the file is touched, rather than replacing the
// records it is reading.
TEST(SystemFault, ResultFileNeverReplacesTheSampleFile) {
  ScratchDirectory scratch;
  const std::string records = ManyRecords(2);
  WriteWholeFile(scratch / "S.PG", records);
  link((scratch / "S.PG").c_str(), (scratch / "LINK.PG").c_str());
  for (const std::string& name : {std::string("s.pg"), std::string("C:\\S.PG"), scratch / "S.PG",
                                  std::string("LINK.PG")}) {
    SCOPED_TRACE(name);
    const SessionOutcome outcome = RunGrainsize(scratch, "n\nm\n0.8\n\n\n\nS.PG\nR00001X\n\n" + name + "\n");
    EXPECT_EQ(DescribeEnd(outcome), "exit 1") << outcome.errors;
    EXPECT_EQ(outcome.errors, "The result file " + name + " would overwrite the sample file C:\\S.PG\n");
    EXPECT_EQ(ReadWholeFile(scratch / "S.PG"), records);
  }
}

// Nor does the printer's file.
TEST(SystemFault, PrinterNeverAppendsToTheSampleFile) {
  ScratchDirectory scratch;
  const std::string records = ManyRecords(2);
  WriteWholeFile(scratch / "S.PG", records);
  const SessionOutcome outcome =
      RunGrainsize(scratch, "y\nm\n0.8\n\n\n\nS.PG\nR00001X\nn\nn\n", {"--printer", scratch / "S.PG"});
  EXPECT_EQ(DescribeEnd(outcome), "exit 1") << outcome.errors;
  EXPECT_EQ(outcome.errors, "The printer's file " + scratch / "S.PG" + " would append to the sample file C:\\S.PG\n");
  EXPECT_EQ(ReadWholeFile(scratch / "S.PG"), records);
}

// A file-size limit reached in the middle of the file: the write fails
// instead of the program dying of SIGXFSZ with half a line in the file.
TEST(SystemFault, FileSizeLimitCutsTheResultFileAfterItsLastWholeLine) {
  ScratchDirectory scratch;
  WriteWholeFile(scratch / "S.PG", ManyRecords(40));
  SessionRun run;
  run.program = GRAINSIZE_BINARY;
  run.arguments = {"--drive", "C=" + scratch.path};
  run.directory = scratch.path;
  run.script = NoPausePass;
  const SessionOutcome outcome = RunSession(UnderFileSizeLimit(run, 8));
  EXPECT_EQ(DescribeEnd(outcome), "exit 1") << outcome.errors;
  EXPECT_EQ(LastScreenLine(outcome), "File too large");
  const std::vector<std::string> lines = ExpectPromisesKept(scratch, outcome);
  EXPECT_GT(lines.size(), 5u);
  EXPECT_LT(lines.size(), 40u);
  ExpectFirstRecords(lines);
}

// The same limit reached by the printer's file: the printer is named.
TEST(SystemFault, FileSizeLimitStopsThePrinterWithItsName) {
  ScratchDirectory scratch;
  WriteWholeFile(scratch / "S.PG", ManyRecords(40));
  SessionRun run;
  run.program = GRAINSIZE_BINARY;
  run.arguments = {"--drive", "C=" + scratch.path, "--printer", scratch / "printer.prn"};
  run.directory = scratch.path;
  run.script = "y\nm\n0.8\n\n\n\nS.PG\nR00001X\nn\nn\n";
  const SessionOutcome outcome = RunSession(UnderFileSizeLimit(run, 64));
  EXPECT_EQ(DescribeEnd(outcome), "exit 1") << outcome.errors;
  EXPECT_EQ(LastScreenLine(outcome), "Printer " + scratch / "printer.prn" + ": File too large");
  ExpectPromisesKept(scratch, outcome);
}

TEST(SystemFault, PrinterFailures) {
  struct PrinterCase {
    const char* what;
    std::string destination;
    const char* reason;  // after "Printer DEST: "
    std::size_t fewest, most;  // record lines finished before the failure
    bool inRecord;             // the failure comes while a record is in hand
  };
  const PrinterCase cases[] = {
      {"a destination in a directory that does not exist", "/nonexistent/dir/p.prn",
       "No such file or directory", 0, 0, false},
      {"a command that stops reading in the middle of the run", "|head -c 100 >/dev/null",
       "the print command stopped reading (Broken pipe)", 1, 59, true},
      {"a command that reads everything and fails", "|cat >/dev/null; exit 1",
       "the print command ended with status 1", 60, 60, false},
  };
  for (const PrinterCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDirectory scratch;
    WriteWholeFile(scratch / "S.PG", ManyRecords(60));
    const SessionOutcome outcome = RunGrainsize(scratch, "y" + NoPausePass.substr(1) + "q\n",
                                                {"--printer", c.destination});
    EXPECT_EQ(DescribeEnd(outcome), "exit 1") << outcome.errors;
    const std::string message = "Printer " + c.destination + ": " + c.reason;
    EXPECT_EQ(LastScreenLine(outcome), message);
    const std::vector<std::string> lines = ExpectPromisesKept(scratch, outcome);
    // In a record, standard error names the one in hand: the next after the
    // lines finished, one a line.
    const int inHand = static_cast<int>(lines.size()) + 1;
    EXPECT_EQ(outcome.errors, (c.inRecord ? "C:\\S.PG:" + std::to_string(inHand) + ": " + LabNumber(inHand) + ": "
                                          : std::string()) + message + "\n");
    EXPECT_GE(lines.size(), c.fewest);
    EXPECT_LE(lines.size(), c.most);
    ExpectFirstRecords(lines);
  }
}

// An answer of 50 MB typed at the first question: its first 32767
// characters are kept and echoed, the rest is read and dropped. The answer is
// made by the shell, so that only the program's own memory is measured.
TEST(SystemFault, HugeTypedAnswerIsCutInFlatMemory) {
  ScratchDirectory scratch;
  SessionRun run;
  run.program = "/bin/sh";
  run.arguments = {"-c", "{ head -c 52428800 /dev/zero | tr '\\0' n; echo; } | \"$0\" \"$@\"", GRAINSIZE_BINARY,
                   "--drive", "C=" + scratch.path};
  run.directory = scratch.path;
  run.timeoutSeconds = 60;
  const SessionOutcome outcome = RunSession(run);
  EXPECT_EQ(DescribeEnd(outcome), "exit 1") << outcome.errors;
  EXPECT_EQ(LastScreenLine(outcome), "Input ended at a question");
  const std::size_t echo = outcome.screen.find("[N] ") + 4;
  std::string echoed = outcome.screen.substr(echo, outcome.screen.find("\n\n", echo) - echo);
  std::erase(echoed, '\n');  // the 80-column wrap
  EXPECT_EQ(echoed, std::string(32767, 'n'));
  struct rusage usage {};
  getrusage(RUSAGE_CHILDREN, &usage);
  EXPECT_LT(usage.ru_maxrss, 64 * 1024) << "kilobytes at most of the program";
}

// A whole session, one answer or key at a time, cut after each: the program
// stops at the next question or key wait with the matching message, and the
// result file holds the lines of the records finished so far.
TEST(SystemFault, InputEndingAtEveryQuestionAndKeyWait) {
  struct Step {
    const char* what;  // the question or key wait this answers
    const char* typed;
    bool key;            // a key wait, else a question
    std::size_t lines;   // record lines in the result file before this step
    int record;          // the record in hand, which a stop names; 0 for none
  };
  const Step steps[] = {
      {"printed output", "n\n", false, 0, 0},
      {"method", "e\n", false, 0, 0},
      {"diameter", "2\n", false, 0, 0},
      {"confirmation of an unusual diameter", "y\n", false, 0, 0},
      {"key after the derived values", "\n", true, 0, 0},
      {"drive", "\n", false, 0, 0},
      {"path", "\n", false, 0, 0},
      {"file name", "S.PG\n", false, 0, 0},
      {"lab number not in the file", "NONE\n", false, 0, 0},
      {"lab number again", "R00001X\n", false, 0, 0},
      {"disk question", "\n", false, 0, 0},
      {"result file name", "\n", false, 0, 0},
      {"pause question", "\n", false, 0, 0},
      {"key before the extrapolation report is cleared", "1", true, 0, 1},
      {"key after the sample heading", "2", true, 0, 1},
      {"key after the reports", "3", true, 0, 1},
      {"key before the plot", "4", true, 0, 1},
      {"key inside the plot", "5", true, 0, 1},
      {"key for the next sample", "6", true, 1, 1},
      {"key after the rejected record", "7", true, 1, 2},
      {"continue question", "q\n", false, 1, 0},
  };
  std::string bad = Record(LabNumber(2));
  bad.replace(bad.find(",11,99.7,"), 9, ",11,80,");  // the sum check fails
  const std::string file = Record(LabNumber(1)) + bad;
  std::string script;
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string("input ends at the ") + step.what);
    ScratchDirectory scratch;
    WriteWholeFile(scratch / "S.PG", file);
    const SessionOutcome outcome = RunGrainsize(scratch, script);
    const std::string message = step.key ? "Input ended at a key wait" : "Input ended at a question";
    EXPECT_EQ(DescribeEnd(outcome), "exit 1") << outcome.errors;
    EXPECT_EQ(LastScreenLine(outcome), message);
    const std::string place =
        step.record ? "C:\\S.PG:" + std::to_string(step.record) + ": " + LabNumber(step.record) + ": " : "";
    EXPECT_EQ(outcome.errors, place + message + "\n");
    EXPECT_EQ(ExpectPromisesKept(scratch, outcome, "E_S.PG").size(), step.lines);
    script += step.typed;
  }
  ScratchDirectory scratch;
  WriteWholeFile(scratch / "S.PG", file);
  const SessionOutcome outcome = RunGrainsize(scratch, script);
  EXPECT_EQ(DescribeEnd(outcome), "exit 0") << outcome.errors;
  EXPECT_EQ(ExpectPromisesKept(scratch, outcome, "E_S.PG").size(), 1u);
}

// Ctrl-C (SIGINT) and SIGTERM at a question, at a key wait, and in the middle
// of a long file without pausing: the program dies of the signal, and the
// result file keeps the whole lines of the records finished before it.
TEST(SystemFault, SignalsEndTheProgramWithWholeLinesKept) {
  struct SignalCase {
    const char* what;
    std::string script;
    // The signal is sent once this is on the screen; the script ends where
    // the program then waits, but for the long file.
    std::string shown;
    std::size_t atLeast;  // record lines finished before the signal
  };
  const int records = 20000;
  const SignalCase cases[] = {
      {"at the pause question", "n\nm\n0.8\n\n\n\nS.PG\nR00001X\n\n\n", "examine the data for each record? [Y]", 0},
      {"at the key wait after the options", "n\nm\n0.8\n", "Press any key to continue.", 0},
      {"at the key wait of the next sample", "n\nm\n0.8\n\n\n\nS.PG\nR00001X\n\n\n\n12345",
       "For next Sample - ", 1},
      {"in the middle of a long file", NoPausePass, LabNumber(3000), 2999},
  };
  for (const int signal : {SIGINT, SIGTERM}) {
    for (const SignalCase& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", signal " + std::to_string(signal));
      ScratchDirectory scratch;
      WriteWholeFile(scratch / "S.PG", ManyRecords(records));
      SessionRun run;
      run.program = GRAINSIZE_BINARY;
      run.arguments = {"--drive", "C=" + scratch.path};
      run.directory = scratch.path;
      run.script = c.script;
      run.keepInputOpen = true;
      run.signalWhenShown = c.shown;
      run.signal = signal;
      run.timeoutSeconds = 60;
      const SessionOutcome outcome = RunSession(run);
      EXPECT_EQ(DescribeEnd(outcome), "signal " + std::to_string(signal)) << outcome.errors;
      const std::vector<std::string> lines = ExpectPromisesKept(scratch, outcome);
      EXPECT_GE(lines.size(), c.atLeast);
      EXPECT_LT(lines.size(), static_cast<std::size_t>(records));
      ExpectFirstRecords(lines);
    }
  }
}

}  // namespace
