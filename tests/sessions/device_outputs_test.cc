// Devices and FIFOs as outputs, made in a scratch directory (a character
// device node like the system's null device, mknod c 1 3, and a FIFO; never
// the system's own /dev entries): a stream output (the result, statistics
// and printer's files) is written in place and stays what it is, two runs
// may write one device at once, and the page and the PDF print jobs, which
// are written whole and replace their file, are refused with nothing
// changed.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <future>
#include <string>
#include <vector>

#include "tests/sessions/directory_state.h"
#include "tests/sessions/open_files.h"
#include "tests/sessions/program_session.h"
#include "tests/sessions/session_records.h"

namespace {
SessionOutcome RunBatch(const ScratchDirectory& scratch, const std::vector<std::string>& arguments) {
  SessionRun run = MeanBatchRun(scratch, arguments);
  run.timeoutSeconds = 30;
  return RunSession(run);
}

// A scratch directory with two sample files, the null device as NULL.DEV
// and a FIFO; false when this system lets no device node be made.
struct DeviceFiles {
  ScratchDirectory scratch;
  bool made = false;
  DeviceFiles() {
    WriteWholeFile(scratch / "S.PG", Record("R00001X") + Record("R00002X"));
    WriteWholeFile(scratch / "T.PG", Record("R00003X"));
    made = mknod((scratch / "NULL.DEV").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 &&
           mkfifo((scratch / "FIFO").c_str(), 0666) == 0;
  }
};

bool IsCharacterDevice(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 && S_ISCHR(status.st_mode);
}

// Everything a FIFO is sent until its writer closes it, read as it comes.
std::future<std::string> ReadFifo(const std::string& path) {
  return std::async(std::launch::async, [path] {
    const int fd = open(path.c_str(), O_RDONLY);
    std::string bytes;
    char block[65536];
    for (ssize_t n; fd >= 0 && (n = read(fd, block, sizeof block)) > 0;)
      bytes.append(block, static_cast<std::size_t>(n));
    if (fd >= 0) close(fd);
    return bytes;
  });
}
}  // namespace

// Each stream output, and all of them on one device, written in place: the
// run ends well and the node is still a device.
TEST(DeviceOutputs, StreamOutputsWriteADeviceInPlace) {
  const std::vector<std::vector<std::string>> cases = {
      {"--output", "NULL.DEV"},
      {"--statistics", "NULL.DEV"},
      {"--printer", "NULL.DEV"},
      {"--output", "NULL.DEV", "--statistics", "NULL.DEV", "--printer", "NULL.DEV"},
  };
  for (const std::vector<std::string>& options : cases) {
    DeviceFiles lab;
    if (!lab.made) GTEST_SKIP() << "no device node can be made here (mknod needs CAP_MKNOD)";
    std::string what;
    for (const std::string& option : options) what += option + " ";
    SCOPED_TRACE(what);
    std::vector<std::string> arguments = options;
    arguments.push_back("S.PG");
    const SessionOutcome outcome = RunBatch(lab.scratch, arguments);
    EXPECT_EQ(DescribeEnd(outcome), "exit 0") << outcome.errors;
    EXPECT_TRUE(IsCharacterDevice(lab.scratch / "NULL.DEV"));
  }
}

// A FIFO as each stream output takes the bytes a regular file of the same
// run would hold.
TEST(DeviceOutputs, StreamOutputsWriteAFifoInPlace) {
  for (const char* option : {"--output", "--statistics", "--printer"}) {
    SCOPED_TRACE(option);
    DeviceFiles lab;
    if (!lab.made) GTEST_SKIP() << "no device node can be made here (mknod needs CAP_MKNOD)";
    // The same run to a regular file, its result lines on standard output
    // when they are not the output asked for.
    const bool result = std::string(option) == "--output";
    const auto arguments = [&](const char* name) {
      return result ? std::vector<std::string>{option, name, "S.PG", "T.PG"}
                    : std::vector<std::string>{option, name, "--output", "-", "S.PG", "T.PG"};
    };
    ASSERT_EQ(DescribeEnd(RunBatch(lab.scratch, arguments("FILE.OUT"))), "exit 0");
    const std::string expected = ReadWholeFile(lab.scratch / "FILE.OUT");
    ASSERT_FALSE(expected.empty());
    std::future<std::string> read = ReadFifo(lab.scratch / "FIFO");
    const SessionOutcome outcome = RunBatch(lab.scratch, arguments("FIFO"));
    EXPECT_EQ(DescribeEnd(outcome), "exit 0") << outcome.errors;
    EXPECT_EQ(read.get(), expected);
    struct stat status {};
    EXPECT_TRUE(lstat((lab.scratch / "FIFO").c_str(), &status) == 0 && S_ISFIFO(status.st_mode));
  }
}

// The page and the PDF jobs replace their file whole: a device or a FIFO,
// named directly or through a symlink, is refused before anything changes.
TEST(DeviceOutputs, ThePageAndThePrintJobsRefuseADeviceOrAFifo) {
  const struct {
    std::vector<std::string> options;
    std::string message;
  } cases[] = {
      {{"--report", "NULL.DEV"}, "The report page NULL.DEV is not a regular file"},
      {{"--report", "FIFO"}, "The report page FIFO is not a regular file"},
      {{"--report", "LINK.HTML"}, "The report page LINK.HTML is not a regular file"},
      {{"--printer", "DEV.pdf"}, "The PDF print job DEV.pdf is not a regular file"},
      {{"--printer", "P.pdf"}, "The PDF print job P-2.pdf is not a regular file"},
      {{"--printer", "FIFO.pdf"}, "The PDF print job FIFO.pdf is not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    DeviceFiles lab;
    if (!lab.made) GTEST_SKIP() << "no device node can be made here (mknod needs CAP_MKNOD)";
    ASSERT_EQ(symlink("NULL.DEV", (lab.scratch / "LINK.HTML").c_str()), 0);
    ASSERT_EQ(symlink("NULL.DEV", (lab.scratch / "DEV.pdf").c_str()), 0);
    ASSERT_EQ(symlink("NULL.DEV", (lab.scratch / "P-2.pdf").c_str()), 0);
    ASSERT_EQ(symlink("FIFO", (lab.scratch / "FIFO.pdf").c_str()), 0);
    const auto before = DirectoryState(lab.scratch.path);
    std::vector<std::string> arguments = c.options;
    arguments.insert(arguments.end(), {"S.PG", "T.PG"});
    const SessionOutcome outcome = RunBatch(lab.scratch, arguments);
    EXPECT_EQ(DescribeEnd(outcome), "exit 2") << outcome.errors;
    EXPECT_EQ(outcome.errors, "grainsize batch: " + c.message + "\n");
    EXPECT_EQ(DirectoryState(lab.scratch.path), before);
  }
}

// A device takes no lock: while a first run writes the device (and waits
// for the reader of its statistics FIFO), a second run writes it too.
TEST(DeviceOutputs, TwoRunsWriteOneDeviceAtOnce) {
  DeviceFiles lab;
  if (!lab.made) GTEST_SKIP() << "no device node can be made here (mknod needs CAP_MKNOD)";
  std::future<SessionOutcome> first = std::async(std::launch::async, [&] {
    return RunBatch(lab.scratch, {"--output", "NULL.DEV", "--statistics", "FIFO", "S.PG"});
  });
  // The first run opens the device, then its sample file, then waits in its
  // open of the FIFO.
  ASSERT_TRUE(WaitUntilOpen(lab.scratch / "S.PG"));
  const SessionOutcome second = RunBatch(lab.scratch, {"--output", "NULL.DEV", "--statistics", "NULL.DEV", "T.PG"});
  EXPECT_EQ(DescribeEnd(second), "exit 0") << second.errors;
  std::future<std::string> statistics = ReadFifo(lab.scratch / "FIFO");
  const SessionOutcome outcome = first.get();
  EXPECT_EQ(DescribeEnd(outcome), "exit 0") << outcome.errors;
  EXPECT_NE(statistics.get().find("R00002X,"), std::string::npos);
  EXPECT_TRUE(IsCharacterDevice(lab.scratch / "NULL.DEV"));
}

// In the dialogue too: the result file typed as the device is written in
// place, and a page on it is refused at the start, before its parts are
// made beside it.
TEST(DeviceOutputs, TheDialoguesResultFileAndPageOnADevice) {
  DeviceFiles lab;
  if (!lab.made) GTEST_SKIP() << "no device node can be made here (mknod needs CAP_MKNOD)";
  const std::string device = lab.scratch / "NULL.DEV";
  const std::string answers = "n\nm\n0.8\n\n\n\nS.PG\n\n\n" + device + "\nn\nq\n";
  const SessionOutcome written = RunGrainsize(lab.scratch, answers);
  EXPECT_EQ(DescribeEnd(written), "exit 0") << written.errors;
  EXPECT_TRUE(IsCharacterDevice(device));
  const auto before = DirectoryState(lab.scratch.path);
  const SessionOutcome refused = RunGrainsize(lab.scratch, answers, {"--report", device});
  EXPECT_EQ(DescribeEnd(refused), "exit 2") << refused.errors;
  EXPECT_EQ(refused.errors,
            "grainsize: The report page " + device + " is not a regular file\nTry 'grainsize --help'.\n");
  EXPECT_EQ(DirectoryState(lab.scratch.path), before);
}
