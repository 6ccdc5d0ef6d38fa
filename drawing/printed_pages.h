// The printer stream typeset as a PDF: DejaVu Sans Mono, 80 columns on an A4
// page, a page per form feed, and a page longer than PageLines continues on
// the next. Each print job is one PDF file.
#pragma once
#include <string>
#include <string_view>

#include "drawing/canvas.h"

constexpr int PageColumns = 80;  // a longer line goes on to the next line
constexpr int PageLines = 66;

// The pages of a job as the stream lays them out: the lines of each page,
// CR dropped, a form feed ending the page. A page counts once it holds a
// character: line ends alone (the blank line after a job's last form feed)
// and a form feed on an empty page make no blank page.
struct PageLayout {
  int pages = 0;  // pages finished
  int line = 0;   // lines on the page being filled
  int column = 0;
  bool pageHasBytes = false;  // a character other than CR, LF and FF
};

// The destination of --printer that is typeset as a PDF: a name ending in
// ".pdf" (in any case).
bool IsPdfDestination(std::string_view destination);
// The file of a run's print job `job` (from 1): the first goes to PATH, the
// second to PATH without ".pdf" and "-2.pdf", and so on.
std::string PdfJobPath(const std::string& path, int job);

// The PDF jobs of a run and the page being set.
struct PdfPrintJobs {
  std::string path;        // of the run's first job
  int jobs = 0;            // jobs started in the run
  Canvas canvas;
  PageLayout layout;
  std::string line;        // the line being set
  double left = 0;         // the left margin that centres 80 columns
  bool pageEnded = false;  // the page is full; the next byte begins one
};
// Makes the printer sink's jobs PDF files of `jobs` (which must outlive the
// printing): each job replaces the file PdfJobPath(path, n). A failure to
// write one stops the program with "Printer FILE: reason".
void PrintJobsToPdf(PdfPrintJobs& jobs, const std::string& path);
// The number of pages a printer stream fills.
int CountPrintedPages(std::string_view stream);
