// One file, one role: the pass's files compared by device and inode
// (platform/file_identity.h) before any of them is created or cut.
#include "app/file_roles.h"

#include "drawing/printed_pages.h"
#include "platform/dos_names.h"
#include "platform/file_identity.h"
#include "platform/printer.h"
#include "platform/program_stop.h"
#include "platform/sample_file.h"
#include "results/statistics_file.h"

namespace {
// The printer's file when this pass prints to one, else "".
std::string PrinterFileOfPass(const PassContext& pass) { return pass.PrintedOutput ? PrinterFile() : ""; }
}  // namespace

std::string ResultOverPrinterFileText(const std::string& resultName, const std::string& printerFile) {
  return "Output file " + resultName + " would overwrite the printer's file " + printerFile;
}

std::string StatisticsOverPrinterFileText(const std::string& statisticsName, const std::string& printerFile) {
  return "Statistics file " + statisticsName + " would overwrite the printer's file " + printerFile;
}

// Jobs typeset as PDF files do not go to the platform's printer.
void CheckThePrinter(const PassContext& pass) {
  if (pass.PrintedOutput && !PrintJobsGoToPdf()) PrinterCheck();
}

void CheckThePrinterAndTheStatisticsFile(const PassContext& pass) {
  // Checked again now that the sample file is open, which it must not be.
  CheckThePrinter(pass);
  const std::string printerFile = PrinterFileOfPass(pass);
  const std::string& statistics = pass.files.StatisticsFileName;
  if (!printerFile.empty() && !statistics.empty() && NamesTheSameFile(statistics, printerFile)) {
    StopProgram(StatisticsOverPrinterFileText(statistics, printerFile));
  }
  // The page replaces its file at the end of each pass: that file must be
  // none of the pass's others.
  const std::string& report = pass.files.ReportFileName;
  if (report.empty()) return;
  if (SampleFileIsAt(report)) StopProgram(ReportOverSampleFileText);
  if (!statistics.empty() && NamesTheSameFile(report, statistics)) StopProgram(ReportOverStatisticsFileText);
  if (!printerFile.empty() && NamesTheSameFile(report, printerFile)) StopProgram(ReportOverPrinterFileText);
}

void CheckTheResultFile(const PassContext& pass) {
  const PassFiles& files = pass.files;
  const ResolvedName name = ResolveDosName(files.OutputFileName, false);
  if (!name.ok) return;  // the creation stops with the reason
  // Replacing the statistics file would destroy the lines of the passes before.
  if (!files.StatisticsFileName.empty() && StatisticsFileIsAt(name.path)) StopProgram(ResultOverStatisticsFileText);
  // Cut to its header, the printer's file would lose what it held; printed
  // to, the result file would hold the reports among its lines.
  const std::string printerFile = PrinterFileOfPass(pass);
  if (!printerFile.empty() && NamesTheSameFile(name.path, printerFile)) {
    StopProgram(ResultOverPrinterFileText(files.OutputFileName, printerFile));
  }
  if (!files.ReportFileName.empty() && NamesTheSameFile(name.path, files.ReportFileName)) {
    StopProgram(ResultOverReportFileText);
  }
}
