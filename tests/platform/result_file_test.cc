// The result file: created or replaced (whatever the case of the old name),
// written whole line by whole line, and the stops when it cannot be.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "output/channel.h"
#include "platform/dos_names.h"
#include "platform/result_file.h"
#include "tests/platform/scratch_directory.h"

namespace {
using ResultFile = ScratchDirectory;

TEST_F(ResultFile, HoldsTheLinesSentInOrder) {
  ResultFileCreate("C:\\M_AB.PG");
  EXPECT_TRUE(ResultFileIsOpen());
  ResultFileSend("Lab Number,\r\n");
  EXPECT_EQ(ReadWholeFile("M_AB.PG"), "Lab Number,\r\n");
  ResultFileSend("AHE001, 58.40,$\r\n");
  ResultFileClose();
  EXPECT_FALSE(ResultFileIsOpen());
  EXPECT_EQ(ReadWholeFile("M_AB.PG"), "Lab Number,\r\nAHE001, 58.40,$\r\n");
}

TEST_F(ResultFile, ReplacesTheFileWhoseNameMatchesWithoutCase) {
  MakeDirectory(root + "/data");
  WriteWholeFile("data/m_samples.pg", "an old run that is longer than the new one\r\n");
  ResultFileCreate("C:\\DATA\\M_SAMPLES.PG");
  ResultFileSend("NEW\r\n");
  ResultFileClose();
  EXPECT_EQ(DirectoryEntries(root + "/data"), std::vector<std::string>{"m_samples.pg"});
  EXPECT_EQ(ReadWholeFile("data/m_samples.pg"), "NEW\r\n");
}

TEST_F(ResultFile, MakesANewFileUnderTheNameAsGiven) {
  MakeDirectory(root + "/data");
  ResultFileCreate("C:\\DATA\\M_SAMPLES.PG");
  ResultFileClose();
  EXPECT_EQ(DirectoryEntries(root + "/data"), std::vector<std::string>{"M_SAMPLES.PG"});
  ResultFileCreate(root + "/data/res.txt");  // a name of this system, as typed
  ResultFileClose();
  EXPECT_EQ(DirectoryEntries(root + "/data"), (std::vector<std::string>{"M_SAMPLES.PG", "res.txt"}));
}

// A file another run holds, as its sample file (shared) or its result file
// (exclusive), is not cut: the stop leaves every byte of it; once it is
// free it is replaced, and held by this run.
TEST_F(ResultFile, LeavesAFileThatAnotherRunHoldsWhole) {
  for (const int lock : {LOCK_SH, LOCK_EX}) {
    WriteWholeFile("M_AB.PG", "another run's lines\r\n");
    const int other = open("M_AB.PG", O_RDONLY);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, lock), 0);
    EXPECT_EQ(StopMessage([] { ResultFileCreate("C:\\M_AB.PG"); }), "File is in use by another run");
    EXPECT_FALSE(ResultFileIsOpen());
    EXPECT_EQ(ReadWholeFile("M_AB.PG"), "another run's lines\r\n");
    ASSERT_EQ(flock(other, LOCK_UN), 0);
    ResultFileCreate("C:\\M_AB.PG");
    EXPECT_EQ(ReadWholeFile("M_AB.PG"), "");
    EXPECT_EQ(flock(other, LOCK_SH | LOCK_NB), -1) << "the result file holds its lock";
    ResultFileClose();
    close(other);
  }
}

TEST_F(ResultFile, StopsWhenTheFileCannotBeMade) {
  MakeDirectory(root + "/DATA");
  const struct {
    std::string dosName;
    const char* message;
  } cases[] = {
      {"C:\\NOPE\\M_AB.PG", "Path not found"},
      {"Q:\\M_AB.PG", "Path not found"},
      {"C:\\DATA\\M_A?.PG", "Bad file name"},
      {"C:\\DATA", "Is a directory"},
      {root + "/nope/res.txt", "Path not found"},
  };
  for (const auto& c : cases) {
    FakeReset();
    EXPECT_EQ(StopMessage([&] { ResultFileCreate(c.dosName); }), c.message) << c.dosName;
    EXPECT_FALSE(ResultFileIsOpen()) << c.dosName;
    EXPECT_EQ(FakeScreenTrimmed(), std::string(c.message) + "\n") << c.dosName;
  }
}

TEST_F(ResultFile, StopsWhenTheDirectoryMayNotBeWritten) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
  MakeDirectory(root + "/LOCKED");
  ASSERT_EQ(chmod("LOCKED", 0555), 0);
  EXPECT_EQ(StopMessage([] { ResultFileCreate("C:\\LOCKED\\M_AB.PG"); }), "Permission denied");
}

TEST_F(ResultFile, AFullDiskStopsAtTheSendAndClosesTheFile) {
  ResultFileCreate("/dev/full");
  EXPECT_EQ(StopMessage([] { ResultFileSend("Lab Number,\r\n"); }), "Disk full");
  // Closed before the stop, so the stop's own close has nothing left to do.
  EXPECT_FALSE(ResultFileIsOpen());
  EXPECT_EQ(StopMessage([] { ResultFileClose(); }), "(no stop)");
}

// Through the channel, as the result lines are written: each line reaches
// the file at its line end, and one never ended is never sent.
TEST_F(ResultFile, TheChannelSendsWholeLinesAndDropsAnUnfinishedOne) {
  ResultFileCreate("M_AB.PG");
  ResetChannelColumn(OutputChannel::ResultFile);
  PrintText(OutputChannel::ResultFile, "HEADER,");
  PrintText(OutputChannel::ResultFile, "AHE001,", false);
  EXPECT_EQ(ReadWholeFile("M_AB.PG"), "HEADER,\r\n");
  PrintText(OutputChannel::ResultFile, "$");
  PrintText(OutputChannel::ResultFile, "AHE002, 12.", false);
  ResultFileClose();
  EXPECT_EQ(ReadWholeFile("M_AB.PG"), "HEADER,\r\nAHE001,$\r\n");

  // A file made anew does not take up the line left unfinished in the last.
  ResultFileCreate("M_CD.PG");
  ResetChannelColumn(OutputChannel::ResultFile);
  PrintText(OutputChannel::ResultFile, "NEW,$");
  ResultFileClose();
  EXPECT_EQ(ReadWholeFile("M_CD.PG"), "NEW,$\r\n");
}

TEST_F(ResultFile, AFullDiskStopsTheChannelAtTheLineEnd) {
  FakeReset();
  ResultFileCreate("/dev/full");
  ResetChannelColumn(OutputChannel::ResultFile);
  PrintText(OutputChannel::ResultFile, "Lab Number,", false);
  EXPECT_EQ(StopMessage([] { PrintBlankLine(OutputChannel::ResultFile); }), "Disk full");
  EXPECT_FALSE(ResultFileIsOpen());
  EXPECT_EQ(FakeScreenTrimmed(), "Disk full\n");
}

// A file size limit makes the system take part of a line and then refuse the
// rest: the file is cut back to the lines flushed before.
TEST_F(ResultFile, ALineThatGetsOnlyPartlyInIsTakenBackOut) {
  ResultFileCreate("M_AB.PG");
  ResultFileSend("12345\r\n");
  rlimit previous;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  rlimit limit = previous;
  limit.rlim_cur = 10;
  auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  std::string message = StopMessage([] { ResultFileSend("67890\r\n"); });
  setrlimit(RLIMIT_FSIZE, &previous);
  signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(message, "File too large");
  EXPECT_FALSE(ResultFileIsOpen());
  EXPECT_EQ(ReadWholeFile("M_AB.PG"), "12345\r\n");
}
}  // namespace
