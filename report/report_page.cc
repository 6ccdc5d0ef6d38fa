// The report page's state through a run: the run's summary, the open
// section's counts, and the temporary parts.
#include "report/report_page.h"

#include <ctime>

#include "extrapolation/method.h"
#include "report/page_parts.h"

namespace {
SectionSummary& Section(ReportPage& page) { return page.run.sections.back(); }

std::string LocalDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

SectionSummary SummaryOf(const std::string& sampleFile, const PassContext& pass) {
  SectionSummary summary;
  summary.sampleFile = sampleFile;
  summary.method = MethodRowOf(pass.method).resultWord;
  summary.smallestDiameter = pass.smallest.SmallestDiameter;
  summary.smallestPhi = pass.smallest.SmallestSizePhi;
  summary.raisedClassPhi = pass.smallest.KPHI;
  summary.undetectedPercent = pass.smallest.UndetectedPercent;
  return summary;
}

void AddEntry(ReportPage& page, std::string_view reason, bool stopped) {
  ReportPartWrite(page.rejectedPart, RejectedEntry(page.labNumber, page.line, reason, stopped));
  ++page.entries;
  page.inRecord = false;
  page.upToDate = false;
}
}  // namespace

void ReportStart(ReportPage& page, const std::string& path, const std::string& frontEnd) {
  page.path = path;
  page.run.date = LocalDate();
  page.run.frontEnd = frontEnd;
  page.upToDate = false;
  for (ReportPart* part : {&page.body, &page.rowsPart, &page.detailsPart, &page.rejectedPart})
    ReportPartOpen(*part, path);
}

void ReportSectionStart(ReportPage& page, const std::string& sampleFile, const PassContext& pass) {
  page.run.sections.push_back(SummaryOf(sampleFile, pass));
  page.sectionOpen = true;
  page.rows = page.entries = 0;
  page.inRecord = false;
  page.upToDate = false;
}

void ReportUnreadFile(ReportPage& page, const std::string& sampleFile, const PassContext& pass,
                      std::string_view reason) {
  SectionSummary summary = SummaryOf(sampleFile, pass);
  summary.stop = reason;
  summary.hasSection = false;
  page.run.sections.push_back(summary);
  page.upToDate = false;
}

void ReportRecordStart(ReportPage& page, const std::string& labNumber, long line) {
  page.labNumber = labNumber;
  page.line = line;
  page.inRecord = true;
}

void ReportAcceptedRecord(ReportPage& page, const SampleRecord& record, const RecordAnalysis& analysis,
                          const DistributionPicture& picture, bool written) {
  const int section = static_cast<int>(page.run.sections.size());
  const long row = ++page.rows;
  ++Section(page).read;
  if (written) ++Section(page).written;
  ReportPartWrite(page.rowsPart, SampleRow(section, row, record, analysis));
  const bool changed = RecordedClassDiffers(record.field[21], analysis.verbalEquivalent);
  ReportPartWrite(page.detailsPart, SampleDetail(section, row, picture, changed));
  page.inRecord = false;
  page.upToDate = false;
}

void ReportRejectedRecord(ReportPage& page, std::string_view reason) {
  ++Section(page).read;
  ++Section(page).rejected;
  AddEntry(page, reason, false);
}

void ReportSkippedRecord(ReportPage& page, std::string_view reason, long firstLine, long lastLine) {
  ++Section(page).read;
  ++Section(page).skipped;
  const std::string lines = firstLine == lastLine ? "line " + std::to_string(firstLine)
                                                  : "lines " + std::to_string(firstLine) + " to " + std::to_string(lastLine);
  AddEntry(page, "skipped (" + lines + "): " + std::string(reason), false);
}

void ReportStoppedRecord(ReportPage& page, std::string_view reason, bool readWhole) {
  if (readWhole) ++Section(page).read;
  Section(page).stop = reason;
  AddEntry(page, reason, true);
}

void ReportSectionEnd(ReportPage& page, const TernaryDiagram& diagram) {
  if (!page.sectionOpen) return;
  page.sectionOpen = false;
  const int section = static_cast<int>(page.run.sections.size());
  ReportPartWrite(page.body, SectionStart(section, Section(page), diagram));
  ReportPartWrite(page.body, SampleTableStart(section, page.rows));
  ReportPartMove(page.rowsPart, page.body);
  ReportPartWrite(page.body, SampleTableEnd());
  ReportPartWrite(page.body, RejectedListStart(section, page.entries));
  ReportPartMove(page.rejectedPart, page.body);
  ReportPartWrite(page.body, RejectedListEnd(page.entries));
  ReportPartMove(page.detailsPart, page.body);
  ReportPartWrite(page.body, SectionEnd());
  page.upToDate = false;
}

void ReportRunStopped(ReportPage& page, std::string_view stopMessage) {
  if (!page.run.stop.empty() || stopMessage.empty()) return;
  page.run.stop = stopMessage;
  page.upToDate = false;
  if (page.sectionOpen && page.inRecord) {
    ReportStoppedRecord(page, stopMessage, false);
  } else if (page.sectionOpen) {
    Section(page).stop = stopMessage;
  }
}

void ReportWritePage(ReportPage& page) {
  if (page.upToDate) return;
  page.upToDate = true;
  ReportPageWrite(page.path, PageHead(page.run), page.body, PageTail());
}
