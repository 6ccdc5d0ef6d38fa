// The record loop of a pass, shared by both front ends: each record read,
// analysed, its outputs written once, and the front end told through its
// hooks.
#include "pass/pass_runner.h"

#include <optional>

#include "pictures/distribution_picture.h"
#include "platform/ending_signals.h"
#include "results/result_line.h"
#include "results/statistics_file.h"
#include "samples/record_reader.h"
#include "samples/record_resumption.h"

namespace {
// A record the pass cannot take: named by the front end, then, where the
// run goes on past bad records, skipped: the lines passed over told, the
// page's entry made, and the file left where the next record is to be read
// (after a record that could not be read whole, the first place from which
// one reads). False when the pass ends here; `atEnd` when it goes on at the
// end of the file.
bool PassOver(Run& run, const PassContext& pass, const PassHooks& hooks, const RecordStop& stop,
              const SampleFilePlace& recordStart, RecordRead read, bool& atEnd) {
  const bool readWhole = stop.record != nullptr;
  if (!run.goesOnPastBadRecords) {
    if (RunHasPage(run)) ReportStoppedRecord(run.page, stop.message, readWhole);
    hooks.stopped(run, pass, stop);
    return false;
  }
  hooks.stopped(run, pass, stop);
  if (!readWhole) ++run.counts.read;
  ++run.counts.skipped;
  long firstLine = recordStart.line, lastLine = SampleFileLine();
  atEnd = false;
  if (!readWhole) {
    const Resumption resumption = ResumeAfterBadRecord(recordStart, read);
    firstLine = resumption.firstLine;
    lastLine = resumption.lastLine;
    atEnd = resumption.atEnd;
  }
  if (hooks.skipped) hooks.skipped(run, pass, firstLine, lastLine);
  if (RunHasPage(run)) ReportSkippedRecord(run.page, stop.message, firstLine, lastLine);
  return true;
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
  // The picture is made for the files, or by the page for a detail it keeps.
  std::optional<DistributionPicture> picture;
  if (!run.pictures.directory.empty() && !run.picturesRefused) {
    picture = MakeDistributionPicture(record, analysis, pass);
    WriteDistributionPicture(run.pictures, *picture);
  }
  const long row = run.counts.read - run.counts.rejected - run.counts.skipped;
  NoteTernaryRecord(run.diagram, record.field[1], analysis.percentages, analysis.classCode, row);
  if (RunHasPage(run))
    ReportAcceptedRecord(run.page, record, analysis, pass, picture ? &*picture : nullptr, pass.WriteResults);
  return true;
}

// The step to the next record's first field: the batch form's tells a
// record without a lab number, the dialogue's passes empty items over.
RecordStart NextRecordStart(const Run& run, std::string& firstField) {
  if (run.tellsNoLabNumber) return ReadRecordStart(firstField);
  RecordStart start;
  start.next = ReadNextFirstField(firstField, &start.place.line);
  return start;
}
}  // namespace

void StartPass(Run& run, const PassContext& pass, const std::string& sampleName, const std::string& diagramStem) {
  run.passOpen = true;
  run.diagramStem = diagramStem;
  run.record = RecordInHand{true, sampleName, 0, ""};
  run.counts = PassCounts{};
  run.diagram = TernaryDiagram{};
  if (RunHasPage(run)) ReportSectionStart(run.page, sampleName, pass);
}

// A record, step by step: read it whole (or pass it over); analyse it;
// a rejected one is told and the loop goes on; an analysed one is shown
// (the front end's hook), then its outputs are written and the front end
// told it is done; a record that cannot be taken further is passed over
// (PassOver). Between records, the empty items are passed over to the next
// first field.
RecordStart RecordFoundAt(const SampleFilePlace& place) {
  RecordStart start;
  start.next = NextRecord::Found;
  start.place = place;
  return start;
}

bool RunRecords(Run& run, const PassContext& pass, std::string firstField, const RecordStart& first,
                const PassHooks& hooks) {
  const bool withGraphic = RunWantsGraphicStatistics(run);
  RecordRoom room;  // reused from record to record
  const SampleRecord& record = room.record;
  const RecordAnalysis& analysis = room.analysis;
  RecordStart start = first;
  for (;;) {
    run.record.line = start.place.line;
    run.record.labNumber = firstField;
    run.record.noLabNumber = start.labNumberEmpty;
    if (RunHasPage(run))
      ReportRecordStart(run.page, start.labNumberEmpty ? NoLabNumberName : firstField, run.record.line);
    const RecordRead read = ReadRecord(firstField, room.record);
    bool atEnd = false;
    if (read != RecordRead::Whole) {
      const bool pastEnd = read == RecordRead::PastEnd;
      const RecordStop stop = {pastEnd ? RecordStopKind::PastEnd : RecordStopKind::MisplacedEndMarker,
                               pastEnd ? PastEndText : MisplacedEndMarkerText, nullptr, nullptr};
      if (!PassOver(run, pass, hooks, stop, start.place, read, atEnd)) return false;
    } else if (start.labNumberEmpty) {
      ++run.counts.read;
      if (!PassOver(run, pass, hooks, {RecordStopKind::NoLabNumber, NoLabNumberText, &record, nullptr}, start.place,
                    read, atEnd))
        return false;
    } else {
      ++run.counts.read;
      AnalyseRecordInto(record, pass, room.analysis, withGraphic);
      if (analysis.end == AnalysisEnd::Rejected) {
        ++run.counts.rejected;
        if (RunHasPage(run)) ReportRejectedRecord(run.page, SizeTableCheckMessage(analysis.check));
        hooks.rejected(run, pass, analysis);
        if (hooks.recordDone) hooks.recordDone(run, pass, analysis);
      } else if (analysis.end == AnalysisEnd::ExtensionFailed) {
        const RecordStop stop = {RecordStopKind::ExtensionFailed, ExtensionCheckMessage(analysis.extension), &record,
                                 &analysis};
        if (!PassOver(run, pass, hooks, stop, start.place, read, atEnd)) return false;
      } else {
        hooks.accepted(run, pass, record, analysis);
        if (!WriteOutputs(run, pass, record, analysis)) {
          const RecordStop stop = {RecordStopKind::ResultNotFinite, ResultNotFiniteText, &record, &analysis};
          if (!PassOver(run, pass, hooks, stop, start.place, read, atEnd)) return false;
        } else if (hooks.recordDone) {
          hooks.recordDone(run, pass, analysis);
        }
      }
    }
    if (atEnd) return true;
    // A run that catches the ending signals stops between records.
    StopIfASignalCame();
    run.record.labNumber = {};
    run.record.noLabNumber = false;
    start = NextRecordStart(run, firstField);
    if (start.next == NextRecord::EndOfFile) return true;
    if (start.next == NextRecord::PastEnd) {
      run.record.line = start.place.line;
      if (RunHasPage(run)) ReportRecordStart(run.page, "", run.record.line);
      if (RunHasPage(run)) ReportStoppedRecord(run.page, PastEndText, false);
      hooks.stopped(run, pass, {RecordStopKind::PastEnd, PastEndText, nullptr, nullptr});
      return false;
    }
  }
}

void EndPass(Run& run) { EndPassFiles(run); }
