// The real program's batch form with --plots and a PDF printer: the same
// result file and standard error as without, a picture per record written
// and the two diagrams of the sample file, and a PDF of as many pages as the
// printer stream.
#include <gtest/gtest.h>
#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "drawing/printed_pages.h"

namespace {
std::string Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

int Shell(const std::string& command) { return std::system(command.c_str()); }
}  // namespace

TEST(PicturesRun, BatchWithPicturesAndAPdfPrinterWritesTheSameResults) {
  char pattern[] = "/tmp/grainsize_pictures_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string d = pattern;
  const std::string binary = GRAINSIZE_BINARY;
  const std::string samples = std::string(GRAINSIZE_SOURCE_DIR) + "/examples/SAMPLES.PG";
  // --quiet: without the lines that say what was written, which differ.
  const std::string common = binary + " batch --method mean --diameter 0.8 --quiet " + samples;
  ASSERT_EQ(Shell("mkdir " + d + "/plots"), 0);
  Shell(common + " --output " + d + "/plain.csv --printer " + d + "/printed.txt 2>" + d + "/plain.err");
  Shell(common + " --output " + d + "/pictures.csv --printer " + d + "/printed.pdf --plots " + d +
      "/plots --plot-format svg 2>" + d + "/pictures.err");
  EXPECT_EQ(Read(d + "/plain.csv"), Read(d + "/pictures.csv"));
  EXPECT_EQ(Read(d + "/plain.err"), Read(d + "/pictures.err"));
  int svgs = 0;
  if (DIR* directory = opendir((d + "/plots").c_str())) {
    while (dirent* entry = readdir(directory)) svgs += std::string(entry->d_name).ends_with(".svg");
    closedir(directory);
  }
  EXPECT_EQ(svgs, 30 + 2);  // the 30 accepted records and the two diagrams
  EXPECT_NE(Read(d + "/plots/AHE001.svg").find("<svg"), std::string::npos);
  EXPECT_NE(Read(d + "/plots/SAMPLES.PG-ternary.svg").find("<title>AHE030 SILTY CLAY</title>"), std::string::npos);
  EXPECT_NE(Read(d + "/plots/SAMPLES.PG-gravel-sand-mud.svg").find("<title>AHE030 mud</title>"), std::string::npos);
  if (Shell("command -v pdfinfo >/dev/null") == 0) {
    const int pages = CountPrintedPages(Read(d + "/printed.txt"));
    EXPECT_EQ(Shell("pdfinfo " + d + "/printed.pdf | grep -qx 'Pages: *" + std::to_string(pages) + "'"), 0) << pages;
  }
  // A directory that cannot take the pictures is refused before anything.
  EXPECT_EQ(WEXITSTATUS(Shell(common + " --output " + d + "/none.csv --plots " + d + "/missing 2>/dev/null")), 2);
  EXPECT_NE(access((d + "/none.csv").c_str(), F_OK), 0);
  Shell("rm -r " + d);
}
