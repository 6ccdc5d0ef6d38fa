// The pictures' files, a PNG's pixels against cairo's drawing, and the
// printer stream typeset as a PDF.
#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/canvas.h"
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

// A PNG file read back by cairo's own reader: its pixels as 0xRRGGBB words,
// row by row; none for a file it cannot read.
struct DecodedPng {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};

cairo_status_t ReadBytes(void* closure, unsigned char* data, unsigned int length) {
  std::string_view& rest = *static_cast<std::string_view*>(closure);
  if (rest.size() < length) return CAIRO_STATUS_READ_ERROR;
  std::copy(rest.begin(), rest.begin() + length, data);
  rest.remove_prefix(length);
  return CAIRO_STATUS_SUCCESS;
}

// The words of pixels as cairo's RGB24 holds them, their unused byte dropped.
std::vector<std::uint32_t> PixelWords(const unsigned char* data, int width, int height, int stride) {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < width; ++x) pixels.push_back(row[x] & 0xFFFFFF);
  }
  return pixels;
}

DecodedPng DecodePng(std::string_view file) {
  cairo_surface_t* image = cairo_image_surface_create_from_png_stream(ReadBytes, &file);
  DecodedPng decoded;
  if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
    decoded.width = cairo_image_surface_get_width(image);
    decoded.height = cairo_image_surface_get_height(image);
    decoded.pixels = PixelWords(cairo_image_surface_get_data(image), decoded.width, decoded.height,
                                cairo_image_surface_get_stride(image));
  }
  cairo_surface_destroy(image);
  return decoded;
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Every kind of item, in colours whose channels differ, with text set
// smooth at its edges, dashes and a quarter-turned text.
Scene EveryKindOfItem() {
  Scene scene;
  scene.width = 240;
  scene.height = 120;
  AddBox(scene, 0, 0, 20, 20, {1, 0, 0});
  AddBox(scene, 20, 0, 20, 20, {0, 1, 0});
  AddBox(scene, 40, 0, 20, 20, {0, 0, 1});
  AddBox(scene, 60.3, 2.7, 15.5, 11.2, {0.62, 0.40, 0.05});
  AddLine(scene, 5, 110, 230, 30, {0.75, 0.10, 0.15}, 1.6);
  AddLine(scene, 100, 5, 100, 115, {0.20, 0.55, 0.25}, 1.2);
  scene.items.back().dash = 4;
  scene.items.back().gap = 3;
  SceneItem& path = AddPath(scene, {{120, 20}, {200, 30}, {160, 90}}, true);
  path.filled = path.stroked = true;
  path.fill = {0.9, 0.95, 0.9};
  path.stroke = {0.35, 0.35, 0.35};
  SceneItem& dot = AddCircle(scene, 60, 80, 3.5);
  dot.filled = dot.stroked = true;
  dot.fill = {0.3, 0.35, 0.8};
  dot.stroke = {1, 1, 1};
  dot.lineWidth = 0.6;
  AddText(scene, 120, 60, "AHE001  SILTY CLAY  0.8 \xC2\xB5m", 9, {0.1, 0.1, 0.1}, Align::Centre, true);
  AddTextUpwards(scene, 20, 80, "frequency, %", 10, {0.75, 0.10, 0.15});
  return scene;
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

// A PNG holds exactly the pixels cairo drew, the same as cairo's own writer
// gives, in the order red, green, blue; only the compression differs.
TEST(Canvas, PngHoldsThePixelsCairoDrew) {
  const Scene scene = EveryKindOfItem();
  Canvas canvas;
  CanvasStart(canvas, PictureFormat::Png, scene.width, scene.height);
  CanvasDrawScene(canvas, scene);
  const RgbPixels drawn = CanvasPixels(canvas);
  ASSERT_EQ(drawn.width, 500);  // 240 points at 150 dots an inch
  ASSERT_EQ(drawn.height, 250);
  const std::vector<std::uint32_t> pixels = PixelWords(drawn.data, drawn.width, drawn.height, drawn.stride);
  std::string cairosFile;
  ASSERT_EQ(cairo_surface_write_to_png_stream(canvas.surface, AppendBytes, &cairosFile), CAIRO_STATUS_SUCCESS);
  const std::string file = PngFileOf(drawn);
  CanvasFinish(canvas);

  const DecodedPng ours = DecodePng(file), cairos = DecodePng(cairosFile);
  ASSERT_EQ(ours.width, drawn.width);
  ASSERT_EQ(ours.height, drawn.height);
  EXPECT_TRUE(ours.pixels == pixels) << "the PNG's pixels are not those drawn";
  EXPECT_TRUE(cairos.pixels == pixels) << "cairo's writer gives other pixels";
  EXPECT_EQ(ours.pixels[10 * drawn.width + 10], 0xFF0000u);
  EXPECT_EQ(ours.pixels[10 * drawn.width + 50], 0x00FF00u);
  EXPECT_EQ(ours.pixels[10 * drawn.width + 90], 0x0000FFu);
  EXPECT_EQ(ours.pixels[drawn.width * drawn.height - 1], 0xFFFFFFu);
  EXPECT_TRUE(DecodePng(SceneFile(scene, PictureFormat::Png)).pixels == pixels);
}

// An image without pixels makes no file.
TEST(Canvas, NoPngOfNoPixels) {
  EXPECT_EQ(PngFileOf({}), "");
  const unsigned char pixel[4] = {};
  EXPECT_EQ(PngFileOf({pixel, 0, 1, 4}), "");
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
