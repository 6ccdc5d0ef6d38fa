// The printer stream typeset as a PDF, page by page as its bytes come, so
// that a long job holds only the page being set.
#include "drawing/printed_pages.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include "drawing/canvas.h"
#include "drawing/picture_file.h"
#include "output/printer_sink.h"
#include "platform/program_stop.h"

namespace {
constexpr double PageWidth = 595.28, PageHeight = 841.89;  // A4, points
constexpr double FontSize = 9.5;
constexpr double LineHeight = 11.6;
constexpr double TopMargin = 40;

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

void SetLine(PdfPrintJobs& job, int lineNumber) {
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
void AppendCharacter(PdfPrintJobs& job, char byte) {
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

void OpenJob(void* jobs) {
  PdfPrintJobs& job = *static_cast<PdfPrintJobs*>(jobs);
  ++job.jobs;
  job.layout = {};
  job.line.clear();
  job.pageEnded = false;
  const std::lock_guard<std::mutex> drawing(DrawingLock());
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
void BeginPendingPage(PdfPrintJobs& job) {
  if (!job.pageEnded) return;
  cairo_show_page(job.canvas.cr);
  job.pageEnded = false;
}

void SendToJob(void* jobs, std::string_view bytes) {
  PdfPrintJobs& job = *static_cast<PdfPrintJobs*>(jobs);
  if (job.canvas.cr == nullptr) return;
  const std::lock_guard<std::mutex> drawing(DrawingLock());
  for (const char byte : bytes) {
    if (byte != '\r' && byte != '\f' && byte != '\n') BeginPendingPage(job);
    const int lineBefore = job.layout.line;
    switch (Advance(job.layout, byte)) {
      case Step::Nothing:
        break;
      case Step::Character:
        AppendCharacter(job, byte);
        break;
      case Step::LineEnd:
        SetLine(job, lineBefore);
        if (byte != '\n') AppendCharacter(job, byte);
        break;
      case Step::PageEnd:
        if (byte != '\f' || !job.line.empty()) SetLine(job, lineBefore);
        job.pageEnded = true;
        if (byte != '\n' && byte != '\f') {
          BeginPendingPage(job);
          AppendCharacter(job, byte);
        }
        break;
    }
  }
}

void CloseJob(void* jobs) {
  PdfPrintJobs& job = *static_cast<PdfPrintJobs*>(jobs);
  if (job.canvas.cr == nullptr) return;
  std::unique_lock<std::mutex> drawing(DrawingLock());
  if (!job.line.empty()) SetLine(job, job.layout.line);
  // cairo ends the last page itself.
  const std::string pdf = CanvasFinish(job.canvas);
  drawing.unlock();
  const std::string path = PdfJobPath(job.path, job.jobs);
  // The messages name the job's file, as the printer's do.
  if (pdf.empty()) StopProgramAt("", "Printer " + path + ": cairo could not typeset the job");
  if (const std::string failure = WriteWholeFile(path, pdf); !failure.empty())
    StopProgramAt("", "Printer " + path + ": " + failure);
}
}  // namespace

bool IsPdfDestination(std::string_view destination) {
  if (destination.size() < 5 || destination.front() == '|') return false;
  const std::string_view end = destination.substr(destination.size() - 4);
  return end[0] == '.' && (end[1] | 32) == 'p' && (end[2] | 32) == 'd' && (end[3] | 32) == 'f';
}

std::string PdfJobPath(const std::string& path, int job) {
  if (job <= 1) return path;
  return path.substr(0, path.size() - 4) + "-" + std::to_string(job) + path.substr(path.size() - 4);
}

void PrintJobsToPdf(PdfPrintJobs& jobs, const std::string& path) {
  jobs = PdfPrintJobs{};
  jobs.path = path;
  RoutePrintJobs({&jobs, OpenJob, SendToJob, CloseJob});
}

int CountPrintedPages(std::string_view stream) {
  PageLayout layout;
  for (const char byte : stream) Advance(layout, byte);
  return PagesAtEnd(layout);
}
