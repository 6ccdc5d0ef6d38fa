// The report page's files: the parts that grow while records pass, each an
// unnamed temporary file in the page's directory, and the page itself,
// written whole under a temporary name and then renamed to its own.
#pragma once
#include <string>
#include <string_view>

// A part: a temporary file (removed by the system when it is closed) and the
// bytes not yet written to it. A failure stops the program with "Report
// PATH: " and the system's text ("Disk full", ...).
struct ReportPart {
  int descriptor = -1;
  std::string held;      // written once it reaches 64 KiB
  std::string pagePath;  // the page the part belongs to, for the message
};
// Opens `part` as a new empty temporary file beside the page `pagePath`.
void ReportPartOpen(ReportPart& part, const std::string& pagePath);
// Adds bytes to the part.
void ReportPartWrite(ReportPart& part, std::string_view bytes);
// Adds everything `from` holds to `to`, then empties `from`.
void ReportPartMove(ReportPart& from, ReportPart& to);
// Closes the part; it is gone.
void ReportPartClose(ReportPart& part);
// Writes the page at `pagePath` (replacing a file of that name) as `head`,
// what `body` holds (which stays in it), and `tail`. The page is written under
// a temporary name beside it, ".PAGE.grainsize-PID-XXXXXX", locked, and
// renamed, so that a failure leaves the page before it, if any, as it was.
// The name is taken only as ReportPageHold allows (else the program stops
// with "Report PATH: " and the reason), and the new page is held in its turn.
void ReportPageWrite(const std::string& pagePath, std::string_view head, ReportPart& body, std::string_view tail);
// Takes and holds the lock of a page already at `pagePath`, so that no other
// run writes or reads it while this one may replace it. "" when it is held
// or there is none, else the reason: "Not a regular file" for a device or a
// FIFO (which is never renamed over), "Is a directory", "File is in use by
// another run".
std::string ReportPageHold(const std::string& pagePath);
// "" when a page can be written at `pagePath` (its directory exists and can
// be written in), else the reason it cannot ("Path not found", ...).
std::string ReportPathProblem(const std::string& pagePath);
