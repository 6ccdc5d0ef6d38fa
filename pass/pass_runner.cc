// The record loop of a pass, shared by both front ends: each record read,
// analysed, its outputs written once, and the front end told through its
// hooks.
#include "pass/pass_runner.h"

#include "pictures/distribution_picture.h"
#include "platform/ending_signals.h"
#include "results/result_line.h"
#include "results/statistics_file.h"
#include "samples/record_reader.h"

namespace {
void NoteStop(Run& run, const PassContext& pass, const PassHooks& hooks, const RecordStop& stop) {
  if (RunHasPage(run)) ReportStoppedRecord(run.page, stop.message, stop.record != nullptr);
  hooks.stopped(run, pass, stop);
}

// The outputs of an accepted record, each made once: its result line (when
// the pass writes results), its statistics line, its picture for the files
// and the page, its row of the page, its dot of the pass's diagram. False
// when its result line cannot be written.
bool WriteOutputs(Run& run, const PassContext& pass, const SampleRecord& record, const RecordAnalysis& analysis) {
  if (pass.WriteResults) {
    if (!WriteResultLine(record, analysis, pass.method)) return false;
    ++run.counts.written;
  }
  if (!run.statisticsPath.empty()) WriteStatisticsLine(record, analysis, pass.method);
  if (!RunWantsPictureModel(run)) return true;
  const DistributionPicture picture = MakeDistributionPicture(record, analysis, pass);
  if (!run.pictures.directory.empty() && !run.picturesRefused) WriteDistributionPicture(run.pictures, picture);
  const long row = run.counts.read - run.counts.rejected;
  NoteTernaryRecord(run.diagram, record.field[1], analysis.percentages, analysis.classCode, row);
  if (RunHasPage(run)) ReportAcceptedRecord(run.page, record, analysis, picture, pass.WriteResults);
  return true;
}
}  // namespace

std::string DiagramTitle(const std::string& sampleName, long records) {
  const std::size_t slash = sampleName.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? sampleName : sampleName.substr(slash + 1);
  return "Sand, silt and clay of " + name + " (" + std::to_string(records) +
         (records == 1 ? " record)" : " records)");
}

void StartPass(Run& run, const PassContext& pass, const std::string& sampleName, const std::string& diagramName) {
  run.passOpen = true;
  run.diagramName = diagramName;
  run.record = RecordInHand{true, sampleName, 0, ""};
  run.counts = PassCounts{};
  run.diagram = TernaryDiagram{};
  if (RunHasPage(run)) ReportSectionStart(run.page, sampleName, pass);
}

// A record, step by step: read it whole (or stop the pass); analyse it;
// a rejected one is told and the loop goes on; an analysed one is shown
// (the front end's hook), then its outputs are written and the front end
// told it is done; a record that cannot be taken further stops the pass.
// Between records, the empty items are passed over to the next first field.
bool RunRecords(Run& run, const PassContext& pass, std::string firstField, long firstLine, const PassHooks& hooks) {
  run.record.line = firstLine;
  const bool withGraphic = RunWantsGraphicStatistics(run);
  RecordRoom room;  // reused from record to record
  const SampleRecord& record = room.record;
  const RecordAnalysis& analysis = room.analysis;
  for (;;) {
    run.record.labNumber = firstField;
    if (RunHasPage(run)) ReportRecordStart(run.page, firstField, run.record.line);
    const RecordRead read = ReadRecord(firstField, room.record);
    if (read != RecordRead::Whole) {
      const bool pastEnd = read == RecordRead::PastEnd;
      NoteStop(run, pass, hooks,
               {pastEnd ? RecordStopKind::PastEnd : RecordStopKind::MisplacedEndMarker,
                pastEnd ? PastEndText : MisplacedEndMarkerText, nullptr, nullptr});
      return false;
    }
    ++run.counts.read;
    AnalyseRecordInto(record, pass, room.analysis, withGraphic);
    if (analysis.end == AnalysisEnd::Rejected) {
      ++run.counts.rejected;
      if (RunHasPage(run)) ReportRejectedRecord(run.page, SizeTableCheckMessage(analysis.check));
      hooks.rejected(run, pass, analysis);
    } else if (analysis.end == AnalysisEnd::ExtensionFailed) {
      NoteStop(run, pass, hooks,
               {RecordStopKind::ExtensionFailed, ExtensionCheckMessage(analysis.extension), &record, &analysis});
      return false;
    } else {
      hooks.accepted(run, pass, record, analysis);
      if (!WriteOutputs(run, pass, record, analysis)) {
        NoteStop(run, pass, hooks, {RecordStopKind::ResultNotFinite, ResultNotFiniteText, &record, &analysis});
        return false;
      }
    }
    if (hooks.recordDone) hooks.recordDone(run, pass, analysis);
    // A run that catches the ending signals stops between records.
    StopIfASignalCame();
    run.record.labNumber.clear();
    const NextRecord next = ReadNextFirstField(firstField, &run.record.line);
    if (next == NextRecord::EndOfFile) return true;
    if (next == NextRecord::PastEnd) {
      if (RunHasPage(run)) ReportRecordStart(run.page, "", run.record.line);
      NoteStop(run, pass, hooks, {RecordStopKind::PastEnd, PastEndText, nullptr, nullptr});
      return false;
    }
  }
}

void EndPass(Run& run) {
  if (!run.passOpen) return;
  run.passOpen = false;
  run.record.inRecord = false;
  run.diagram.title = DiagramTitle(run.record.sampleName, run.diagram.records);
  if (!run.pictures.directory.empty() && !run.picturesRefused)
    WriteTernaryDiagram(run.pictures, run.diagramName, run.diagram);
  if (RunHasPage(run)) ReportSectionEnd(run.page, run.diagram);
}
