// A run's outputs at its end, and the run handed to the program stop.
#include "pass/run.h"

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

std::string DiagramTitle(const std::string& sampleName, long records) {
  const std::size_t slash = sampleName.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? sampleName : sampleName.substr(slash + 1);
  return "Sand, silt and clay of " + name + " (" + std::to_string(records) +
         (records == 1 ? " record)" : " records)");
}

namespace {
// The pass's section of the page ended, with its diagram titled.
void EndSection(Run& run) {
  run.passOpen = false;
  run.record.inRecord = false;
  run.diagram.title = DiagramTitle(run.record.sampleName, run.diagram.records);
  if (RunHasPage(run)) ReportSectionEnd(run.page, run.diagram);
}

void WriteDiagramPicture(const Run& run) {
  if (!run.pictures.directory.empty() && !run.picturesRefused)
    WriteTernaryDiagram(run.pictures, run.diagramName, run.diagram);
}
}  // namespace

void EndPassFiles(Run& run) {
  if (!run.passOpen) return;
  EndSection(run);
  WriteDiagramPicture(run);
}

void EndRunFiles(Run& run, std::string_view stopMessage) {
  if (RunHasPage(run)) ReportRunStopped(run.page, stopMessage);
  // A pass that stops still has its section and the diagram of the records
  // it did. The page is written before the picture, whose failure (a full
  // disk) would end the stop's steps.
  const bool passOpen = run.passOpen;
  if (passOpen) EndSection(run);
  if (RunHasPage(run)) ReportWritePage(run.page);
  if (passOpen) WriteDiagramPicture(run);
}
