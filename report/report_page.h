// The report page of a run given --report FILE.html: one self-contained page
// with the run, and per section (a pass of the dialogue, a sample file of
// the batch form) its ternary diagram, its samples' table with each sample's
// detail, and its rejected and stopped records. The rows and details go to
// temporary parts as records pass; the page is joined from them.
#pragma once
#include <string>
#include <string_view>

#include "analysis/pass_context.h"
#include "analysis/record_analysis.h"
#include "pictures/distribution_picture.h"
#include "pictures/ternary_diagram.h"
#include "platform/report_file.h"
#include "report/page_parts.h"
#include "samples/sample_record.h"

// The page of a run, owned by the run: its summary, the open section's
// counts and the temporary parts.
struct ReportPage {
  std::string path;          // empty: no page
  RunSummary run;
  bool sectionOpen = false;
  bool upToDate = true;      // the page on disk holds everything noted so far
  long rows = 0;             // accepted records of the open section
  long entries = 0;          // rejected and stopped records of the open section
  std::string labNumber;     // the record in hand
  long line = 0;
  bool inRecord = false;
  ReportPart body, rowsPart, detailsPart, rejectedPart;
};

// The page goes to `path` (a path of this system the caller has checked with
// ReportPathProblem); `frontEnd` names the front end ("batch form").
void ReportStart(ReportPage& page, const std::string& path, const std::string& frontEnd);
// A new section over `sampleFile`, with the pass's method and diameter.
void ReportSectionStart(ReportPage& page, const std::string& sampleFile, const PassContext& pass);
// A sample file that could not be read at all: a line of the run's table.
void ReportUnreadFile(ReportPage& page, const std::string& sampleFile, const PassContext& pass,
                      std::string_view reason);
// The record in hand, which a stop names: its lab number (read so far) and
// the line it begins on.
void ReportRecordStart(ReportPage& page, const std::string& labNumber, long line);
// The record in hand was accepted: its row (`dot` its dot in the section's
// diagram, 0 for none) and its detail from its picture; `written` when its
// result line went to the result file.
void ReportAcceptedRecord(ReportPage& page, const SampleRecord& record, const RecordAnalysis& analysis,
                          const DistributionPicture& picture, bool written);
// The record in hand was rejected by the size table's checks (`reason` as
// the batch form names it), or stopped its section (`readWhole` when it was
// read whole, and so counts as read).
void ReportRejectedRecord(ReportPage& page, std::string_view reason);
void ReportStoppedRecord(ReportPage& page, std::string_view reason, bool readWhole);
// The record in hand was skipped and the section went on: why, and the lines
// passed over with it, from `firstLine` to `lastLine`. It counts as read.
void ReportSkippedRecord(ReportPage& page, std::string_view reason, long firstLine, long lastLine);
// The section's parts joined into the page's body, with the section's
// ternary diagram.
void ReportSectionEnd(ReportPage& page, const TernaryDiagram& diagram);
// The run stopped: `stopMessage` shown as the reason, at the record in hand
// if any (else as the open section's end). Once; the section is ended after.
void ReportRunStopped(ReportPage& page, std::string_view stopMessage);
// Writes the page, replacing the one before: the sections so far. Nothing
// when it holds nothing new since it was last written.
void ReportWritePage(ReportPage& page);
