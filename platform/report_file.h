// The report page's file: a new page is written straight into a file beside
// it that has no name while it grows, and takes the page's name in one step
// once it is whole, so that a failure, a stop or a kill midway leaves the
// page before it, if any, as it was.
#pragma once
#include <string>
#include <string_view>

// A page being written, and the page last put in place. A failure stops the
// program with "Report PATH: " and the system's text ("Disk full", ...);
// the new page is dropped and every later call on it does nothing.
struct ReportFile {
  std::string pagePath;
  int descriptor = -1;        // the new page, -1 when none is being written
  std::string temporaryName;  // its name while it grows, "" where it has none
  std::string held;           // bytes not yet sent, up to 64 KiB
  long long size = 0;         // bytes of the new page, sent and held
  int lastPage = -1;          // the page last put in place, kept open to be copied from
  bool failed = false;
};

// Begins a new page at `pagePath` (a path of this system the caller has
// checked with ReportPathProblem) whose first `kept` bytes are those of the
// page last put in place by this ReportFile (0 for none).
void ReportFileBegin(ReportFile& file, const std::string& pagePath, long long kept);
bool ReportFileIsOpen(const ReportFile& file);
// Adds bytes to the new page.
void ReportFileWrite(ReportFile& file, std::string_view bytes);
// Puts the new page in place of the file at its path (replacing it), and
// keeps it to be copied from by the next one.
void ReportFileFinish(ReportFile& file);
// Closes what is open without putting anything in place.
void ReportFileClose(ReportFile& file);
// Takes and holds the lock of a page already at `pagePath`, so that no other
// run writes or reads it while this one may replace it. "" when it is held
// or there is none, else the reason: "Not a regular file" for a device or a
// FIFO (which is never renamed over), "Is a directory", "File is in use by
// another run".
std::string ReportPageHold(const std::string& pagePath);
// "" when a page can be written at `pagePath` (its directory exists and can
// be written in), else the reason it cannot ("Path not found", ...).
std::string ReportPathProblem(const std::string& pagePath);
