// The dialogue's record loop: the pass runner with the screen's hooks, and
// the end of the pass.
#include "app/record_loop.h"

#include "app/answers.h"
#include "app/press_any_key.h"
#include "output/channel.h"
#include "output/printer_sink.h"
#include "output/screen_sink.h"
#include "platform/program_stop.h"
#include "platform/result_file.h"
#include "platform/sample_file.h"
#include "reports/classification_report.h"
#include "reports/extrapolation_report.h"
#include "reports/initial_extrapolation_report.h"
#include "reports/record_reader_report.h"
#include "reports/size_table_report.h"
#include "reports/statistics_report.h"

namespace {
constexpr OutputChannel Screen = OutputChannel::Screen;

// The reports of an accepted record, in the order the operator sees them:
// that its size table was built, the raise, the extension, the
// extrapolation report, the classification, the plot and the statistics.
void ShowAcceptedRecord(Run&, const PassContext& pass, const SampleRecord& record, const RecordAnalysis& analysis) {
  const KeyWait wait = pass.PauseEachRecord ? PressAnyKey : nullptr;
  const bool printed = pass.PrintedOutput;
  SizeTableReport(analysis.check, printed);
  InitialExtrapolationReport(analysis.table, analysis.raise, pass.smallest);
  ExtensionAnnouncement(pass.method);
  ExtrapolationReport(record, analysis.table, pass.method, printed, wait);
  ClassPercentagesAnnouncement();
  ClassificationReport(record, analysis.percentages, analysis.verbalEquivalent, printed);
  WaitIfAsked(wait);
  PlotWorkingCurve(analysis.curve, wait);
  StatisticsReport(analysis.modes, analysis.statistics, printed);
}

// Why the size table was rejected, then the wait that always follows.
void ShowRejectedRecord(Run&, const PassContext& pass, const RecordAnalysis& analysis) {
  SizeTableReport(analysis.check, pass.PrintedOutput);
  PressAnyKey();
}

void StopAtRecord(Run&, const PassContext& pass, const RecordStop& stop) {
  switch (stop.kind) {
    case RecordStopKind::MisplacedEndMarker:
      MisplacedEndMarkerReport();
      StopProgramAfterReport(stop.message);
    case RecordStopKind::ExtensionFailed:
      // The reports up to the extension come first, as for any record.
      SizeTableReport(stop.analysis->check, pass.PrintedOutput);
      InitialExtrapolationReport(stop.analysis->table, stop.analysis->raise, pass.smallest);
      ExtensionAnnouncement(pass.method);
      StopProgram(stop.message);
    case RecordStopKind::PastEnd:
    case RecordStopKind::NoLabNumber:  // not told in the dialogue
    case RecordStopKind::ResultNotFinite:
      StopProgram(stop.message);
  }
}

// "For next Sample - " and its wait after an accepted record, when pausing.
void WaitForNextSample(Run&, const PassContext& pass, const RecordAnalysis& analysis) {
  if (!pass.PauseEachRecord || analysis.end != AnalysisEnd::Analysed) return;
  PrintText(Screen, "For next Sample - ", false);
  PressAnyKey();
}

// The end of the pass: its diagram and the page's section, then the screen
// cleared, the files closed and the print job ended. The page holds every
// pass so far, so that it is whole after each one.
void EndOfPass(Run& run) {
  EndPass(run);
  if (RunHasPage(run)) ReportWritePage(run.page);
  ScreenClear();
  SampleFileClose();
  if (ResultFileIsOpen()) ResultFileClose();
  EndPrintJob();
  PrintBlankLine(Screen);
  PrintText(Screen, "End of File");
}
}  // namespace

const PassHooks DialogueHooks = {ShowAcceptedRecord, ShowRejectedRecord, StopAtRecord, nullptr, WaitForNextSample};

bool AskPause() {
  PrintBlankLine(Screen);
  return FirstLetter(AskText("Do you wish to pause and examine the data for each record? [Y]")) != 'N';
}

void RecordLoop(Run& run, const PassContext& pass, std::string firstField, const SampleFilePlace& firstPlace) {
  const PassFiles& files = pass.files;
  StartPass(run, pass, files.DataDrive + files.DataPath + files.DataFileName, "");
  RunRecords(run, pass, std::move(firstField), RecordFoundAt(firstPlace), DialogueHooks);
  EndOfPass(run);
}

bool AskContinue() {
  return FirstLetter(AskText("Enter 'C' to Continue or 'Q' to quit program. [Q] ")) == 'C';
}
