// The report page's state through a run: the run's summary, the open
// section's counts and diagram, and the temporary parts.
#include "report/report_page.h"

#include <ctime>
#include <vector>

#include "classification/graphic_statistics.h"
#include "extrapolation/method.h"
#include "pictures/distribution_picture.h"
#include "pictures/ternary_diagram.h"
#include "platform/line_file.h"
#include "platform/program_stop.h"
#include "platform/report_file.h"
#include "platform/sample_file.h"
#include "report/page_parts.h"

bool ReportWanted = false;

namespace {
struct ReportState {
  std::string path;
  RunSummary run;
  bool sectionOpen = false;
  bool ended = false;
  TernaryDiagram diagram;
  long rows = 0;             // accepted records of the open section
  long entries = 0;          // rejected and stopped records of the open section
  std::string labNumber;     // the record in hand
  long line = 0;
  bool inRecord = false;
  ReportPart body, rowsPart, detailsPart, rejectedPart;
};
ReportState report;

SectionSummary& Section() { return report.run.sections.back(); }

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
  summary.method = MethodRowOf(pass.ExType).resultWord;
  summary.smallest = pass.smallest;
  return summary;
}

void AddEntry(std::string_view reason, bool stopped) {
  ReportPartWrite(report.rejectedPart, RejectedEntry(report.labNumber, report.line, reason, stopped));
  ++report.entries;
  report.inRecord = false;
}
}  // namespace

void ReportStart(const std::string& path, const std::string& frontEnd) {
  report.path = path;
  report.run.date = LocalDate();
  report.run.frontEnd = frontEnd;
  for (ReportPart* part : {&report.body, &report.rowsPart, &report.detailsPart, &report.rejectedPart})
    ReportPartOpen(*part, path);
  ReportWanted = true;
  SetStopReport(ReportEnd);
}

void ReportSectionStart(const std::string& sampleFile, const PassContext& pass) {
  report.run.sections.push_back(SummaryOf(sampleFile, pass));
  report.sectionOpen = true;
  report.diagram = TernaryDiagram();
  report.rows = report.entries = 0;
  report.inRecord = false;
}

void ReportUnreadFile(const std::string& sampleFile, const PassContext& pass, std::string_view reason) {
  SectionSummary summary = SummaryOf(sampleFile, pass);
  summary.stop = reason;
  summary.hasSection = false;
  report.run.sections.push_back(summary);
}

void ReportRecordStart(const std::string& labNumber, long line) {
  report.labNumber = labNumber;
  report.line = line;
  report.inRecord = true;
}

void ReportAcceptedRecord(const SampleRecord& record, const RecordAnalysis& analysis, const PassContext& pass,
                          bool written) {
  const int section = static_cast<int>(report.run.sections.size());
  const long row = ++report.rows;
  ++Section().read;
  if (written) ++Section().written;
  ReportPartWrite(report.rowsPart,
                  SampleRow(section, row, record, analysis, ComputeGraphicStatistics(analysis.curve)));
  const bool changed = RecordedClassDiffers(record.field[21], analysis.verbalEquivalent);
  ReportPartWrite(report.detailsPart, SampleDetail(section, row, MakeDistributionPicture(record, analysis, pass), changed));
  const ClassPercentages& p = analysis.percentages;
  NoteTernaryRecord(report.diagram, record.field[1], p.gravel, p.sand, p.silt, p.clay, analysis.classCode);
  report.inRecord = false;
}

void ReportRejectedRecord(std::string_view reason) {
  ++Section().read;
  ++Section().rejected;
  AddEntry(reason, false);
}

void ReportStoppedRecord(std::string_view reason) {
  Section().stop = reason;
  AddEntry(reason, true);
}

void ReportSectionEnd() {
  if (!report.sectionOpen) return;
  report.sectionOpen = false;
  const int section = static_cast<int>(report.run.sections.size());
  // The file's own name: a long path would not fit over the triangle.
  const std::string& file = Section().sampleFile;
  const std::size_t slash = file.find_last_of("/\\");
  report.diagram.title = "Sand, silt and clay of " + (slash == std::string::npos ? file : file.substr(slash + 1)) + " (" +
                         std::to_string(report.diagram.records) +
                         (report.diagram.records == 1 ? " record)" : " records)");
  ReportPartWrite(report.body, SectionStart(section, Section(), report.diagram));
  ReportPartWrite(report.body, SampleTableStart(section, report.rows));
  ReportPartMove(report.rowsPart, report.body);
  ReportPartWrite(report.body, SampleTableEnd());
  ReportPartWrite(report.body, RejectedListStart(section, report.entries));
  ReportPartMove(report.rejectedPart, report.body);
  ReportPartWrite(report.body, RejectedListEnd(report.entries));
  ReportPartMove(report.detailsPart, report.body);
  ReportPartWrite(report.body, SectionEnd());
  report.diagram = TernaryDiagram();
}

// The page never replaces the sample file being read or the statistics file
// being written, whatever the name it was given: a run stopped because the
// page was named so must not then write it there.
void ReportWritePage() {
  if (SampleFileIsAt(report.path) || LineFileIsAt(report.path)) return;
  ReportPageWrite(report.path, PageHead(report.run), report.body, PageTail());
}

void ReportEnd(std::string_view stopMessage) {
  if (!ReportWanted || report.ended) return;
  report.ended = true;
  if (!stopMessage.empty()) {
    report.run.stop = stopMessage;
    if (report.sectionOpen && report.inRecord) {
      ReportStoppedRecord(stopMessage);
    } else if (report.sectionOpen) {
      Section().stop = stopMessage;
    }
  }
  ReportSectionEnd();
  ReportWritePage();
}
