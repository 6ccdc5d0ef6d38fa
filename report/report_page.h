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
#include "samples/sample_record.h"

// Set by ReportStart; without it nothing of the page runs per record.
extern bool ReportWanted;

// The page goes to `path` (a path of this system the caller has checked with
// ReportPathProblem); `frontEnd` names the front end ("batch form").
// The program's stop ends the page (ReportEnd).
void ReportStart(const std::string& path, const std::string& frontEnd);
// A new section over `sampleFile`, with the pass's method and diameter.
void ReportSectionStart(const std::string& sampleFile, const PassContext& pass);
// A sample file that could not be read at all: a line of the run's table.
void ReportUnreadFile(const std::string& sampleFile, const PassContext& pass, std::string_view reason);
// The record in hand, which a stop names: its lab number (read so far) and
// the line it begins on.
void ReportRecordStart(const std::string& labNumber, long line);
// The record in hand was accepted: its row and its detail; `written` when
// its result line went to the result file.
void ReportAcceptedRecord(const SampleRecord& record, const RecordAnalysis& analysis, const PassContext& pass,
                          bool written);
// The record in hand was rejected by the size table's checks (`reason` as
// the batch form names it), or stopped its section.
void ReportRejectedRecord(std::string_view reason);
void ReportStoppedRecord(std::string_view reason);
// The section's parts joined into the page's body.
void ReportSectionEnd();
// Writes the page, replacing the one before: the sections so far.
void ReportWritePage();
// The run's end: an open section ended, `stopMessage` (empty for a whole run)
// shown as the reason the run stopped, at the record in hand if any, and the
// page written. Runs once; the program stop calls it (SetStopReport).
void ReportEnd(std::string_view stopMessage);
