// The report page of a run given --report FILE.html: one self-contained page
// with the run, and per section (a pass of the dialogue, a sample file of
// the batch form) its diagrams, its samples' table with the details the page
// keeps, and its rejected, stopped and skipped records. Each record's data
// goes straight into the new page as it passes; the page is put in place at
// the end of each pass of the dialogue, at the end of the batch form's run,
// and at a stop.
#pragma once
#include <string>
#include <string_view>

#include "analysis/pass_context.h"
#include "analysis/record_analysis.h"
#include "pictures/distribution_picture.h"
#include "pictures/ternary_diagram.h"
#include "platform/report_file.h"
#include "report/page_data.h"
#include "report/page_parts.h"
#include "samples/sample_record.h"

// The page of a run, owned by the run: its summary, the open section's
// counts and the page being written.
struct ReportPage {
  std::string path;          // empty: no page
  RunSummary run;
  long warned = 0;           // accepted records of the run with a warning
  bool sectionOpen = false;
  bool upToDate = true;      // the page in place holds everything noted so far
  long rows = 0;             // accepted records of the open section
  long entries = 0;          // rejected, stopped and skipped records of the open section
  bool itemWritten = false;  // the open section's data holds an item
  std::string labNumber;     // the record in hand
  long line = 0;
  bool inRecord = false;
  ReportFile file;
  long long sectionsEnd = 0;  // the bytes of the page up to the end of its last section
  std::string item;           // the room a record's data is made in, reused
};

// The page goes to `path` (a path of this system the caller has checked with
// ReportPathProblem); `frontEnd` names the front end ("batch form"); the
// details of the run's first `details` accepted records and of its first
// `details` with a warning are kept.
void ReportStart(ReportPage& page, const std::string& path, const std::string& frontEnd, long details);
// A new section over `sampleFile`, with the pass's method and diameter.
void ReportSectionStart(ReportPage& page, const std::string& sampleFile, const PassContext& pass);
// A sample file that could not be read at all: a line of the run's table.
void ReportUnreadFile(ReportPage& page, const std::string& sampleFile, const PassContext& pass,
                      std::string_view reason);
// The record in hand, which a stop names: its lab number (read so far) and
// the line it begins on.
void ReportRecordStart(ReportPage& page, const std::string& labNumber, long line);
// Whether the next accepted record, with these warnings (RecordWarnings),
// keeps its detail.
bool ReportKeepsDetail(const ReportPage& page, int warnings);
// The record in hand was accepted (its analysis with the graphic
// statistics): its row, and its detail when the page keeps it, drawn from
// `picture`, or from its picture made here when `picture` is null; `written`
// when its result line went to the result file.
void ReportAcceptedRecord(ReportPage& page, const SampleRecord& record, const RecordAnalysis& analysis,
                          const PassContext& pass, const DistributionPicture* picture, bool written);
// The record in hand was rejected by the size table's checks (`reason` as
// the batch form names it), or stopped its section (`readWhole` when it was
// read whole, and so counts as read).
void ReportRejectedRecord(ReportPage& page, std::string_view reason);
void ReportStoppedRecord(ReportPage& page, std::string_view reason, bool readWhole);
// The record in hand was skipped and the section went on: why, and the lines
// passed over with it, from `firstLine` to `lastLine`. It counts as read.
void ReportSkippedRecord(ReportPage& page, std::string_view reason, long firstLine, long lastLine);
// The section's data ended, with the section's ternary diagram.
void ReportSectionEnd(ReportPage& page, const TernaryDiagram& diagram);
// The run stopped: `stopMessage` shown as the reason, at the record in hand
// if any (else as the open section's end). Once; the section is ended after.
void ReportRunStopped(ReportPage& page, std::string_view stopMessage);
// Puts the page in place, replacing the one before: the sections so far.
// Nothing when it holds nothing new since it was last put in place.
void ReportWritePage(ReportPage& page);
