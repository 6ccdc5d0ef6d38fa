// A run's outputs at its end, and the run handed to the program stop.
#include "pass/run.h"

#include "pass/pass_runner.h"
#include "pass/record_line.h"
#include "platform/program_stop.h"

namespace {
std::string StopLineOfRun(void* run, std::string_view message) {
  Run& theRun = *static_cast<Run*>(run);
  return theRun.stopLine ? theRun.stopLine(theRun, message) : "";
}

void EndFilesOfRun(void* run, std::string_view message) { EndRunFiles(*static_cast<Run*>(run), message); }
}  // namespace

void HandRunToTheStop(Run& run) { SetRunToEnd({&run, StopLineOfRun, EndFilesOfRun}); }

std::string RecordStopLine(Run& run, std::string_view message) {
  const RecordInHand& record = run.record;
  if (!record.inRecord) return "";
  return RecordLine(record.sampleName, record.line, record.labNumber, message);
}

bool RunWantsGraphicStatistics(const Run& run) { return !run.statisticsPath.empty() || !run.page.path.empty(); }

bool RunWantsPictureModel(const Run& run) { return !run.pictures.directory.empty() || !run.page.path.empty(); }

bool RunHasPage(const Run& run) { return !run.page.path.empty() && !run.pageRefused; }

void EndRunFiles(Run& run, std::string_view stopMessage) {
  if (RunHasPage(run)) ReportRunStopped(run.page, stopMessage);
  // A pass that stops still has its section and the diagrams of the records
  // it did. The page is written before the diagrams' pictures, whose failure
  // (a full disk) would end the stop's steps.
  if (run.passOpen) {
    run.passOpen = false;
    run.record.inRecord = false;
    TitlePassDiagrams(run);
    if (RunHasPage(run)) ReportSectionEnd(run.page, run.diagram);
    if (RunHasPage(run)) ReportWritePage(run.page);
    WritePassDiagrams(run);
    return;
  }
  if (RunHasPage(run)) ReportWritePage(run.page);
}
