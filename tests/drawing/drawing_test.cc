// The pictures' files and the printer stream typeset as a PDF.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "drawing/picture_format.h"
#include "drawing/picture_file.h"
#include "drawing/printed_pages.h"
#include "output/printer_sink.h"
#include "platform/printer.h"

namespace {
std::string ScratchDirectory() {
  char pattern[] = "/tmp/grainsize_drawing_XXXXXX";
  return mkdtemp(pattern) != nullptr ? pattern : "";
}

std::string Output(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
    pclose(pipe);
  }
  return text;
}

std::string Lines(int count, const std::string& text) {
  std::string lines;
  for (int k = 0; k < count; ++k) lines += text + "\r\n";
  return lines;
}
}  // namespace

TEST(PictureFile, SafeNames) {
  const struct {
    const char* text;
    const char* name;
  } cases[] = {
      {"AHE001", "AHE001"}, {"a/b", "a_b"},         {".hidden", "_hidden"}, {"..", "_."},
      {"", "_"},            {"AB C\x1b[2J", "AB_C__2J"}, {"caf\xC3\xA9", "caf__"}, {"x-1_2.3", "x-1_2.3"},
  };
  for (const auto& c : cases) EXPECT_EQ(SafeFileName(c.text), c.name) << c.text;
  EXPECT_EQ(SafeFileName(std::string(100, 'A')), std::string(64, 'A'));
}

// A text that is not UTF-8, however it reached a scene, is drawn as its
// Windows-1252 characters: a cut sequence, an overlong form or a surrogate,
// which cairo refuses, leave the picture whole in every format.
TEST(Canvas, TextThatIsNotUtf8LeavesThePictureWhole) {
  Scene scene;
  scene.width = 300;
  scene.height = 60;
  for (const char* text : {"caf\xE9", "A\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "A\tB\x1b"})
    AddText(scene, 10, 30, text, 10, {0, 0, 0});
  for (const PictureFormat format : {PictureFormat::Svg, PictureFormat::Png, PictureFormat::Pdf})
    EXPECT_FALSE(SceneFile(scene, format).empty()) << PictureFormatWord(format);
}

TEST(PictureFile, ARepeatedNameGetsASuffixAndNothingIsReplaced) {
  const std::string directory = ScratchDirectory();
  EXPECT_EQ(PictureDirectoryProblem(directory), "");
  EXPECT_EQ(PictureDirectoryProblem(directory + "/none"), "No such file or directory");
  EXPECT_EQ(WriteNewPictureFile(directory, "AHE001", "svg", "one"), directory + "/AHE001.svg");
  EXPECT_EQ(WriteNewPictureFile(directory, "AHE001", "svg", "two"), directory + "/AHE001-2.svg");
  EXPECT_EQ(WriteNewPictureFile(directory, "AHE001", "svg", "three"), directory + "/AHE001-3.svg");
  std::ifstream first(directory + "/AHE001.svg");
  std::string text;
  first >> text;
  EXPECT_EQ(text, "one");
  EXPECT_EQ(PictureDirectoryProblem(directory + "/AHE001.svg"), "Not a directory");
  std::system(("rm -r " + directory).c_str());
}

// A picture never takes a name another output of the run will take, even
// before that output is made, nor the name of a symlink (a dangling one
// too, which a new file would be made through).
TEST(PictureFile, NamesLeftToOtherOutputsAndLinksAreNotTaken) {
  const std::string directory = ScratchDirectory();
  LeavePictureNamesTo({directory + "/AHE001.svg", directory + "/./S.PG-ternary.svg", directory + "/PAGE.HTML"});
  ASSERT_EQ(symlink("GONE.svg", (directory + "/AHE001-2.svg").c_str()), 0);
  EXPECT_EQ(WriteNewPictureFile(directory, "AHE001", "svg", "one"), directory + "/AHE001-3.svg");
  EXPECT_EQ(WriteNewPictureFile(directory, "S.PG-ternary", "svg", "d"), directory + "/S.PG-ternary-2.svg");
  struct stat status {};
  EXPECT_NE(lstat((directory + "/AHE001.svg").c_str(), &status), 0) << "left for the page";
  EXPECT_NE(lstat((directory + "/GONE.svg").c_str(), &status), 0) << "nothing made through the link";
  LeavePictureNamesTo({});
  EXPECT_EQ(WriteNewPictureFile(directory, "AHE002", "svg", "two"), directory + "/AHE002.svg");
  std::system(("rm -r " + directory).c_str());
}

TEST(PrintedPages, PdfDestinations) {
  EXPECT_TRUE(IsPdfDestination("out.pdf"));
  EXPECT_TRUE(IsPdfDestination("/tmp/REPORT.PDF"));
  EXPECT_FALSE(IsPdfDestination(".pdf"));
  EXPECT_FALSE(IsPdfDestination("|lp -o x.pdf"));
  EXPECT_FALSE(IsPdfDestination("out.pdf.txt"));
  EXPECT_FALSE(IsPdfDestination("outpdf"));
}

// A page per form feed, none for a form feed on an empty page, and a page
// of more than 66 lines (or of lines wider than 80 columns) going on.
TEST(PrintedPages, PagesOfAStream) {
  const struct {
    std::string stream;
    int pages;
  } cases[] = {
      {"", 0},
      {"one\r\n", 1},
      {"one\r\n\f", 1},
      {"one\r\n\f\r\n\r\n", 1},
      {"one\f\r\n\f\r\ntwo", 2},
      {Lines(66, "") + "y", 1},
      {"\fone\r\n\f\f", 1},
      {"one\r\n\ftwo", 2},
      {Lines(66, "x"), 1},
      {Lines(66, "x") + "y", 2},
      {Lines(67, "x"), 2},
      {Lines(65, "x") + std::string(81, 'w'), 2},
      {Lines(65, "x") + std::string(80, 'w'), 1},
      {Lines(133, "x") + "\f" + "z", 4},
  };
  for (const auto& c : cases) EXPECT_EQ(CountPrintedPages(c.stream), c.pages) << c.stream.size();
}

TEST(PrintedPages, APrintJobBecomesAPdfOfItsPages) {
  if (system("command -v pdfinfo >/dev/null && command -v pdftotext >/dev/null") != 0) {
    GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
  }
  const std::string directory = ScratchDirectory();
  const std::string stream = "GRAIN SIZE REPORT AHE001\r\n" + Lines(70, "line") + "\f" + "SECOND JOB PAGE\r\n\f";
  PdfPrintJobs jobs;
  PrintJobsToPdf(jobs, directory + "/printed.pdf");
  for (int job = 0; job < 2; ++job) {
    PrinterWritePrintable(stream);
    EndPrintJob();
  }
  RoutePrintJobsToThePrinter();
  for (const char* name : {"/printed.pdf", "/printed-2.pdf"}) {
    const std::string path = directory + name;
    EXPECT_NE(Output("pdfinfo " + path).find("Pages:           " + std::to_string(CountPrintedPages(stream))),
              std::string::npos)
        << path;
    const std::string text = Output("pdftotext -layout " + path + " -");
    EXPECT_NE(text.find("GRAIN SIZE REPORT AHE001"), std::string::npos) << path;
    EXPECT_NE(text.find("SECOND JOB PAGE"), std::string::npos) << path;
  }
  EXPECT_EQ(CountPrintedPages(stream), 3);
  std::system(("rm -r " + directory).c_str());
}
