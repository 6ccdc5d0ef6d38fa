// The sample file: bytes as they stand, Ctrl-Z as the end, a buffer that
// carries a file of any size, and the stops when it cannot be read.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/dos_names.h"
#include "platform/sample_file.h"
#include "tests/platform/scratch_directory.h"

namespace {
using SampleFile = ScratchDirectory;

// Everything the reader gives up to its end.
std::string ReadToEnd() {
  std::string bytes;
  for (int c; (c = SampleFileGetChar()) >= 0;) bytes += static_cast<char>(c);
  return bytes;
}

// Bytes that are not a repeat of one short pattern, so a lost or doubled
// buffer shows.
std::string NumberedBytes(std::size_t count) {
  std::string bytes;
  for (std::size_t i = 0; bytes.size() < count; ++i) bytes += std::to_string(i) + ",";
  bytes.resize(count);
  return bytes;
}

TEST_F(SampleFile, OpensTheUpperCaseNameOfALowerCaseFile) {
  MakeDirectory(root + "/data");
  WriteWholeFile(root + "/data/samples.pg", "AHE001,F12");
  SampleFileOpen("C:\\DATA\\SAMPLES.PG");
  EXPECT_TRUE(SampleFileIsOpen());
  EXPECT_EQ(ReadToEnd(), "AHE001,F12");
  SampleFileClose();
  EXPECT_FALSE(SampleFileIsOpen());
  EXPECT_EQ(SampleFileGetChar(), -1);
  EXPECT_TRUE(SampleFileAtEnd());
}

TEST_F(SampleFile, GivesEveryByteButCtrlZUnchanged) {
  std::string bytes;
  for (int c = 0; c < 256; ++c)
    if (c != 26) bytes += static_cast<char>(c);
  WriteWholeFile("ALL.PG", bytes);
  SampleFileOpen("ALL.PG");
  EXPECT_EQ(ReadToEnd(), bytes);
}

TEST_F(SampleFile, PeekDoesNotMoveOn) {
  SampleFileOpenBytes("AB");
  EXPECT_EQ(SampleFilePeekChar(), 'A');
  EXPECT_EQ(SampleFilePeekChar(), 'A');
  EXPECT_EQ(SampleFileGetChar(), 'A');
  EXPECT_FALSE(SampleFileAtEnd());
  EXPECT_EQ(SampleFileGetChar(), 'B');
  EXPECT_TRUE(SampleFileAtEnd());
  EXPECT_EQ(SampleFilePeekChar(), -1);
  EXPECT_EQ(SampleFileGetChar(), -1);
}

// Files larger than the read buffer (64 KiB), whole and cut by a Ctrl-Z that
// lies in the first, a middle and the last block.
TEST_F(SampleFile, ReadsAcrossBuffersUpToTheEndOrACtrlZ) {
  constexpr std::size_t Block = 64 * 1024;
  struct Case {
    std::size_t size;
    std::size_t ctrlZ;  // position of the Ctrl-Z, or size for none
  };
  const Case cases[] = {{3 * Block + 17, 3 * Block + 17}, {2 * Block, 2 * Block}, {3 * Block + 17, 100},
                        {3 * Block + 17, Block},          {3 * Block + 17, Block - 1},
                        {3 * Block + 17, 3 * Block + 16}};
  for (const Case& c : cases) {
    std::string bytes = NumberedBytes(c.size);
    if (c.ctrlZ < c.size) bytes[c.ctrlZ] = 26;
    WriteWholeFile("BIG.PG", bytes);
    SampleFileOpen("BIG.PG");
    EXPECT_EQ(ReadToEnd(), bytes.substr(0, c.ctrlZ)) << c.size << " bytes, Ctrl-Z at " << c.ctrlZ;
    EXPECT_TRUE(SampleFileAtEnd());
    EXPECT_EQ(SampleFileGetChar(), -1);
    SampleFileClose();
  }
}

TEST_F(SampleFile, CtrlZEndsBytesInMemoryToo) {
  SampleFileOpenBytes("$\r\n\x1a" "AHE002,");
  EXPECT_EQ(ReadToEnd(), "$\r\n");
  EXPECT_TRUE(SampleFileAtEnd());
  SampleFileOpenBytes("");
  EXPECT_TRUE(SampleFileIsOpen());
  EXPECT_TRUE(SampleFileAtEnd());
}

TEST_F(SampleFile, ReopeningStartsFromTheBeginning) {
  WriteWholeFile("A.PG", "ABC");
  SampleFileOpen("A.PG");
  EXPECT_EQ(SampleFileGetChar(), 'A');
  SampleFileOpen("A.PG");
  EXPECT_EQ(ReadToEnd(), "ABC");
}

TEST_F(SampleFile, StopsWhenTheFileCannotBeOpened) {
  MakeDirectory(root + "/DATA");
  const struct {
    const char* dosName;
    const char* message;
  } cases[] = {
      {"C:\\DATA\\NOPE.PG", "File not found"}, {"C:\\NOPE\\SAMPLES.PG", "Path not found"},
      {"Q:\\SAMPLES.PG", "Path not found"},    {"C:\\DATA\\*.PG", "Bad file name"},
      {"C:\\DATA", "Is a directory"},          {"C:\\DATA\\", "Is a directory"},
      // A FIFO without a writer would hold the open, a device never ends.
      {"C:\\DATA\\FIFO.PG", "Not a regular file"}, {"/dev/zero", "Not a regular file"},
  };
  ASSERT_EQ(mkfifo((root + "/DATA/FIFO.PG").c_str(), 0666), 0);
  for (const auto& c : cases) {
    FakeReset();
    SampleFileOpenBytes("left open");
    EXPECT_EQ(StopMessage([&] { SampleFileOpen(c.dosName); }), c.message) << c.dosName;
    EXPECT_FALSE(SampleFileIsOpen()) << c.dosName;
    EXPECT_EQ(FakeScreenTrimmed(), std::string(c.message) + "\n") << c.dosName;
  }
}

// The shared lock: other readers share the file, a writer that holds it
// (another run's result file) keeps it from being read at all.
TEST_F(SampleFile, SharesTheFileWithReadersButNotWithAWriter) {
  WriteWholeFile("S.PG", "AHE001,");
  const int other = open("S.PG", O_RDONLY);
  ASSERT_GE(other, 0);
  ASSERT_EQ(flock(other, LOCK_SH), 0);
  EXPECT_EQ(SampleFileOpenPath(root + "/S.PG"), "");
  EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), -1) << "the open sample file holds its lock";
  SampleFileClose();
  ASSERT_EQ(flock(other, LOCK_EX), 0);
  EXPECT_EQ(StopMessage([] { SampleFileOpen("S.PG"); }), "File is in use by another run");
  EXPECT_FALSE(SampleFileIsOpen());
  close(other);
}

TEST_F(SampleFile, StopsWhenTheFileMayNotBeRead) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
  WriteWholeFile("LOCKED.PG", "x");
  ASSERT_EQ(chmod("LOCKED.PG", 0), 0);
  EXPECT_EQ(StopMessage([] { SampleFileOpen("LOCKED.PG"); }), "Permission denied");
}

// A file that opens but fails when read: the process's own memory file,
// whose first page is not mapped.
TEST_F(SampleFile, AReadErrorStopsWithTheSystemsText) {
  int probe = open("/proc/self/mem", O_RDONLY);
  if (probe < 0) GTEST_SKIP() << "no /proc/self/mem here";
  close(probe);
  SampleFileOpen("/proc/self/mem");
  EXPECT_EQ(StopMessage([] { SampleFileGetChar(); }), "Input/output error");
  EXPECT_FALSE(SampleFileIsOpen());
}
}  // namespace

// The line of the next byte, asked at any byte (or only now and then) of a
// file whose read blocks end inside lines: always the line ends before it
// plus one, and the progress is the bytes taken of the file's size.
TEST_F(SampleFile, LinesAndProgressAcrossReadBlocks) {
  std::string bytes;
  for (int line = 0; bytes.size() < 200000; ++line) bytes += NumberedBytes(static_cast<std::size_t>(line % 97)) + "\r\n";
  WriteWholeFile(root + "/lines.pg", bytes);
  for (const std::size_t askEvery : {std::size_t{1}, std::size_t{7777}, std::size_t{70000}}) {
    ASSERT_EQ(SampleFileOpenPath(root + "/lines.pg"), "");
    long expectedLine = 1;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
      if (at % askEvery == 0) {
        ASSERT_EQ(SampleFileLine(), expectedLine) << "byte " << at << ", asked every " << askEvery;
        EXPECT_EQ(SampleFileProgressNow().read, static_cast<long long>(at));
      }
      ASSERT_EQ(SampleFileGetChar(), static_cast<unsigned char>(bytes[at]));
      if (bytes[at] == '\n') ++expectedLine;
    }
    EXPECT_EQ(SampleFileLine(), expectedLine);
    EXPECT_EQ(SampleFileProgressNow().size, static_cast<long long>(bytes.size()));
    SampleFileClose();
  }
  EXPECT_EQ(SampleFileOpenPath(root + "/none.pg"), "File not found");
  EXPECT_FALSE(SampleFileIsOpen());
}
