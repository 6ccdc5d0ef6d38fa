// The outputs' places and locks: where a file can be made, and the locks it
// is written under. Another run is played by a descriptor of this test that
// the program's files know nothing of.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/output_files.h"
#include "platform/report_file.h"
#include "platform/sample_file.h"
#include "tests/platform/scratch_directory.h"

namespace {
using OutputFiles = ScratchDirectory;

// Another run's lock on `path`, as long as it lives.
struct OtherRun {
  int descriptor = -1;
  OtherRun(const std::string& path, int lock) {
    descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (descriptor >= 0 && flock(descriptor, lock | LOCK_NB) != 0) {
      close(descriptor);
      descriptor = -1;
    }
  }
  ~OtherRun() {
    if (descriptor >= 0) close(descriptor);
  }
};

// Whether another run could take an exclusive lock on `path` now.
bool AnotherRunCouldLock(const std::string& path) { return OtherRun(path, LOCK_EX).descriptor >= 0; }

TEST_F(OutputFiles, PlacesWhereAFileCanBeMade) {
  MakeDirectory(root + "/DIR");
  WriteWholeFile("FILE", "x");
  ASSERT_EQ(symlink("DIR/NEW", "DANGLING"), 0);
  ASSERT_EQ(symlink("NOPE/NEW", "NOWHERE"), 0);
  const struct {
    std::string path;
    const char* problem;
  } cases[] = {
      {"NEW.CSV", ""},
      {root + "/DIR/NEW.CSV", ""},
      {"FILE", ""},
      {"DANGLING", ""},
      {"NOPE/NEW.CSV", "Path not found"},
      {"FILE/NEW.CSV", "Path not found"},
      {"NOWHERE", "Path not found"},
      {"DIR", "Is a directory"},
      {"DIR/", "Is a directory"},
  };
  for (const auto& c : cases) EXPECT_EQ(OutputPlaceProblem(c.path), c.problem) << c.path;
}

TEST_F(OutputFiles, PlacesThatMayNotBeWritten) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
  MakeDirectory(root + "/LOCKED");
  WriteWholeFile("READONLY", "x");
  ASSERT_EQ(chmod("READONLY", 0444), 0);
  ASSERT_EQ(chmod("LOCKED", 0555), 0);
  EXPECT_EQ(OutputPlaceProblem("LOCKED/NEW.CSV"), "Permission denied");
  EXPECT_EQ(OutputPlaceProblem("READONLY"), "Permission denied");
}

// A file another run holds, shared or alone, is not opened, and keeps its
// bytes; one that is free is locked against other runs while it is open.
TEST_F(OutputFiles, AFileAnotherRunHoldsIsRefused) {
  WriteWholeFile("OUT.CSV", "another run's lines\r\n");
  for (const int lock : {LOCK_SH, LOCK_EX}) {
    OtherRun other("OUT.CSV", lock);
    ASSERT_GE(other.descriptor, 0);
    std::string error;
    EXPECT_EQ(OpenOutputLocked("OUT.CSV", OutputOpening::Create, error), -1);
    EXPECT_EQ(error, "File is in use by another run");
    EXPECT_EQ(HoldExistingOutput("OUT.CSV"), "File is in use by another run");
    EXPECT_EQ(ReadWholeFile("OUT.CSV"), "another run's lines\r\n");
  }
  std::string error;
  const int descriptor = OpenOutputLocked("OUT.CSV", OutputOpening::Create, error);
  ASSERT_GE(descriptor, 0) << error;
  EXPECT_FALSE(OtherRun("OUT.CSV", LOCK_SH).descriptor >= 0) << "locked while open";
  CloseOutput(descriptor);
  EXPECT_TRUE(AnotherRunCouldLock("OUT.CSV")) << "free once closed";
  EXPECT_EQ(ReadWholeFile("OUT.CSV"), "another run's lines\r\n") << "nothing cut";
}

// A held file stays locked to the release, however often the run opens and
// closes it; the run's own opens of it are not refused.
TEST_F(OutputFiles, AHeldFileStaysLockedAndIsTheRunsOwn) {
  WriteWholeFile("PRN.TXT", "earlier reports\r\n");
  EXPECT_EQ(HoldExistingOutput("PRN.TXT"), "");
  EXPECT_FALSE(AnotherRunCouldLock("PRN.TXT"));
  for (int job = 0; job < 2; ++job) {
    std::string error;
    const int descriptor = OpenOutputLocked("PRN.TXT", OutputOpening::CreateToAppend, error);
    ASSERT_GE(descriptor, 0) << error;
    ASSERT_EQ(write(descriptor, "job\r\n", 5), 5);
    CloseOutput(descriptor);
    EXPECT_FALSE(AnotherRunCouldLock("PRN.TXT"));
  }
  EXPECT_EQ(ReadWholeFile("PRN.TXT"), "earlier reports\r\njob\r\njob\r\n");
  // Held also when the run's descriptor that made it is handed over.
  std::string error;
  const int made = OpenOutputLocked("NEW.TXT", OutputOpening::CreateToAppend, error);
  ASSERT_GE(made, 0);
  HoldOutputFile(made);
  CloseOutput(made);
  EXPECT_FALSE(AnotherRunCouldLock("NEW.TXT"));
  ReleaseHeldFiles();
  EXPECT_TRUE(AnotherRunCouldLock("PRN.TXT"));
  EXPECT_TRUE(AnotherRunCouldLock("NEW.TXT"));
}

// A sample file that is one of this run's own locked outputs opens (the
// roles' check names the pair); one another run writes does not.
TEST_F(OutputFiles, ASampleFileIsInUseOnlyByAnotherRun) {
  WriteWholeFile("S.PG", "AHE001,$\r\n");
  std::string error;
  const int output = OpenOutputLocked("S.PG", OutputOpening::ExistingOnly, error);
  ASSERT_GE(output, 0);
  EXPECT_EQ(SampleFileOpenPath("S.PG"), "");
  SampleFileClose();
  CloseOutput(output);
  OtherRun other("S.PG", LOCK_EX);
  EXPECT_EQ(SampleFileOpenPath("S.PG"), "File is in use by another run");
}

// A FIFO is never waited for where it cannot be used: a file written whole
// is refused at once, and a hold has nothing to take.
TEST_F(OutputFiles, AFifoIsNotWaitedFor) {
  ASSERT_EQ(mkfifo("FIFO", 0666), 0);
  ASSERT_EQ(symlink("FIFO", "JOB.pdf"), 0);
  for (const char* name : {"FIFO", "JOB.pdf"}) {
    std::string error;
    EXPECT_EQ(OpenOutputLocked(name, OutputOpening::CreateWhole, error), -1) << name;
    EXPECT_EQ(error, "Not a regular file") << name;
    EXPECT_EQ(HoldExistingOutput(name), "") << name;
  }
  struct stat status {};
  EXPECT_TRUE(lstat("FIFO", &status) == 0 && S_ISFIFO(status.st_mode));
}

// The page: written without a name and renamed, only over a regular file,
// and then held; nothing is left beside it.
TEST_F(OutputFiles, ThePageReplacesOnlyARegularFileNoOtherRunHolds) {
  const auto writePage = [&](ReportFile& page, const std::string& path) {
    ReportFileBegin(page, path, 0);
    ReportFileWrite(page, "<html><p>body</p></html>");
  };
  ReportFile refused;
  writePage(refused, root + "/PAGE.HTML");
  EXPECT_EQ(DirectoryEntries(root), std::vector<std::string>{}) << "the new page has no name";
  WriteWholeFile("PAGE.HTML", "an earlier page");
  {
    OtherRun other("PAGE.HTML", LOCK_SH);
    EXPECT_EQ(StopMessage([&] { ReportFileFinish(refused); }),
              "Report " + root + "/PAGE.HTML: File is in use by another run");
    EXPECT_EQ(ReadWholeFile("PAGE.HTML"), "an earlier page");
    EXPECT_EQ(DirectoryEntries(root), std::vector<std::string>{"PAGE.HTML"});
  }
  ReportFile page;
  writePage(page, root + "/PAGE.HTML");
  ReportFileFinish(page);
  EXPECT_EQ(ReadWholeFile("PAGE.HTML"), "<html><p>body</p></html>");
  EXPECT_FALSE(AnotherRunCouldLock("PAGE.HTML")) << "the new page is held";
  EXPECT_EQ(DirectoryEntries(root), std::vector<std::string>{"PAGE.HTML"});
  ReportFileClose(page);
  ReleaseHeldFiles();
  ASSERT_EQ(mkfifo("FIFO.HTML", 0666), 0);
  ReportFile fifo;
  writePage(fifo, root + "/FIFO.HTML");
  EXPECT_EQ(StopMessage([&] { ReportFileFinish(fifo); }), "Report " + root + "/FIFO.HTML: Not a regular file");
  EXPECT_EQ(ReportPageHold(root + "/FIFO.HTML"), "Not a regular file");
  EXPECT_EQ(DirectoryEntries(root), (std::vector<std::string>{"FIFO.HTML", "PAGE.HTML"}));
}
}  // namespace
