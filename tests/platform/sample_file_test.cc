// The sample file: bytes as they stand, Ctrl-Z as the end, a buffer that
// carries a file of any size, the lines of each kind of line end, places to
// go back to, the byte-order mark, and the stops when it cannot be read.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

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

namespace {
// The line of each byte, counted the slow way: a line feed ends a line, and
// so does a carriage return that no line feed follows.
std::vector<long> LinesOfEachByte(const std::string& bytes) {
  std::vector<long> lines;
  long line = 1;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    lines.push_back(line);
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) ++line;
  }
  lines.push_back(line);
  return lines;
}

// Every kind of line end in one text: CR LF, LF, CR, LF then CR (two), CR
// then CR LF (two).
const std::string AllLineEnds = "A\r\nB\nC\rD\n\rE\r\r\nF";
}  // namespace

TEST_F(SampleFile, EachKindOfLineEndEndsOneLine) {
  const struct {
    char letter;
    long line;
  } letters[] = {{'A', 1}, {'B', 2}, {'C', 3}, {'D', 4}, {'E', 6}, {'F', 8}};
  SampleFileOpenBytes(AllLineEnds);
  for (const auto& expected : letters) {
    while (SampleFilePeekChar() != expected.letter) ASSERT_GE(SampleFileGetChar(), 0) << expected.letter;
    EXPECT_EQ(SampleFileLine(), expected.line) << expected.letter;
  }
  SampleFileGetChar();
  EXPECT_EQ(SampleFileLine(), 8) << "at the end";
  for (const std::string bytes : {"A\r", "A\n", "A\r\n"}) {
    SampleFileOpenBytes(bytes);
    while (SampleFileGetChar() >= 0) {
    }
    EXPECT_EQ(SampleFileLine(), 2) << "a file that ends with a line end, " << bytes.size() << " bytes";
  }
}

// The edge of a read block falls on every byte of the line ends in turn: a
// carriage return at the end of a block waits for the next block's first
// byte. The line is asked at every byte, or only at the letters.
TEST_F(SampleFile, LineEndsAcrossTheEdgeOfAReadBlock) {
  constexpr std::size_t Block = 64 * 1024;
  for (std::size_t edge = 0; edge <= AllLineEnds.size(); ++edge) {
    const std::string bytes = std::string(Block - edge, 'x') + AllLineEnds;
    const std::vector<long> lines = LinesOfEachByte(bytes);
    WriteWholeFile(root + "/edge.pg", bytes);
    for (const bool everyByte : {true, false}) {
      ASSERT_EQ(SampleFileOpenPath(root + "/edge.pg"), "");
      for (std::size_t at = 0; at <= bytes.size(); ++at) {
        const bool letter = at < bytes.size() && bytes[at] >= 'A' && bytes[at] <= 'F';
        if (everyByte || letter || at == bytes.size()) {
          ASSERT_EQ(SampleFileLine(), lines[at]) << "edge " << edge << ", byte " << at << (everyByte ? "" : ", letters");
        }
        SampleFileGetChar();
      }
      SampleFileClose();
    }
  }
}

TEST_F(SampleFile, TellsTheStartOfALine) {
  const struct {
    std::string bytes;
    std::size_t at;
    bool lineStart;
  } cases[] = {
      {"AB", 0, true},          {"AB", 1, false},         {"A\r\nB", 2, false},  // between CR and LF
      {"A\r\nB", 3, true},      {"A\rB", 2, true},        {"A\nB", 2, true},
      {"A\r", 2, true},         {"\xEF\xBB\xBF" "AB", 0, true},                  // the text after the mark
      {"\xEF\xBB\xBF" "AB", 1, false},
  };
  for (const auto& c : cases) {
    SampleFileOpenBytes(c.bytes);
    for (std::size_t k = 0; k < c.at; ++k) SampleFileGetChar();
    EXPECT_EQ(SampleFileAtLineStart(), c.lineStart) << c.bytes.size() << " bytes, at " << c.at;
  }
}

// Places noted in a file of several read blocks, gone back to in any order
// after the reading went on to the end: the same bytes and the same lines
// follow each as the first time, and the end is the end again.
TEST_F(SampleFile, GoesBackToAPlaceWithItsLine) {
  constexpr std::size_t Block = 64 * 1024;
  std::string bytes;
  const char* const lineEnds[] = {"\r\n", "\n", "\r"};
  for (int line = 0; bytes.size() < 3 * Block + 500; ++line)
    bytes += NumberedBytes(static_cast<std::size_t>(line % 61)) + lineEnds[line % 3];
  bytes += "last\x1a" "after the end";
  const std::size_t end = bytes.find('\x1a');
  const std::vector<long> lines = LinesOfEachByte(bytes);
  WriteWholeFile(root + "/places.pg", bytes);
  for (const bool inMemory : {false, true}) {
    if (inMemory) {
      SampleFileOpenBytes(bytes);
    } else {
      ASSERT_EQ(SampleFileOpenPath(root + "/places.pg"), "");
    }
    const std::size_t offsets[] = {0, 1, 700, Block - 1, Block, Block + 1, 2 * Block + 3, end - 2, end};
    std::vector<SampleFilePlace> places;
    for (std::size_t at = 0; at <= end; ++at) {
      if (std::find(std::begin(offsets), std::end(offsets), at) != std::end(offsets)) places.push_back(SampleFileHere());
      SampleFileGetChar();
    }
    ASSERT_TRUE(SampleFileAtEnd());
    for (const std::size_t k : {4, 0, 8, 2, 6, 3, 5, 1, 7, 0}) {
      const std::size_t at = offsets[k];
      const std::string label = std::string(inMemory ? "in memory" : "file") + ", back to byte " + std::to_string(at);
      ASSERT_EQ(places[k].offset, static_cast<long long>(at)) << label;
      EXPECT_EQ(places[k].line, lines[at]) << label;
      SampleFileReturnTo(places[k]);
      EXPECT_EQ(SampleFileProgressNow().read, static_cast<long long>(at)) << label;
      EXPECT_EQ(SampleFileHere().before, at == 0 ? -1 : static_cast<unsigned char>(bytes[at - 1])) << label;
      std::string again;
      for (int c; again.size() < 3000 && (c = SampleFileGetChar()) >= 0;) again += static_cast<char>(c);
      EXPECT_EQ(again, bytes.substr(at, std::min<std::size_t>(3000, end - at))) << label;
      EXPECT_EQ(SampleFileLine(), lines[at + again.size()]) << label;
    }
    SampleFileReturnTo(places[7]);
    while (SampleFileGetChar() >= 0) {
    }
    EXPECT_EQ(SampleFileProgressNow().read, static_cast<long long>(end)) << "the Ctrl-Z is the end again";
    SampleFileClose();
  }
}

// The mark of "CSV UTF-8" is not read, in a file or in memory; the same
// bytes elsewhere, or a mark cut short, are read as they stand.
TEST_F(SampleFile, PassesOverAByteOrderMarkAtTheStart) {
  const struct {
    std::string bytes;
    std::string read;
  } cases[] = {
      {"\xEF\xBB\xBF" "AHE001,F12", "AHE001,F12"},
      {"\xEF\xBB\xBF", ""},
      {"\xEF\xBB" "AHE001", "\xEF\xBB" "AHE001"},
      {"AHE001\xEF\xBB\xBF", "AHE001\xEF\xBB\xBF"},
      {"\xEF\xBB\xBF\xEF\xBB\xBF" "A", "\xEF\xBB\xBF" "A"},  // one mark only
  };
  for (const auto& c : cases) {
    WriteWholeFile(root + "/mark.pg", c.bytes);
    for (const bool inMemory : {false, true}) {
      if (inMemory) {
        SampleFileOpenBytes(c.bytes);
      } else {
        ASSERT_EQ(SampleFileOpenPath(root + "/mark.pg"), "");
      }
      EXPECT_EQ(SampleFileLine(), 1);
      EXPECT_EQ(ReadToEnd(), c.read) << c.bytes << (inMemory ? " in memory" : "");
      EXPECT_EQ(SampleFileFirstBytes(100), c.bytes) << "the first bytes keep the mark";
      SampleFileClose();
    }
  }
  // A place at the start of the text, gone back to from a later block, is
  // after the mark.
  const std::string bytes = "\xEF\xBB\xBF" + NumberedBytes(200000);
  WriteWholeFile(root + "/mark.pg", bytes);
  ASSERT_EQ(SampleFileOpenPath(root + "/mark.pg"), "");
  const SampleFilePlace start = SampleFileHere();
  EXPECT_EQ(start.offset, 3);
  EXPECT_EQ(start.before, -1);
  EXPECT_TRUE(SampleFileAtLineStart());
  ReadToEnd();
  SampleFileReturnTo(start);
  EXPECT_EQ(SampleFileGetChar(), '0');
  SampleFileClose();
}

// The first bytes are read aside: the reading goes on where it was, in the
// first block or a later one.
TEST_F(SampleFile, FirstBytesAreReadAside) {
  const std::string bytes = NumberedBytes(200000);
  WriteWholeFile(root + "/first.pg", bytes);
  ASSERT_EQ(SampleFileOpenPath(root + "/first.pg"), "");
  EXPECT_EQ(SampleFileFirstBytes(12), bytes.substr(0, 12)) << "before any read";
  for (std::size_t at = 0; at < 150000; ++at) SampleFileGetChar();
  EXPECT_EQ(SampleFileFirstBytes(12), bytes.substr(0, 12)) << "from a later block";
  EXPECT_EQ(SampleFileGetChar(), static_cast<unsigned char>(bytes[150000]));
  SampleFileClose();
  SampleFileOpenBytes("short");
  EXPECT_EQ(SampleFileFirstBytes(4096), "short");
  SampleFileClose();
  EXPECT_EQ(SampleFileFirstBytes(10), "") << "no file open";
}
