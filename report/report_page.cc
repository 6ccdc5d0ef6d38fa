// The report page's state through a run: the run's summary, the open
// section's counts, and the page being written as records pass.
#include "report/report_page.h"

#include <ctime>
#include <optional>

#include "drawing/scene_svg.h"
#include "extrapolation/method.h"
#include "extrapolation/smallest_measurable_class.h"

namespace {
// Streams a run's records into the page while keeping the totals that can only be written at the
// end. Calls run from ReportStart to ReportSectionStart, then for each record ReportRecordStart
// and one outcome, then ReportSectionEnd and ReportWritePage. Section returns the summary pushed
// last, so one must exist before any record is counted. Everything up to sectionsEnd is carried
// into the next page, while the run part and tail after it are made anew each time.
SectionSummary& Section(ReportPage& page) { return page.run.sections.back(); }

std::string LocalDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

// Fills in only what is known before a record is read; the counts keep their initial values.
SectionSummary SummaryOf(const std::string& sampleFile, const PassContext& pass) {
  SectionSummary summary;
  summary.sampleFile = sampleFile;
  summary.method = MethodRowOf(pass.method).resultWord;
  summary.smallestDiameter = pass.smallest.SmallestDiameter;
  summary.smallestPhi = pass.smallest.SmallestSizePhi;
  summary.raisedClassPhi = RaisedClassPhi(pass.smallest);
  summary.undetectedPercent = pass.smallest.UndetectedPercent;
  return summary;
}

// The new page, begun where none is being written: the sections of the
// page in place copied into it, or its head when there is none yet.
void Begin(ReportPage& page) {
  if (ReportFileIsOpen(page.file)) return;
  ReportFileBegin(page.file, page.path, page.sectionsEnd);
  // Zero means no head has been written yet. The head is made once, from the run as it stands
  // here, so later changes to the run show only in the run part.
  if (page.sectionsEnd == 0) {
    ReportFileWrite(page.file, PageHead(page.run));
    page.sectionsEnd = page.file.size;
  }
}

// The room for the open section's next item, after the separator from the
// one before.
std::string& NextItem(ReportPage& page) {
  // The result is the shared buffer itself, so it must be written out before the next call clears
  // it. The separator leads each item but the first, so the data never ends with one.
  page.item.clear();
  if (page.itemWritten) page.item += RecordSeparator;
  page.itemWritten = true;
  return page.item;
}

void AddEntry(ReportPage& page, const PageEntry& entry) {
  AppendEntry(NextItem(page), entry);
  ReportFileWrite(page.file, page.item);
  ++page.entries;
  // The record is settled, so a later run stop will not enter it a second time.
  page.inRecord = false;
  page.upToDate = false;
}

// The section's diagrams: its start, each figure, its end. A figure goes to
// the page a few hundred items at a time, so that a diagram of many dots is
// never held whole as text.
void StartDiagrams(ReportPage& page) {
  page.sectionOpen = false;
  ReportFileWrite(page.file, DiagramsStart());
}

void WriteFigure(ReportPage& page, const PageFigure& figure) {
  constexpr std::size_t ItemsAtATime = 500;
  ReportFileWrite(page.file, FigureStart(figure));
  // With 1200 items the passes start at 0, 500 and 1000, and the last asks for items up to 1500,
  // so AppendSvgItems has to stop at the scene's end. An empty scene still gets its start and end.
  for (std::size_t from = 0; from < figure.scene.items.size(); from += ItemsAtATime) {
    page.item.clear();
    AppendSvgItems(page.item, figure.scene, from, from + ItemsAtATime);
    ReportFileWrite(page.file, page.item);
  }
  ReportFileWrite(page.file, FigureEnd(figure));
}

void EndDiagrams(ReportPage& page) {
  ReportFileWrite(page.file, SectionEnd());
  // Moved only once the section is closed, so a half-written section never counts as part to carry
  // over.
  page.sectionsEnd = page.file.size;
  page.upToDate = false;
}
}  // namespace

// Opens no file; that waits for the first section or the first page written. Clearing upToDate
// lets a run without sections still get its page.
void ReportStart(ReportPage& page, const std::string& path, const std::string& frontEnd, long details) {
  page.path = path;
  page.run.date = LocalDate();
  page.run.frontEnd = frontEnd;
  page.run.details.limit = details;
  page.upToDate = false;
}

void ReportSectionStart(ReportPage& page, const std::string& sampleFile, const PassContext& pass) {
  page.run.sections.push_back(SummaryOf(sampleFile, pass));
  Begin(page);
  // Counted after the push, so numbers begin at 1. Unread files count too: after one of them, the
  // next section is number 2.
  const int section = static_cast<int>(page.run.sections.size());
  ReportFileWrite(page.file, SectionStart(section, Section(page), pass));
  page.sectionOpen = true;
  page.itemWritten = false;
  page.rows = page.entries = 0;
  page.inRecord = false;
  page.upToDate = false;
}

// Writes nothing to the file. Its summary becomes the one Section returns, so it must not be
// called while a section is open.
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

bool ReportKeepsDetail(const ReportPage& page, int warnings) {
  const DetailsKept& details = page.run.details;
  // With a limit of 2, the first two records are kept, and a later one only if it has a warning
  // and fewer than two warned records came before. Warned records among the first two use up that
  // allowance as well.
  return details.rows < details.limit || (warnings != 0 && page.warned < details.limit);
}

void ReportAcceptedRecord(ReportPage& page, const SampleRecord& record, const RecordAnalysis& analysis,
                          const PassContext& pass, const DistributionPicture* picture, bool written) {
  ++page.rows;
  ++Section(page).read;
  if (written) ++Section(page).written;
  const int warnings = RecordWarnings(record, analysis);
  // Asked before the counters below grow; afterwards, a limit of 2 would keep only one record.
  const bool keep = ReportKeepsDetail(page, warnings);
  ++page.run.details.rows;
  if (warnings != 0) ++page.warned;
  // Declared outside the branches because picture may point into it until the row is appended.
  std::optional<DistributionPicture> made;
  if (!keep) {
    ++page.run.details.withoutDetail;
    picture = nullptr;
  } else if (picture == nullptr) {
    made = MakeDistributionPicture(record, analysis, pass);
    picture = &*made;
  }
  AppendSampleRow(NextItem(page), record, analysis, warnings, picture);
  ReportFileWrite(page.file, page.item);
  page.inRecord = false;
  page.upToDate = false;
}

void ReportRejectedRecord(ReportPage& page, std::string_view reason) {
  ++Section(page).read;
  ++Section(page).rejected;
  AddEntry(page, {EntryKind::Rejected, page.labNumber, page.line, 0, std::string(reason)});
}

void ReportSkippedRecord(ReportPage& page, std::string_view reason, long firstLine, long lastLine) {
  ++Section(page).read;
  ++Section(page).skipped;
  AddEntry(page, {EntryKind::Skipped, page.labNumber, firstLine, lastLine, std::string(reason)});
}

void ReportStoppedRecord(ReportPage& page, std::string_view reason, bool readWhole) {
  if (readWhole) ++Section(page).read;
  Section(page).stop = reason;
  AddEntry(page, {EntryKind::Stopped, page.labNumber, page.line, 0, std::string(reason)});
}

void ReportSectionEnd(ReportPage& page, const TernaryDiagram& diagram) {
  // A page written in mid-section has already closed it, so this adds no second set of diagrams.
  if (!page.sectionOpen) return;
  const int section = static_cast<int>(page.run.sections.size());
  // One diagram's scene at a time: each may hold thousands of items.
  StartDiagrams(page);
  WriteFigure(page, TernaryFigure(section, diagram));
  WriteFigure(page, GravelSandMudFigure(section, diagram));
  EndDiagrams(page);
}

void ReportRunStopped(ReportPage& page, std::string_view stopMessage) {
  // The first message stands; later or empty ones change nothing.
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
  Begin(page);
  // A section still open has no diagram to show yet.
  if (page.sectionOpen) {
    StartDiagrams(page);
    EndDiagrams(page);
  }
  ReportFileWrite(page.file, RunPart(page.run));
  ReportFileWrite(page.file, PageTail());
  ReportFileFinish(page.file);
}
