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
  return RecordLine(record.sampleName, record.line, record.noLabNumber ? NoLabNumberName : record.labNumber, message);
}

bool RunWantsGraphicStatistics(const Run& run) { return !run.statisticsPath.empty() || !run.page.path.empty(); }

bool RunWantsPictureModel(const Run& run) { return !run.pictures.directory.empty() || !run.page.path.empty(); }

bool RunHasPage(const Run& run) { return !run.page.path.empty() && !run.pageRefused; }

namespace {
// "WHAT of FILE (N records)", the file without its directories.
std::string TitleOf(const char* what, const std::string& sampleName, long records) {
  const std::size_t slash = sampleName.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? sampleName : sampleName.substr(slash + 1);
  return what + (" of " + name) + " (" + std::to_string(records) + (records == 1 ? " record)" : " records)");
}

// The pass's section of the page ended, with its diagrams titled.
void EndSection(Run& run) {
  run.passOpen = false;
  run.record.inRecord = false;
  run.diagram.title = DiagramTitle(run.record.sampleName, run.diagram.records);
  run.diagram.gravelSandMudTitle = GravelSandMudTitle(run.record.sampleName, run.diagram.records);
  if (RunHasPage(run)) ReportSectionEnd(run.page, run.diagram);
}

// The pass's diagrams in the pictures' directory: STEMternary and
// STEMgravel-sand-mud.
void WriteDiagramPictures(const Run& run) {
  if (run.pictures.directory.empty() || run.picturesRefused) return;
  WriteTernaryDiagram(run.pictures, run.diagramStem + "ternary", run.diagram);
  WriteGravelSandMudDiagram(run.pictures, run.diagramStem + "gravel-sand-mud", run.diagram);
}
}  // namespace

std::string DiagramTitle(const std::string& sampleName, long records) {
  return TitleOf("Sand, silt and clay", sampleName, records);
}

std::string GravelSandMudTitle(const std::string& sampleName, long records) {
  return TitleOf("Gravel, sand and mud", sampleName, records);
}

void EndPassFiles(Run& run) {
  if (!run.passOpen) return;
  EndSection(run);
  WriteDiagramPictures(run);
}

void EndRunFiles(Run& run, std::string_view stopMessage) {
  if (run.endHelpers) run.endHelpers(run.helpers);
  if (RunHasPage(run)) ReportRunStopped(run.page, stopMessage);
  // A pass that stops still has its section and the diagrams of the records
  // it did. The page is written before the pictures, whose failure (a full
  // disk) would end the stop's steps.
  const bool passOpen = run.passOpen;
  if (passOpen) EndSection(run);
  if (RunHasPage(run)) ReportWritePage(run.page);
  if (passOpen) WriteDiagramPictures(run);
}
