// The result file: created or replaced (whatever the case of the old name),
// written whole line by whole line, and the stops when it cannot be.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/dos_names.h"
#include "platform/result_file.h"
#include "tests/platform/scratch_directory.h"

namespace {
using ResultFile = ScratchDirectory;

TEST_F(ResultFile, HoldsTheLinesFlushedInOrder) {
  ResultFileCreate("C:\\M_AB.PG");
  EXPECT_TRUE(ResultFileIsOpen());
  ResultFileWrite("Lab Number,");
  ResultFileWrite("\r\n");
  ResultFileFlush();
  EXPECT_EQ(ReadWholeFile("M_AB.PG"), "Lab Number,\r\n");
  ResultFileWrite("AHE001,");
  EXPECT_EQ(ReadWholeFile("M_AB.PG"), "Lab Number,\r\n");  // nothing reaches the file before a flush
  ResultFileWrite(" 58.40,$\r\n");
  ResultFileFlush();
  ResultFileClose();
  EXPECT_FALSE(ResultFileIsOpen());
  EXPECT_EQ(ReadWholeFile("M_AB.PG"), "Lab Number,\r\nAHE001, 58.40,$\r\n");
}

TEST_F(ResultFile, ReplacesTheFileWhoseNameMatchesWithoutCase) {
  MakeDirectory(root + "/data");
  WriteWholeFile("data/m_samples.pg", "an old run that is longer than the new one\r\n");
  ResultFileCreate("C:\\DATA\\M_SAMPLES.PG");
  ResultFileWrite("NEW\r\n");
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

TEST_F(ResultFile, AFullDiskStopsAtTheFlushAndClosesTheFile) {
  ResultFileCreate("/dev/full");
  ResultFileWrite("Lab Number,\r\n");
  EXPECT_EQ(StopMessage([] { ResultFileFlush(); }), "Disk full");
  // Closed before the stop, so the stop's own close has nothing left to do.
  EXPECT_FALSE(ResultFileIsOpen());
  EXPECT_EQ(StopMessage([] { ResultFileClose(); }), "(no stop)");
}

TEST_F(ResultFile, CloseWritesWholeLinesAndDropsAnUnfinishedOne) {
  ResultFileCreate("M_AB.PG");
  ResultFileWrite("HEADER,\r\n");
  ResultFileFlush();
  ResultFileWrite("AHE001,$\r\nAHE002, 12.");
  ResultFileClose();
  EXPECT_EQ(ReadWholeFile("M_AB.PG"), "HEADER,\r\nAHE001,$\r\n");

  ResultFileCreate("M_AB.PG");
  ResultFileWrite("HEADER,\r\nAHE001,");
  ResultFileClose();
  EXPECT_FALSE(ResultFileIsOpen());
  EXPECT_EQ(ReadWholeFile("M_AB.PG"), "HEADER,\r\n");
}

TEST_F(ResultFile, AFailedCloseStopsAndClosesTheFile) {
  ResultFileCreate("/dev/full");
  ResultFileWrite("AHE001,$\r\n");
  EXPECT_EQ(StopMessage([] { ResultFileClose(); }), "Disk full");
  EXPECT_FALSE(ResultFileIsOpen());
}

// A file size limit makes the system take part of a line and then refuse the
// rest: the file is cut back to the lines flushed before.
TEST_F(ResultFile, ALineThatGetsOnlyPartlyInIsTakenBackOut) {
  ResultFileCreate("M_AB.PG");
  ResultFileWrite("12345\r\n");
  ResultFileFlush();
  rlimit previous;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  rlimit limit = previous;
  limit.rlim_cur = 10;
  auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  ResultFileWrite("67890\r\n");
  std::string message = StopMessage([] { ResultFileFlush(); });
  setrlimit(RLIMIT_FSIZE, &previous);
  signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(message, "File too large");
  EXPECT_FALSE(ResultFileIsOpen());
  EXPECT_EQ(ReadWholeFile("M_AB.PG"), "12345\r\n");
}
}  // namespace
