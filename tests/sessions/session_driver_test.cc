// The session driver itself: what it passes to the program, what it brings
// back, and that a program that hangs is killed and reported.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/sessions/probe_session.h"

namespace {
TEST(SessionDriver, PassesArgumentsDirectoryEnvironmentAndScript) {
  ScratchDirectory scratch;
  SessionRun run;
  run.program = "/bin/sh";
  // After -c and its script, sh takes the next word as $0, so "two words" is $1 and shows that an
  // argument with a blank arrives whole.
  run.arguments = {"-c", "pwd; echo \"$GRAINSIZE_TEST $1\"; cat; echo oops >&2; exit 5", "sh", "two words"};
  run.directory = scratch.path;
  run.environment = {"GRAINSIZE_TEST=set", "HOME=/nowhere"};
  run.script = "typed\r\nlines\n";
  const SessionOutcome outcome = RunSession(run);
  EXPECT_EQ(DescribeEnd(outcome), "exit 5");
  // pwd gives the resolved path, while the temporary directory may lie behind a symlink.
  EXPECT_EQ(outcome.screen,
            std::filesystem::canonical(scratch.path).string() + "\nset two words\ntyped\r\nlines\n");
  EXPECT_EQ(outcome.errors, "oops\n");
}

TEST(SessionDriver, KillsAndReportsAProgramThatHangs) {
  SessionRun run;
  run.program = "/bin/sh";
  run.arguments = {"-c", "echo waiting; sleep 30"};
  run.timeoutSeconds = 1;
  const auto start = std::chrono::steady_clock::now();
  const SessionOutcome outcome = RunSession(run);
  EXPECT_EQ(DescribeEnd(outcome), "timed out");
  EXPECT_EQ(outcome.screen, "waiting\n");
  // The limit lies between the timeout of 1 second and the sleep of 30, so a run that waited for
  // the sleep to finish fails here.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

// 127 is the status shells use for a command they cannot find.
TEST(SessionDriver, ReportsAProgramThatCannotRun) {
  SessionRun run;
  run.program = "/nonexistent/program";
  const SessionOutcome outcome = RunSession(run);
  EXPECT_EQ(DescribeEnd(outcome), "exit 127");
  EXPECT_EQ(outcome.errors, "session driver: cannot run /nonexistent/program: No such file or directory\n");
}

// 300000 bytes overfill a pipe (65536 by default on Linux), so the script has to be written while
// the program reads; wc counts what arrived.
TEST(SessionDriver, FeedsAScriptLargerThanAPipeHolds) {
  SessionRun run;
  run.program = "/bin/sh";
  run.arguments = {"-c", "wc -c"};
  run.script = std::string(300000, 'k');
  const SessionOutcome outcome = RunSession(run);
  EXPECT_EQ(DescribeEnd(outcome), "exit 0");
  EXPECT_EQ(outcome.screen, "300000\n");
}
}  // namespace
