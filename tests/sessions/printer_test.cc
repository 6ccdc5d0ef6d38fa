// The real printer: a file appended to, a command's standard input, one job
// per pass, and a stop naming the printer whenever the job cannot be done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/sessions/probe_session.h"

namespace {
// Runs the program twice on one file, so the second run has to add to what the first left; a file
// opened afresh would hold only "second".
TEST(Printer, AppendsToAFile) {
  ScratchDirectory scratch;
  const std::string file = scratch / "report.prn";
  for (const char* text : {"first", "second"}) {
    const SessionOutcome outcome = RunProbe({"printer=" + file, std::string("print=") + text}, "");
    EXPECT_EQ(DescribeEnd(outcome), "exit 0") << outcome.errors;
  }
  EXPECT_EQ(FileText(file), "first\r\nsecond\r\n");
}

TEST(Printer, FeedsACommandOneJobPerPass) {
  ScratchDirectory scratch;
  // The / joins each path before + builds the string. The shell reaches the echo only when cat has
  // seen the end of its input, so the jobs file gains one line per finished job.
  const std::string command = "|cat >> " + scratch / "paper" + "; echo job >> " + scratch / "jobs";
  // The second close in a row follows no new printing and must not start a job, hence two job
  // lines for three closes.
  const SessionOutcome outcome = RunProbe(
      {"printer=" + command, "print=pass one", "print=\f", "printer-close", "printer-close",
       "print=pass two", "printer-close"},
      "");
  EXPECT_EQ(DescribeEnd(outcome), "exit 0") << outcome.errors;
  EXPECT_EQ(FileText(scratch / "paper"), "pass one\r\n\f\r\npass two\r\n");
  EXPECT_EQ(FileText(scratch / "jobs"), "job\njob\n");
}

// The shell makes the jobs file as soon as the command runs, even with no input, so a missing file
// shows the command was never started.
TEST(Printer, StartsNoJobForAPassThatPrintsNothing) {
  ScratchDirectory scratch;
  const SessionOutcome outcome =
      RunProbe({"printer=|echo job >> " + scratch / "jobs", "printer-close", "text=done"}, "");
  EXPECT_EQ(DescribeEnd(outcome), "exit 0");
  EXPECT_FALSE(std::filesystem::exists(scratch / "jobs"));
}

// No printer-close step here: the stop alone has to hand the page over, and the program still ends
// with status 3.
TEST(Printer, EndsTheJobWhenTheProgramEnds) {
  ScratchDirectory scratch;
  const SessionOutcome outcome =
      RunProbe({"printer=|cat > " + scratch / "paper", "print=last page", "stop=Disk full"}, "");
  EXPECT_EQ(DescribeEnd(outcome), "exit 3");
  EXPECT_EQ(FileText(scratch / "paper"), "last page\r\n");
}

TEST(Printer, StopsWithAMessageNamingThePrinter) {
  ScratchDirectory scratch;
  std::filesystem::create_directory(scratch / "empty");
  // A Linux pipe holds 65536 bytes by default, so 70000 cannot all be written once head has taken
  // its 10 and gone.
  const std::string big(70000, 'x');  // more than is kept before sending
  struct FailureCase {
    const char* what;
    std::vector<std::string> steps;
    std::vector<std::string> environment;
    std::string message;
  };
  // The lp case has no printer step, so lp is looked up on a PATH holding only an empty directory.
  // The exit 3 command reads all its input first, so its status is what gets reported. In the kill
  // case $$ is the shell's own process id.
  const FailureCase cases[] = {
      {"a directory that does not exist", {"printer=" + scratch / "no/report.prn", "print=a"}, {},
       "Printer " + scratch / "no/report.prn" + ": No such file or directory"},
      {"a directory as the file", {"printer=" + scratch.path, "print=a"}, {},
       "Printer " + scratch.path + ": Is a directory"},
      {"no lp on the machine", {"print=a", "printer-close"}, {"PATH=" + scratch / "empty"},
       "Printer lp: cannot run lp (No such file or directory)"},
      {"a command that fails", {"printer=|cat >/dev/null; exit 3", "print=a", "printer-close"}, {},
       "Printer |cat >/dev/null; exit 3: the print command ended with status 3"},
      {"a command that fails at the end of the program", {"printer=|exit 4", "print=a"}, {},
       "Printer |exit 4: the print command ended with status 4"},
      {"a command killed", {"printer=|kill -9 $$", "print=a", "printer-close"}, {},
       "Printer |kill -9 $$: the print command was ended by signal 9"},
      {"a command that stops reading", {"printer=|head -c 10 >/dev/null", "print=" + big, "printer-close"}, {},
       "Printer |head -c 10 >/dev/null: the print command stopped reading (Broken pipe)"},
  };
  for (const FailureCase& c : cases) {
    SessionRun run = ProbeRun(c.steps, "");
    run.environment = c.environment;
    const SessionOutcome outcome = RunSession(run);
    EXPECT_EQ(DescribeEnd(outcome), "exit 1") << c.what;
    EXPECT_EQ(outcome.errors, c.message + "\n") << c.what;
    EXPECT_EQ(ScreenText(outcome.screen), c.message) << c.what;
  }
}
}  // namespace
