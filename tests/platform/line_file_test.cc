// The line file: created or replaced at a path of this system, written out
// whole line by whole line, and the stops when it cannot be.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <string>

#include "platform/line_file.h"
#include "tests/platform/scratch_directory.h"

namespace {
using LineFile = ScratchDirectory;

TEST_F(LineFile, HoldsTheWholeLinesFlushedInOrder) {
  WriteWholeFile("STATS.CSV", "an old file that is longer than the new one\r\n");
  LineFileCreate("STATS.CSV");
  EXPECT_TRUE(LineFileIsOpen());
  EXPECT_EQ(ReadWholeFile("STATS.CSV"), "");
  LineFileWrite("Lab Number,Method\r\n");
  EXPECT_EQ(ReadWholeFile("STATS.CSV"), "");  // nothing reaches the file before a flush
  LineFileFlush();
  EXPECT_EQ(ReadWholeFile("STATS.CSV"), "Lab Number,Method\r\n");
  // An unfinished line waits in the buffer for its line end.
  LineFileWrite("AHE001,");
  LineFileFlush();
  EXPECT_EQ(ReadWholeFile("STATS.CSV"), "Lab Number,Method\r\n");
  LineFileWrite("MEAN_L_E\r\nAHE002,");
  LineFileFlush();
  EXPECT_EQ(ReadWholeFile("STATS.CSV"), "Lab Number,Method\r\nAHE001,MEAN_L_E\r\n");
  // The close drops it.
  LineFileClose();
  EXPECT_FALSE(LineFileIsOpen());
  EXPECT_EQ(ReadWholeFile("STATS.CSV"), "Lab Number,Method\r\nAHE001,MEAN_L_E\r\n");
}

TEST_F(LineFile, CloseWritesOutTheWholeLinesStillBuffered) {
  LineFileCreate(root + "/STATS.CSV");
  LineFileWrite("HEADER\r\nAHE001\r\n");
  LineFileClose();
  EXPECT_EQ(ReadWholeFile("STATS.CSV"), "HEADER\r\nAHE001\r\n");
  EXPECT_EQ(DirectoryEntries(root), std::vector<std::string>{"STATS.CSV"});
}

TEST_F(LineFile, StopsWhenTheFileCannotBeMade) {
  MakeDirectory(root + "/DATA");
  const struct {
    std::string path;
    const char* message;
  } cases[] = {
      {root + "/nope/stats.csv", "Path not found"},
      {"nope/stats.csv", "Path not found"},
      {root + "/DATA", "Is a directory"},
      {root + "/DATA/", "Is a directory"},
  };
  for (const auto& c : cases) {
    FakeReset();
    EXPECT_EQ(StopMessage([&] { LineFileCreate(c.path); }), c.message) << c.path;
    EXPECT_FALSE(LineFileIsOpen()) << c.path;
  }
}

TEST_F(LineFile, StopsWhenTheDirectoryMayNotBeWritten) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
  MakeDirectory(root + "/LOCKED");
  ASSERT_EQ(chmod("LOCKED", 0555), 0);
  EXPECT_EQ(StopMessage([] { LineFileCreate("LOCKED/stats.csv"); }), "Permission denied");
}

// Closed before the stop, so the stop's own close has nothing left to do.
TEST_F(LineFile, AFullDiskStopsAtTheFlushOrTheCloseAndClosesTheFile) {
  LineFileCreate("/dev/full");
  LineFileWrite("Lab Number\r\n");
  EXPECT_EQ(StopMessage([] { LineFileFlush(); }), "Disk full");
  EXPECT_FALSE(LineFileIsOpen());
  EXPECT_EQ(StopMessage([] { LineFileClose(); }), "(no stop)");

  LineFileCreate("/dev/full");
  LineFileWrite("Lab Number\r\n");
  EXPECT_EQ(StopMessage([] { LineFileClose(); }), "Disk full");
  EXPECT_FALSE(LineFileIsOpen());
}

// A file size limit makes the system take part of a line and then refuse the
// rest: the file is cut back to the lines flushed before.
TEST_F(LineFile, ALineThatGetsOnlyPartlyInIsTakenBackOut) {
  LineFileCreate("STATS.CSV");
  LineFileWrite("12345\r\n");
  LineFileFlush();
  rlimit previous;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  rlimit limit = previous;
  limit.rlim_cur = 10;
  auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  LineFileWrite("67890\r\n");
  const std::string message = StopMessage([] { LineFileFlush(); });
  setrlimit(RLIMIT_FSIZE, &previous);
  signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(message, "File too large");
  EXPECT_FALSE(LineFileIsOpen());
  EXPECT_EQ(ReadWholeFile("STATS.CSV"), "12345\r\n");
}
}  // namespace
