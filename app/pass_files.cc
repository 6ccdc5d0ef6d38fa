// The dialogue's files as roles: gathered from the pass and the run, and
// held against each other by the roles' check.
#include "app/pass_files.h"

#include <vector>

#include "pass/file_roles.h"
#include "platform/dos_names.h"
#include "platform/printer.h"
#include "platform/program_stop.h"

namespace {
// The pass's files but the result file: the sample file (open by now), the
// printer's file or this pass's PDF job, the statistics file, the page.
std::vector<FileOfRun> FilesOfPass(const Run& run, const PassContext& pass) {
  const PassFiles& files = pass.files;
  std::vector<FileOfRun> roles;
  const std::string sampleName = files.DataDrive + files.DataPath + files.DataFileName;
  const ResolvedName sample = ResolveDosName(sampleName, true);
  if (sample.ok) roles.push_back({FileRole::SampleFile, sample.path, sampleName});
  if (pass.PrintedOutput) {
    if (!run.pdf.path.empty()) {
      const std::string job = PdfJobPath(run.pdf.path, run.pdf.jobs + 1);
      roles.push_back({FileRole::PrintJob, job, job});
    } else if (const std::string printer = PrinterFile(); !printer.empty()) {
      roles.push_back({FileRole::PrinterFile, printer, printer});
    }
  }
  if (!run.statisticsPath.empty()) roles.push_back({FileRole::StatisticsFile, run.statisticsPath, run.statisticsPath});
  if (!run.page.path.empty()) roles.push_back({FileRole::ReportPage, run.page.path, run.page.path});
  return roles;
}

void StopAtRefusal(Run& run, const std::vector<FileOfRun>& roles) {
  const RoleRefusal refusal = CheckFileRoles(roles);
  if (!refusal.refused) return;
  if (refusal.acting == FileRole::ReportPage || refusal.other == FileRole::ReportPage) run.pageRefused = true;
  StopProgram(refusal.message);
}
}  // namespace

void CheckThePrinter(const Run& run, const PassContext& pass) {
  if (pass.PrintedOutput && run.pdf.path.empty()) PrinterCheck();
}

void CheckThePassFiles(Run& run, const PassContext& pass) { StopAtRefusal(run, FilesOfPass(run, pass)); }

void CheckTheResultFile(Run& run, const PassContext& pass) {
  const ResolvedName name = ResolveDosName(pass.files.OutputFileName, false);
  if (!name.ok) return;  // the creation stops with the reason
  std::vector<FileOfRun> roles = FilesOfPass(run, pass);
  roles.push_back({FileRole::ResultFile, name.path, pass.files.OutputFileName});
  StopAtRefusal(run, roles);
}
