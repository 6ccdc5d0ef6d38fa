// The dialogue's files as roles: gathered from the pass, the run and the
// run's earlier passes, held against each other by the roles' check, and
// locked before any is created or cut.
#include "app/pass_files.h"

#include <ctime>
#include <vector>

#include "drawing/picture_file.h"
#include "pass/file_roles.h"
#include "platform/dos_names.h"
#include "platform/file_identity.h"
#include "platform/output_files.h"
#include "platform/path_parts.h"
#include "platform/printer.h"
#include "platform/program_stop.h"
#include "platform/report_file.h"

namespace {
// The outputs the run's earlier passes wrote and left (their result files
// and print jobs), which a later pass may read but not write over; and
// those of the pass in hand, which join them at the next pass's start.
std::vector<FileOfRun> earlierOutputs;
std::vector<FileOfRun> outputsOfPass;
// When the run's first pass began: a file in the pictures' directory that
// has changed since may be one of the run's pictures.
std::time_t runStart = 0;

bool EndsWithExtension(const std::string& path, const char* extension) {
  const std::string end = std::string(".") + extension;
  if (path.size() < end.size()) return false;
  for (std::size_t k = 0; k < end.size(); ++k) {
    if ((path[path.size() - end.size() + k] | 32) != (end[k] | 32)) return false;
  }
  return true;
}

// Whether the file at `path` may be a picture this run drew: the pictures
// are made new and never named to the run, so a file of their extension in
// their directory, changed since the run began, is taken for one.
bool MayBeAPictureOfTheRun(const Run& run, const std::string& path) {
  if (run.pictures.directory.empty() || runStart == 0) return false;
  const std::string target = FinalTarget(path);
  if (target.empty() || !EndsWithExtension(target, PictureFormatWord(run.pictures.format))) return false;
  const FileIdentity file = IdentityOf(target);
  return file.kind == FileKind::Regular && file.changed >= runStart &&
         SameFile(IdentityOf(FolderOfPath(target)), IdentityOf(run.pictures.directory));
}

// This pass's PDF print job, or "".
std::string PrintJobOfPass(const Run& run, const PassContext& pass) {
  if (!pass.PrintedOutput || run.pdf.path.empty()) return "";
  return PdfJobPath(run.pdf.path, run.pdf.jobs + 1);
}

// The pass's files but the result file: the sample file (open by now), the
// printer's file or this pass's PDF job, the statistics file, the page, and
// the earlier passes' outputs.
std::vector<FileOfRun> FilesOfPass(const Run& run, const PassContext& pass) {
  const PassFiles& files = pass.files;
  std::vector<FileOfRun> roles;
  const std::string sampleName = files.DataDrive + files.DataPath + files.DataFileName;
  const ResolvedName sample = ResolveDosName(sampleName, true);
  if (sample.ok) roles.push_back({FileRole::SampleFile, sample.path, sampleName});
  if (const std::string job = PrintJobOfPass(run, pass); !job.empty()) {
    if (MayBeAPictureOfTheRun(run, job)) roles.push_back({FileRole::Picture, job, job, true});
    roles.push_back({FileRole::PrintJob, job, job});
  } else if (pass.PrintedOutput && run.pdf.path.empty()) {
    if (const std::string printer = PrinterFile(); !printer.empty())
      roles.push_back({FileRole::PrinterFile, printer, printer});
  }
  if (!run.statisticsPath.empty()) roles.push_back({FileRole::StatisticsFile, run.statisticsPath, run.statisticsPath});
  if (!run.page.path.empty()) roles.push_back({FileRole::ReportPage, run.page.path, run.page.path});
  roles.insert(roles.end(), earlierOutputs.begin(), earlierOutputs.end());
  return roles;
}

void StopAtRefusal(Run& run, const std::vector<FileOfRun>& roles) {
  const RoleRefusal refusal = CheckFileRoles(roles);
  if (!refusal.refused) return;
  if (refusal.acting == FileRole::ReportPage || refusal.other == FileRole::ReportPage) run.pageRefused = true;
  StopProgram(refusal.message);
}

// The outputs of the pass before, written now, kept for the later passes
// (each once).
void KeepOutputsOfEarlierPass() {
  for (FileOfRun output : outputsOfPass) {
    output.written = true;
    bool known = false;
    for (const FileOfRun& earlier : earlierOutputs)
      known = known || (earlier.role == output.role && earlier.path == output.path);
    if (!known) earlierOutputs.push_back(output);
  }
  outputsOfPass.clear();
}

// The pictures of the pass take none of the names of the run's other outputs.
void LeaveNamesToOutputs(const std::vector<FileOfRun>& roles) {
  std::vector<std::string> paths;
  for (const FileOfRun& role : roles)
    if (role.role != FileRole::SampleFile && role.role != FileRole::Picture) paths.push_back(role.path);
  LeavePictureNamesTo(paths);
}

// The run's outputs that exist are locked before any is created or cut, so
// that another run holding one stops this pass with nothing changed.
void HoldTheOutputs(Run& run, const PassContext& pass) {
  if (!run.statisticsPath.empty()) {
    if (const std::string problem = HoldExistingOutput(run.statisticsPath); !problem.empty())
      StopProgram("Statistics file " + run.statisticsPath + ": " + problem);
  }
  if (RunHasPage(run)) {
    if (const std::string problem = ReportPageHold(run.page.path); !problem.empty()) {
      // Nor is it written at the stop.
      run.pageRefused = true;
      StopProgram("Report " + run.page.path + ": " + problem);
    }
  }
  if (const std::string job = PrintJobOfPass(run, pass); !job.empty()) {
    std::string problem = OutputPlaceProblem(job);
    if (problem.empty()) problem = HoldExistingOutput(job);
    if (!problem.empty()) StopProgram("Printer " + job + ": " + problem);
  }
}
}  // namespace

std::string RefusalOfTheRunsFiles(const SharedOptions& shared) {
  std::vector<FileOfRun> roles;
  if (!shared.statistics.empty()) roles.push_back({FileRole::StatisticsFile, shared.statistics, shared.statistics});
  if (!shared.report.empty()) roles.push_back({FileRole::ReportPage, shared.report, shared.report});
  if (IsPdfDestination(shared.printer)) {
    roles.push_back({FileRole::PrintJob, shared.printer, shared.printer});
  } else if (!shared.printer.empty() && shared.printer[0] != '|') {
    roles.push_back({FileRole::PrinterFile, shared.printer, shared.printer});
  }
  // Each alone: the pairs are the passes' to refuse, once the sample file is open.
  for (const FileOfRun& role : roles) {
    if (const RoleRefusal refusal = CheckFileRoles({role}); refusal.refused) return refusal.message;
  }
  return "";
}

void CheckThePrinter(const Run& run, const PassContext& pass) {
  if (pass.PrintedOutput && run.pdf.path.empty()) PrinterCheck();
}

void CheckThePassFiles(Run& run, const PassContext& pass) {
  if (runStart == 0) runStart = std::time(nullptr);
  KeepOutputsOfEarlierPass();
  const std::vector<FileOfRun> roles = FilesOfPass(run, pass);
  StopAtRefusal(run, roles);
  HoldTheOutputs(run, pass);
  LeaveNamesToOutputs(roles);
  if (const std::string job = PrintJobOfPass(run, pass); !job.empty())
    outputsOfPass.push_back({FileRole::PrintJob, job, job});
}

void CheckTheResultFile(Run& run, const PassContext& pass) {
  const ResolvedName name = ResolveDosName(pass.files.OutputFileName, false);
  if (!name.ok) return;  // the creation stops with the reason
  std::vector<FileOfRun> roles = FilesOfPass(run, pass);
  if (MayBeAPictureOfTheRun(run, name.path)) roles.push_back({FileRole::Picture, name.path, name.path, true});
  const FileOfRun result{FileRole::ResultFile, name.path, pass.files.OutputFileName};
  roles.push_back(result);
  StopAtRefusal(run, roles);
  LeaveNamesToOutputs(roles);
  outputsOfPass.push_back(result);
}
