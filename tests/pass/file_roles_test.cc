// The roles' check: every pair of roles on one file refused with its one
// message, the ways two names are one file, and the pairs that are allowed.
#include "pass/file_roles.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
class FileRolesCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/grainsize_roles_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    std::ofstream(dir + "/S.PG") << "AHE001,$\r\n";
    std::ofstream(dir + "/OTHER.PG") << "AHE002,$\r\n";
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string dir;
};

FileOfRun File(FileRole role, const std::string& path) { return {role, path, path}; }
}  // namespace

// Every two roles on one file: the later role in the order of what it does
// is named first, with what it would do to the other.
TEST_F(FileRolesCheck, EachPairOfRolesOnOneFileIsRefusedWithItsMessage) {
  const struct {
    FileRole first, second;
    const char* message;  // {f} the file
  } cases[] = {
      {FileRole::SampleFile, FileRole::PrinterFile, "The printer's file {f} would append to the sample file {f}"},
      {FileRole::SampleFile, FileRole::StatisticsFile, "The statistics file {f} would overwrite the sample file {f}"},
      {FileRole::SampleFile, FileRole::ResultFile, "The result file {f} would overwrite the sample file {f}"},
      {FileRole::SampleFile, FileRole::ReportPage, "The report page {f} would overwrite the sample file {f}"},
      {FileRole::SampleFile, FileRole::PrintJob, "The PDF print job {f} would overwrite the sample file {f}"},
      {FileRole::PrinterFile, FileRole::StatisticsFile,
       "The statistics file {f} would overwrite the printer's file {f}"},
      {FileRole::PrinterFile, FileRole::ResultFile, "The result file {f} would overwrite the printer's file {f}"},
      {FileRole::PrinterFile, FileRole::ReportPage, "The report page {f} would overwrite the printer's file {f}"},
      {FileRole::PrinterFile, FileRole::PrintJob, "The PDF print job {f} would overwrite the printer's file {f}"},
      {FileRole::StatisticsFile, FileRole::ResultFile,
       "The result file {f} would overwrite the statistics file {f}"},
      {FileRole::StatisticsFile, FileRole::ReportPage,
       "The report page {f} would overwrite the statistics file {f}"},
      {FileRole::StatisticsFile, FileRole::PrintJob,
       "The PDF print job {f} would overwrite the statistics file {f}"},
      {FileRole::ResultFile, FileRole::ReportPage, "The report page {f} would overwrite the result file {f}"},
      {FileRole::ResultFile, FileRole::PrintJob, "The PDF print job {f} would overwrite the result file {f}"},
      {FileRole::ReportPage, FileRole::PrintJob, "The PDF print job {f} would overwrite the report page {f}"},
      {FileRole::Picture, FileRole::PrinterFile, "The printer's file {f} would append to the picture {f}"},
      {FileRole::Picture, FileRole::StatisticsFile, "The statistics file {f} would overwrite the picture {f}"},
      {FileRole::Picture, FileRole::ResultFile, "The result file {f} would overwrite the picture {f}"},
      {FileRole::Picture, FileRole::ReportPage, "The report page {f} would overwrite the picture {f}"},
      {FileRole::Picture, FileRole::PrintJob, "The PDF print job {f} would overwrite the picture {f}"},
  };
  const std::string file = dir + "/S.PG";
  for (const auto& c : cases) {
    std::string message = c.message;
    for (std::size_t at; (at = message.find("{f}")) != std::string::npos;) message.replace(at, 3, file);
    // Either order of the two gives the same refusal.
    for (const bool swapped : {false, true}) {
      const std::vector<FileOfRun> files = swapped ? std::vector{File(c.second, file), File(c.first, file)}
                                                   : std::vector{File(c.first, file), File(c.second, file)};
      const RoleRefusal refusal = CheckFileRoles(files);
      EXPECT_TRUE(refusal.refused) << message;
      EXPECT_EQ(refusal.message, message);
      EXPECT_EQ(refusal.acting, c.second) << message;
      EXPECT_EQ(refusal.other, c.first) << message;
    }
  }
}

// Two names are one file by the same text, a symlink, a hard link, or, for
// names not yet made, the one name they would be made as: through a
// dangling symlink or a chain of them, the name at their end.
TEST_F(FileRolesCheck, NamesOfOneFile) {
  std::filesystem::create_symlink(dir + "/S.PG", dir + "/LINK.PG");
  std::filesystem::create_hard_link(dir + "/S.PG", dir + "/HARD.PG");
  std::filesystem::create_symlink("NEW.CSV", dir + "/DANGLING");
  std::filesystem::create_symlink("DANGLING", dir + "/CHAIN");
  std::filesystem::create_symlink("LOOP.B", dir + "/LOOP.A");
  std::filesystem::create_symlink("LOOP.A", dir + "/LOOP.B");
  const struct {
    std::string result;
    bool refused;
  } cases[] = {
      {dir + "/S.PG", true},       {dir + "/./S.PG", true},    {dir + "/LINK.PG", true},
      {dir + "/HARD.PG", true},    {dir + "/OTHER.PG", false}, {dir + "/NEW.PG", false},
      {dir + "/sub/../S.PG", false},  // no directory "sub": not a name of anything
  };
  for (const auto& c : cases) {
    const RoleRefusal refusal =
        CheckFileRoles({File(FileRole::SampleFile, dir + "/S.PG"), File(FileRole::ResultFile, c.result)});
    EXPECT_EQ(refusal.refused, c.refused) << c.result;
  }
  // Two outputs not yet made.
  const struct {
    std::string statistics, page;
    bool refused;
  } outputs[] = {
      {dir + "/NEW.CSV", dir + "/./NEW.CSV", true},
      {dir + "/NEW.CSV", dir + "/NEW.HTML", false},
      {dir + "/DANGLING", dir + "/NEW.CSV", true},
      {dir + "/CHAIN", dir + "/NEW.CSV", true},
      {dir + "/CHAIN", dir + "/DANGLING", true},
      {dir + "/CHAIN", dir + "/NEW.HTML", false},
      {dir + "/LOOP.A", dir + "/LOOP.B", false},  // a loop is no file at all
      {dir + "/LOOP.A", dir + "/LOOP.A", true},   // but one name twice is one
      {dir + "/nofolder/NEW.CSV", dir + "/nofolder/NEW.CSV", true},
  };
  for (const auto& c : outputs) {
    EXPECT_EQ(CheckFileRoles({File(FileRole::StatisticsFile, c.statistics), File(FileRole::ReportPage, c.page)})
                  .refused,
              c.refused)
        << c.statistics << " and " << c.page;
  }
}

// A file the run has written already (an earlier pass's output, a picture)
// may be read as a sample file; a file not yet written that would be it is
// the one that acts, whatever its role.
TEST_F(FileRolesCheck, AFileWrittenAlreadyIsReadButNeverWrittenOver) {
  const std::string file = dir + "/S.PG";
  const FileOfRun earlierResult{FileRole::ResultFile, file, "C:\\OUT.CSV", true};
  const FileOfRun earlierJob{FileRole::PrintJob, file, "X-2.pdf", true};
  EXPECT_FALSE(CheckFileRoles({File(FileRole::SampleFile, file), earlierResult}).refused);
  EXPECT_FALSE(CheckFileRoles({File(FileRole::SampleFile, file), earlierJob}).refused);
  EXPECT_FALSE(CheckFileRoles({earlierResult, File(FileRole::ResultFile, file)}).refused) << "written again";
  const RoleRefusal result = CheckFileRoles({earlierJob, File(FileRole::ResultFile, file)});
  EXPECT_EQ(result.message, "The result file " + file + " would overwrite the PDF print job X-2.pdf");
  const RoleRefusal job = CheckFileRoles({earlierResult, File(FileRole::PrintJob, file)});
  EXPECT_EQ(job.message, "The PDF print job " + file + " would overwrite the result file C:\\OUT.CSV");
  EXPECT_FALSE(CheckFileRoles({{FileRole::Picture, file, file, true}, File(FileRole::SampleFile, file)}).refused);
}

// A device or a FIFO: the stream outputs write it in place, and may share
// it; the page and a PDF job, which replace their file whole, are refused
// on it alone; a sample file is never shared with an output.
TEST_F(FileRolesCheck, DevicesAndFifos) {
  const std::string fifo = dir + "/FIFO";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  std::vector<std::string> nodes = {fifo};
  if (mknod((dir + "/NULL").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) nodes.push_back(dir + "/NULL");
  for (const std::string& node : nodes) {
    SCOPED_TRACE(node);
    EXPECT_FALSE(CheckFileRoles({File(FileRole::ResultFile, node), File(FileRole::StatisticsFile, node),
                                 File(FileRole::PrinterFile, node)})
                     .refused);
    EXPECT_EQ(CheckFileRoles({File(FileRole::SampleFile, node), File(FileRole::ResultFile, node)}).message,
              "The result file " + node + " would overwrite the sample file " + node);
    for (const FileRole whole : {FileRole::ReportPage, FileRole::PrintJob}) {
      const RoleRefusal refusal = CheckFileRoles({File(FileRole::StatisticsFile, dir + "/S.CSV"), File(whole, node)});
      EXPECT_TRUE(refusal.refused);
      EXPECT_EQ(refusal.acting, whole);
      EXPECT_EQ(refusal.other, whole);
      EXPECT_EQ(refusal.message, std::string("The ") + RoleName(whole) + " " + node + " is not a regular file");
    }
  }
  // Regular files are never shared by two stream outputs.
  EXPECT_TRUE(CheckFileRoles({File(FileRole::ResultFile, dir + "/S.PG"), File(FileRole::StatisticsFile, dir + "/S.PG")})
                  .refused);
}

// One role twice may be one file (a sample file named twice, and its result
// file beside it); the first refused pair in the order given is told, with
// the names as the user gave them.
TEST_F(FileRolesCheck, OneRoleTwiceIsAllowedAndTheFirstPairIsTold) {
  const std::string sample = dir + "/S.PG";
  EXPECT_FALSE(CheckFileRoles({File(FileRole::SampleFile, sample), File(FileRole::SampleFile, sample),
                               File(FileRole::ResultFile, dir + "/M_S.PG"), File(FileRole::ResultFile, dir + "/M_S.PG")})
                   .refused);
  const RoleRefusal refusal = CheckFileRoles({{FileRole::SampleFile, sample, "C:\\S.PG"},
                                              {FileRole::StatisticsFile, dir + "/OTHER.PG", "stats.csv"},
                                              {FileRole::ResultFile, sample, "C:\\M_S.PG"},
                                              {FileRole::ReportPage, dir + "/OTHER.PG", "page.html"}});
  EXPECT_EQ(refusal.message, "The result file C:\\M_S.PG would overwrite the sample file C:\\S.PG");
}
