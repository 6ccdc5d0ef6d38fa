// The line file: created or replaced at a path of this system, written out
// whole line by whole line or in blocks of whole lines, and the stops when
// it cannot be.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <string>

#include "platform/line_file.h"
#include "tests/platform/scratch_directory.h"

namespace {
using LineFile = ScratchDirectory;

// The batch form's file: its lines held until they fill a block.
class HeldLineFile : public ScratchDirectory {
 protected:
  void SetUp() override {
    ScratchDirectory::SetUp();
    LineFileHoldWholeLines(true);
  }
  void TearDown() override {
    LineFileHoldWholeLines(false);
    ScratchDirectory::TearDown();
  }
};

// A line of 100 bytes whose number can be read back.
std::string NumberedLine(int number) {
  std::string line = "R" + std::to_string(100000 + number) + ",";
  line.resize(98, 'x');
  return line + "\r\n";
}

// A file size limit of `bytes` (its signal ignored, so that the write fails
// instead) while `action` runs; the stop's message.
template <typename Action>
std::string StopMessageUnderSizeLimit(rlim_t bytes, Action action) {
  rlimit previous;
  if (getrlimit(RLIMIT_FSIZE, &previous) != 0) return "(no limit)";
  rlimit limit = previous;
  limit.rlim_cur = bytes;
  auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return "(no limit)";
  const std::string message = StopMessage(action);
  setrlimit(RLIMIT_FSIZE, &previous);
  signal(SIGXFSZ, previousHandler);
  return message;
}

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

// Held, the lines go out only once they fill a block of 64 KB, and then all
// the whole lines together; an unfinished line waits; the close writes the rest.
TEST_F(HeldLineFile, GoOutInBlocksOfWholeLines) {
  LineFileCreate("STATS.CSV");
  int written = 0;
  std::size_t firstSize = 0;
  while (firstSize == 0 && written < 1000) {
    LineFileWrite(NumberedLine(++written));
    LineFileFlush();
    firstSize = ReadWholeFile("STATS.CSV").size();
  }
  EXPECT_EQ(written, 656);  // the first line that takes the lines held past 65,536 bytes
  EXPECT_EQ(firstSize, 65600u);
  LineFileWrite(NumberedLine(++written));
  LineFileWrite("R1");
  LineFileFlush();
  EXPECT_EQ(ReadWholeFile("STATS.CSV").size(), 65600u);
  LineFileClose();
  const std::string file = ReadWholeFile("STATS.CSV");
  ASSERT_EQ(file.size(), 65700u);
  for (int k = 1; k <= written; ++k) EXPECT_EQ(file.substr((k - 1) * 100, 100), NumberedLine(k)) << k;
}

// A file size limit in the middle of a block: the whole lines that got in
// stay, the part of a line after them goes.
TEST_F(HeldLineFile, AFailedBlockKeepsTheWholeLinesThatGotIn) {
  LineFileCreate("STATS.CSV");
  std::string lines;
  for (int k = 1; k <= 700; ++k) lines += NumberedLine(k);
  LineFileWrite(lines);
  EXPECT_EQ(StopMessageUnderSizeLimit(1050, [] { LineFileFlush(); }), "File too large");
  EXPECT_FALSE(LineFileIsOpen());
  EXPECT_EQ(ReadWholeFile("STATS.CSV"), lines.substr(0, 1000));
}
}  // namespace
