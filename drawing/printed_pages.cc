// The printer stream typeset as a PDF, page by page as its bytes come, so
// that a long job holds only the page being set.
#include "drawing/printed_pages.h"

#include <cairo-pdf.h>

#include "drawing/canvas.h"
#include "drawing/picture_file.h"
#include "output/printer_sink.h"

namespace {
constexpr double PageWidth = 595.28, PageHeight = 841.89;  // A4, points
constexpr double FontSize = 9.5;
constexpr double LineHeight = 11.6;
constexpr double TopMargin = 40;

struct PdfJob {
  std::string path;        // of the run's first job
  int jobs = 0;            // jobs started in the run
  Canvas canvas;
  PageLayout layout;
  std::string line;        // the line being set
  double left = 0;         // the left margin that centres 80 columns
  bool pageEnded = false;  // the page is full; the next byte begins one
};
PdfJob job;

// One step of the layout for a byte; says whether it ends a line or a page.
enum class Step { Nothing, Character, LineEnd, PageEnd };

Step Advance(PageLayout& layout, char byte) {
  if (byte == '\r') return Step::Nothing;
  if (byte == '\f') {
    const bool ends = layout.pageHasBytes;
    layout = {layout.pages + (ends ? 1 : 0), 0, 0, false};
    return ends ? Step::PageEnd : Step::Nothing;
  }
  if (byte != '\n') layout.pageHasBytes = true;
  if (byte == '\n' || layout.column == PageColumns) {
    layout.column = byte == '\n' ? 0 : 1;
    if (++layout.line < PageLines) return Step::LineEnd;
    // The page is full: the next line begins another, with the character
    // that did not fit when it was one.
    const bool ends = layout.pageHasBytes;
    layout = {layout.pages + (ends ? 1 : 0), 0, byte == '\n' ? 0 : 1, byte != '\n'};
    return ends ? Step::PageEnd : Step::Nothing;
  }
  ++layout.column;
  return Step::Character;
}

int PagesAtEnd(const PageLayout& layout) { return layout.pages + (layout.pageHasBytes ? 1 : 0); }

std::string JobPath() {
  if (job.jobs == 1) return job.path;
  return job.path.substr(0, job.path.size() - 4) + "-" + std::to_string(job.jobs) + job.path.substr(job.path.size() - 4);
}

void SetLine(int lineNumber) {
  cairo_t* cr = job.canvas.cr;
  cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, FontSize);
  SetColour(cr, {0, 0, 0});
  cairo_move_to(cr, job.left, TopMargin + FontSize + lineNumber * LineHeight);
  cairo_show_text(cr, job.line.c_str());
  cairo_new_path(cr);
  job.line.clear();
}

// A byte of the stream as a character of the font: control characters are
// blanks, and a byte above 127 is read as Latin-1.
void AppendCharacter(char byte) {
  const unsigned char c = byte;
  if (c < 32 || c == 127) {
    job.line += ' ';
  } else if (c < 0x80) {
    job.line += byte;
  } else {
    job.line += static_cast<char>(0xC0 | (c >> 6));
    job.line += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void OpenJob() {
  ++job.jobs;
  job.layout = {};
  job.line.clear();
  job.pageEnded = false;
  CanvasStart(job.canvas, PictureFormat::Pdf, PageWidth, PageHeight);
  cairo_t* cr = job.canvas.cr;
  cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, FontSize);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, "M", &extents);
  job.left = (PageWidth - PageColumns * extents.x_advance) / 2;
}

// A page is begun only when a byte comes for it, so that a job ending in a
// form feed has no blank page at its end.
void BeginPendingPage() {
  if (!job.pageEnded) return;
  cairo_show_page(job.canvas.cr);
  job.pageEnded = false;
}

void SendToJob(std::string_view bytes) {
  if (job.canvas.cr == nullptr) return;
  for (const char byte : bytes) {
    if (byte != '\r' && byte != '\f' && byte != '\n') BeginPendingPage();
    const int lineBefore = job.layout.line;
    switch (Advance(job.layout, byte)) {
      case Step::Nothing:
        break;
      case Step::Character:
        AppendCharacter(byte);
        break;
      case Step::LineEnd:
        SetLine(lineBefore);
        if (byte != '\n') AppendCharacter(byte);
        break;
      case Step::PageEnd:
        if (byte != '\f' || !job.line.empty()) SetLine(lineBefore);
        job.pageEnded = true;
        if (byte != '\n' && byte != '\f') {
          BeginPendingPage();
          AppendCharacter(byte);
        }
        break;
    }
  }
}

void CloseJob() {
  if (job.canvas.cr == nullptr) return;
  if (!job.line.empty()) SetLine(job.layout.line);
  // cairo ends the last page itself.
  const std::string pdf = CanvasFinish(job.canvas);
  WritePictureFile(JobPath(), pdf);
}
}  // namespace

bool IsPdfDestination(std::string_view destination) {
  if (destination.size() < 5 || destination.front() == '|') return false;
  const std::string_view end = destination.substr(destination.size() - 4);
  return end[0] == '.' && (end[1] | 32) == 'p' && (end[2] | 32) == 'd' && (end[3] | 32) == 'f';
}

void PrintJobsToPdf(const std::string& path) {
  job.path = path;
  RoutePrintJobs({OpenJob, SendToJob, CloseJob});
}

bool PrintJobsGoToPdf() { return !job.path.empty(); }

int CountPrintedPages(std::string_view stream) {
  PageLayout layout;
  for (const char byte : stream) Advance(layout, byte);
  return PagesAtEnd(layout);
}
