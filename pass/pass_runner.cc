// The record loop of a pass, shared by both front ends: each record read,
// analysed, its outputs written once, and the front end told through its
// hooks.
#include "pass/pass_runner.h"

#include <climits>
#include <optional>

#include "pass/deferred_outputs.h"
#include "pictures/distribution_picture.h"
#include "platform/ending_signals.h"
#include "results/result_line.h"
#include "results/statistics_file.h"
#include "samples/record_reader.h"
#include "samples/record_resumption.h"

namespace {
// The page's steps for the record in hand, where the run has a page
// (RunHasPage): made on the page, or, in a helper's run, kept for the
// writer to make in their turn.
DeferredCall Call(DeferredKind kind, std::string_view text, long first = 0, long last = 0, bool flag = false) {
  DeferredCall call;
  call.kind = kind;
  call.text = text;
  call.first = first;
  call.last = last;
  call.flag = flag;
  return call;
}

void PageRecordStart(Run& run, const std::string& name, long line) {
  if (!run.deferred) return ReportRecordStart(run.page, name, line);
  DeferCall(*run.deferred, Call(DeferredKind::PageRecordStart, name, line));
}

void PageStopped(Run& run, const char* message, bool readWhole) {
  if (!run.deferred) return ReportStoppedRecord(run.page, message, readWhole);
  DeferCall(*run.deferred, Call(DeferredKind::PageStopped, message, 0, 0, readWhole));
}

void PageSkipped(Run& run, const char* message, long firstLine, long lastLine) {
  if (!run.deferred) return ReportSkippedRecord(run.page, message, firstLine, lastLine);
  DeferCall(*run.deferred, Call(DeferredKind::PageSkipped, message, firstLine, lastLine));
}

void PageRejected(Run& run, const char* message) {
  if (!run.deferred) return ReportRejectedRecord(run.page, message);
  DeferCall(*run.deferred, Call(DeferredKind::PageRejected, message));
}

void PageAccepted(Run& run, const SampleRecord& record, const RecordAnalysis& analysis, const PassContext& pass,
                  const DistributionPicture* picture) {
  if (!run.deferred) return ReportAcceptedRecord(run.page, record, analysis, pass, picture, pass.WriteResults);
  DeferredOutputs& outputs = *run.deferred;
  DeferredCall call = Call(DeferredKind::PageAccepted, "", 0, 0, pass.WriteResults);
  call.record = outputs.records.size();
  DeferCall(outputs, std::move(call));
  DeferredRecord& kept = outputs.records.emplace_back();
  kept.record = record;
  kept.analysis = analysis;
  if (picture) kept.picture = *picture;
}

// The pass's diagram's note of an accepted record, the `row`th of the run
// (of a helper's stretch).
void DiagramRecord(Run& run, const SampleRecord& record, const RecordAnalysis& analysis, long row) {
  if (!run.deferred) {
    NoteTernaryRecord(run.diagram, record.field[1], analysis.percentages, analysis.classCode, row);
    return;
  }
  DeferredCall call = Call(DeferredKind::DiagramRecord, record.field[1], row);
  call.percentages = analysis.percentages;
  call.classCode = analysis.classCode;
  DeferCall(*run.deferred, std::move(call));
}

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
    if (RunHasPage(run)) PageStopped(run, stop.message, readWhole);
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
  if (RunHasPage(run)) PageSkipped(run, stop.message, firstLine, lastLine);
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
  DiagramRecord(run, record, analysis, row);
  if (RunHasPage(run)) PageAccepted(run, record, analysis, pass, picture ? &*picture : nullptr);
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
  StretchStart next;
  return RunStretch(run, pass, {first, std::move(firstField), {}}, LLONG_MAX, hooks, next) == StretchEnd::AtEnd;
}

StretchEnd RunStretch(Run& run, const PassContext& pass, StretchStart from, long long bound, const PassHooks& hooks,
                      StretchStart& next) {
  const bool withGraphic = RunWantsGraphicStatistics(run);
  RecordRoom room;  // reused from record to record
  const SampleRecord& record = room.record;
  const RecordAnalysis& analysis = room.analysis;
  std::string& firstField = from.firstField;
  RecordStart start = from.start;
  for (;;) {
    run.record.line = start.place.line;
    run.record.labNumber = firstField;
    run.record.noLabNumber = start.labNumberEmpty;
    if (RunHasPage(run)) PageRecordStart(run, start.labNumberEmpty ? NoLabNumberName : firstField, run.record.line);
    const RecordRead read = ReadRecord(firstField, room.record);
    bool atEnd = false;
    if (read != RecordRead::Whole) {
      const bool pastEnd = read == RecordRead::PastEnd;
      const RecordStop stop = {pastEnd ? RecordStopKind::PastEnd : RecordStopKind::MisplacedEndMarker,
                               pastEnd ? PastEndText : MisplacedEndMarkerText, nullptr, nullptr};
      if (!PassOver(run, pass, hooks, stop, start.place, read, atEnd)) return StretchEnd::Stopped;
    } else if (start.labNumberEmpty) {
      ++run.counts.read;
      if (!PassOver(run, pass, hooks, {RecordStopKind::NoLabNumber, NoLabNumberText, &record, nullptr}, start.place,
                    read, atEnd))
        return StretchEnd::Stopped;
    } else {
      ++run.counts.read;
      AnalyseRecordInto(record, pass, room.analysis, withGraphic);
      if (analysis.end == AnalysisEnd::Rejected) {
        ++run.counts.rejected;
        if (RunHasPage(run)) PageRejected(run, SizeTableCheckMessage(analysis.check));
        hooks.rejected(run, pass, analysis);
        if (hooks.recordDone) hooks.recordDone(run, pass, analysis);
      } else if (analysis.end == AnalysisEnd::ExtensionFailed) {
        const RecordStop stop = {RecordStopKind::ExtensionFailed, ExtensionCheckMessage(analysis.extension), &record,
                                 &analysis};
        if (!PassOver(run, pass, hooks, stop, start.place, read, atEnd)) return StretchEnd::Stopped;
      } else {
        hooks.accepted(run, pass, record, analysis);
        if (!WriteOutputs(run, pass, record, analysis)) {
          const RecordStop stop = {RecordStopKind::ResultNotFinite, ResultNotFiniteText, &record, &analysis};
          if (!PassOver(run, pass, hooks, stop, start.place, read, atEnd)) return StretchEnd::Stopped;
        } else if (hooks.recordDone) {
          hooks.recordDone(run, pass, analysis);
        }
      }
    }
    if (atEnd) return StretchEnd::AtEnd;
    // A run that catches the ending signals stops between records; a
    // helper's run looks at its halt instead, and leaves the signals to the
    // program's thread.
    if (!run.deferred) {
      StopIfASignalCame();
    } else if (run.deferred->halt && run.deferred->halt->load(std::memory_order_relaxed)) {
      return StretchEnd::Halted;
    }
    run.record.labNumber = {};
    run.record.noLabNumber = false;
    start = NextRecordStart(run, firstField);
    if (start.next == NextRecord::EndOfFile) return StretchEnd::AtEnd;
    if (start.next == NextRecord::PastEnd) {
      run.record.line = start.place.line;
      if (RunHasPage(run)) PageRecordStart(run, "", run.record.line);
      if (RunHasPage(run)) PageStopped(run, PastEndText, false);
      hooks.stopped(run, pass, {RecordStopKind::PastEnd, PastEndText, nullptr, nullptr});
      return StretchEnd::Stopped;
    }
    if (start.place.offset >= bound) {
      next = {start, firstField, SampleFileHere()};
      return StretchEnd::AtBound;
    }
  }
}

void EndPass(Run& run) { EndPassFiles(run); }
