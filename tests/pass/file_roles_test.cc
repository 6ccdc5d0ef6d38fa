// The roles' check: every pair of roles on one file refused with its one
// message, the ways two names are one file, and the pairs that are allowed.
#include "pass/file_roles.h"

#include <gtest/gtest.h>
#include <stdlib.h>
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
// names not yet made, the one name they would be made as.
TEST_F(FileRolesCheck, NamesOfOneFile) {
  std::filesystem::create_symlink(dir + "/S.PG", dir + "/LINK.PG");
  std::filesystem::create_hard_link(dir + "/S.PG", dir + "/HARD.PG");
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
  // Two outputs not yet made, one name by two spellings.
  EXPECT_TRUE(CheckFileRoles({File(FileRole::StatisticsFile, dir + "/NEW.CSV"),
                              File(FileRole::ReportPage, dir + "/./NEW.CSV")})
                  .refused);
  EXPECT_FALSE(CheckFileRoles({File(FileRole::StatisticsFile, dir + "/NEW.CSV"),
                               File(FileRole::ReportPage, dir + "/NEW.HTML")})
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
