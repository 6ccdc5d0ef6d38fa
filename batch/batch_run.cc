// The batch front end: each sample file a pass without the dialogue, its
// records analysed by the pass runner with the batch's hooks, and what an
// operator would have seen named on standard error instead.
#include "batch/batch_run.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "batch/progress.h"
#include "drawing/picture_file.h"
#include "drawing/printed_pages.h"
#include "output/channel.h"
#include "output/printer_sink.h"
#include "output/result_file_sink.h"
#include "pass/file_roles.h"
#include "pass/pass_runner.h"
#include "pass/record_line.h"
#include "platform/ending_signals.h"
#include "platform/line_file.h"
#include "platform/output_files.h"
#include "platform/printer.h"
#include "platform/program_stop.h"
#include "platform/report_file.h"
#include "platform/result_file.h"
#include "platform/sample_file.h"
#include "platform/standard_error.h"
#include "reports/classification_report.h"
#include "reports/extrapolation_report.h"
#include "reports/size_table_report.h"
#include "reports/statistics_report.h"
#include "results/result_line.h"
#include "results/statistics_file.h"
#include "samples/lab_number_search.h"
#include "samples/suspicious_values.h"
#include "text/fixed_decimals.h"

namespace {
// The batch's own state beside the run: the file in hand (also between its
// passes, for a stop that comes from below) and its progress display.
struct BatchState {
  const BatchOptions* options = nullptr;
  std::string file;  // the sample file in hand, as named on the command line
  Progress progress;
};

BatchState& StateOf(Run& run) { return *static_cast<BatchState*>(run.frontEnd); }

// A line of standard error, with the progress line out of its way.
void SayLine(BatchState& state, const std::string& line) {
  EraseProgress(state.progress);
  WriteStandardError(line + "\n");
}

// "FILE:LINE: LABNUMBER: message" for the record in hand (no lab number
// between records).
void SayAboutRecord(Run& run, std::string_view message) {
  SayLine(StateOf(run), RecordLine(run.record.sampleName, run.record.line, run.record.labNumber, message));
}

// A stop from below (a failed write, a failed read): its message named with
// the output file it came from, or else with the sample file in hand; the
// progress line erased first.
std::string BatchStopLine(Run& run, std::string_view message) {
  BatchState& state = StateOf(run);
  EraseProgress(state.progress);
  const StopPlace& place = PlaceOfStop();
  const std::string& file = place.given ? place.name : state.file;
  return "grainsize: " + (file.empty() ? "" : file + ": ") + std::string(message);
}

std::string Number(double value) { return GeneralText(value, 6); }

// The warnings of an accepted record; how many lines were said.
long WarnOfSuspiciousValues(Run& run, const SampleRecord& record, const SizeTable& table) {
  const SuspiciousValues found = FindSuspiciousValues(record, table);
  long lines = 0;
  if (found.negativeClasses > 0) {
    std::string classes;
    for (int k = 0; k < found.negativeClasses; ++k) {
      const int i = found.negativeClass[k];
      classes += (k == 0 ? "" : ", ") + Number(table.PHI[i]) + " phi (" + Number(table.FREQ[i]) + " %)";
    }
    SayAboutRecord(run, "warning: a negative class frequency: " + classes);
    ++lines;
  }
  if (found.cumulativeAboveHundred) {
    SayAboutRecord(run, "warning: a cumulative percent rises to " + Number(found.largestCumulative) + ", above 100");
    ++lines;
  }
  return lines;
}

// The hooks: an accepted record's warnings and printer part; a rejected
// one named (and printed); a record that stops the file named.
void AcceptRecord(Run& run, const PassContext& pass, const SampleRecord& record, const RecordAnalysis& analysis) {
  run.counts.warnings += WarnOfSuspiciousValues(run, record, analysis.table);
  // The statistics file leaves a percentile it cannot measure empty: said once.
  if (!run.statisticsPath.empty()) {
    if (const std::string unmeasured = UnmeasuredPercentilesWarning(analysis.graphic); !unmeasured.empty()) {
      SayAboutRecord(run, unmeasured);
      ++run.counts.warnings;
    }
  }
  if (!pass.PrintedOutput) return;
  ExtrapolationPrinterReport(record, analysis.table, pass.method);
  ClassificationPrinterReport(record, analysis.percentages, analysis.verbalEquivalent);
  StatisticsPrinterReport(analysis.statistics);
}

void RejectRecord(Run& run, const PassContext& pass, const RecordAnalysis& analysis) {
  SayAboutRecord(run, SizeTableCheckMessage(analysis.check));
  if (pass.PrintedOutput) SizeTablePrinterReport(analysis.check);
}

void StopAtRecord(Run& run, const PassContext&, const RecordStop& stop) { SayAboutRecord(run, stop.message); }

void NoteRecordDone(Run& run, const PassContext&, const RecordAnalysis&) {
  NoteProgress(StateOf(run).progress, run.counts.read);
}

constexpr PassHooks BatchHooks = {AcceptRecord, RejectRecord, StopAtRecord, NoteRecordDone};

// The result file made and its header written: "" or why it cannot be made.
std::string StartResultFile(const std::string& name) {
  if (name == "-") {
    ResultFileUseStandardOutput();
  } else if (const std::string problem = ResultFileOpenPath(name); !problem.empty()) {
    return problem;
  }
  ResetChannelColumn(OutputChannel::ResultFile);
  WriteResultHeader();
  return "";
}

void EndResultFile() {
  ResultFileSendWholeLines();
  ResultFileClose();
}

// The ternary diagram's name for a sample file: FILENAME-ternary.
std::string TernaryNameOf(const std::string& file) {
  const std::size_t slash = file.rfind('/');
  return SafeFileName(slash == std::string::npos ? file : file.substr(slash + 1)) + "-ternary";
}

// One sample file as one pass; false when it could not be read to its end.
bool RunFile(Run& run, const PassContext& pass, const std::string& file, const std::string& resultName) {
  BatchState& state = StateOf(run);
  const BatchOptions& options = *state.options;
  state.file = file;
  run.counts = PassCounts{};
  const std::string error = SampleFileOpenPath(file);
  if (!error.empty()) {
    SayLine(state, "grainsize: " + file + ": " + error);
    if (RunHasPage(run)) ReportUnreadFile(run.page, file, pass, error);
    return false;
  }
  const SearchResult search = SearchLabNumber(options.from, true);
  if (!search.found) {
    SampleFileClose();
    const std::string problem = !options.from.empty() ? "lab number " + options.from + " not found" : "no records";
    SayLine(state, "grainsize: " + file + ": " + problem);
    if (RunHasPage(run)) ReportUnreadFile(run.page, file, pass, problem);
    return false;
  }
  // A result file beside the sample file that cannot be made costs this
  // file only, named by the result file.
  if (options.output.empty()) {
    if (const std::string problem = StartResultFile(resultName); !problem.empty()) {
      SampleFileClose();
      SayLine(state, "grainsize: " + resultName + ": " + problem);
      if (RunHasPage(run)) ReportUnreadFile(run.page, file, pass, resultName + ": " + problem);
      return false;
    }
  }
  StartPass(run, pass, file, TernaryNameOf(file));
  if (!run.statisticsPath.empty()) StatisticsFileForPass(run.statisticsPath);
  state.progress = StartProgress(file, !options.quiet);
  const bool whole = RunRecords(run, pass, search.firstField, search.line, BatchHooks);
  EraseProgress(state.progress);
  if (options.output.empty()) EndResultFile();
  EndPass(run);
  // One print job a file, as one a pass.
  if (pass.PrintedOutput) EndPrintJob();
  SampleFileClose();
  return whole;
}

// The result file of a sample file when each has its own: beside it, the
// method's prefix before its name.
std::string ResultNameBeside(const std::string& file, ExtrapolationMethod method) {
  const std::size_t slash = file.rfind('/');
  const std::string directory = slash == std::string::npos ? "" : file.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  return directory + MethodRowOf(method).filePrefix + name;
}

PassContext PassOf(const BatchOptions& options) {
  PassContext pass;
  pass.method = options.shared.method;
  pass.smallest = DeriveSmallestMeasurableClass(options.diameter);
  pass.PrintedOutput = options.printed;
  pass.PauseEachRecord = false;
  pass.WriteResults = true;
  return pass;
}

// The print jobs' files a run can make: one a sample file.
std::vector<std::string> PdfJobsOfRun(const BatchOptions& options) {
  std::vector<std::string> jobs;
  if (!options.printed || !IsPdfDestination(options.shared.printer)) return jobs;
  for (std::size_t job = 1; job <= options.sampleFiles.size(); ++job)
    jobs.push_back(PdfJobPath(options.shared.printer, static_cast<int>(job)));
  return jobs;
}

// The printer's file when the printer is a file appended to, else "".
std::string PrinterFileOfRun(const BatchOptions& options) {
  const std::string& printer = options.shared.printer;
  if (!options.printed || printer.empty() || printer[0] == '|' || IsPdfDestination(printer)) return "";
  return printer;
}

// Every file the run touches, as roles: the sample files, the result files
// (one for the run, or one beside each sample file), the statistics file,
// the page, and the printer's file or every PDF job the run can make.
std::vector<FileOfRun> FilesOfRun(const BatchOptions& options, const std::vector<std::string>& resultNames) {
  std::vector<FileOfRun> roles;
  for (const std::string& file : options.sampleFiles) roles.push_back({FileRole::SampleFile, file, file});
  for (const std::string& result : resultNames) {
    if (result != "-") roles.push_back({FileRole::ResultFile, result, result});
  }
  const SharedOptions& shared = options.shared;
  if (!shared.statistics.empty()) roles.push_back({FileRole::StatisticsFile, shared.statistics, shared.statistics});
  if (!shared.report.empty()) roles.push_back({FileRole::ReportPage, shared.report, shared.report});
  for (const std::string& job : PdfJobsOfRun(options)) roles.push_back({FileRole::PrintJob, job, job});
  if (const std::string printer = PrinterFileOfRun(options); !printer.empty())
    roles.push_back({FileRole::PrinterFile, printer, printer});
  return roles;
}

// The outputs named on the command line, each with what names it in a
// message: checked for their places, then held, before anything changes.
struct NamedOutput {
  std::string label;  // "--statistics S", "Printer P.PDF"
  std::string path;
};

std::vector<NamedOutput> OutputsOfRun(const BatchOptions& options) {
  std::vector<NamedOutput> outputs;
  if (!options.output.empty() && options.output != "-")
    outputs.push_back({"--output " + options.output, options.output});
  const SharedOptions& shared = options.shared;
  if (!shared.statistics.empty()) outputs.push_back({"--statistics " + shared.statistics, shared.statistics});
  for (const std::string& job : PdfJobsOfRun(options)) outputs.push_back({"Printer " + job, job});
  if (const std::string printer = PrinterFileOfRun(options); !printer.empty())
    outputs.push_back({"Printer " + printer, printer});
  return outputs;
}

// The command line applied to the run, before any file changes: the page's
// and the pictures' places checked, every output's folder checked and every
// existing output locked, the printer checked (a printer's file made and
// held), the outputs given to the run. "" or the error.
std::string StartRun(const BatchOptions& options, Run& run) {
  const SharedOptions& shared = options.shared;
  if (!shared.report.empty()) {
    if (const std::string problem = ReportPathProblem(shared.report); !problem.empty())
      return "--report " + shared.report + ": " + problem;
  }
  if (!shared.plots.empty()) {
    if (const std::string problem = PictureDirectoryProblem(shared.plots); !problem.empty())
      return "--plots " + shared.plots + ": " + problem;
  }
  const std::vector<NamedOutput> outputs = OutputsOfRun(options);
  for (const NamedOutput& output : outputs) {
    if (const std::string problem = OutputPlaceProblem(output.path); !problem.empty())
      return output.label + ": " + problem;
  }
  for (const NamedOutput& output : outputs) {
    if (const std::string problem = HoldExistingOutput(output.path); !problem.empty())
      return output.label + ": " + problem;
  }
  if (!shared.report.empty()) {
    if (const std::string problem = ReportPageHold(shared.report); !problem.empty())
      return "--report " + shared.report + ": " + problem;
  }
  if (options.printed && IsPdfDestination(shared.printer)) {
    PrintJobsToPdf(run.pdf, shared.printer);
  } else if (options.printed) {
    PrinterSetDestination(shared.printer);
    if (const std::string problem = PrinterProblem(); !problem.empty()) return problem;
  }
  run.statisticsPath = shared.statistics;
  run.pictures = {shared.plots, shared.plotFormat};
  return "";
}

// The names the pictures leave to the run's other outputs.
std::vector<std::string> PathsOfOutputs(const std::vector<FileOfRun>& files) {
  std::vector<std::string> paths;
  for (const FileOfRun& file : files) {
    if (file.role != FileRole::SampleFile) paths.push_back(file.path);
  }
  return paths;
}
}  // namespace

std::string SummaryLine(const std::string& file, const PassCounts& counts) {
  return file + ": " + std::to_string(counts.read) + " records read, " + std::to_string(counts.written) +
         " written, " + std::to_string(counts.rejected) + " rejected, " + std::to_string(counts.warnings) +
         " warnings";
}

int RunBatch(const BatchOptions& options) {
  const SharedOptions& shared = options.shared;
  std::vector<std::string> resultNames;
  for (const std::string& file : options.sampleFiles) {
    resultNames.push_back(!options.output.empty() ? options.output : ResultNameBeside(file, shared.method));
  }
  const std::vector<FileOfRun> files = FilesOfRun(options, resultNames);
  if (const RoleRefusal refusal = CheckFileRoles(files); refusal.refused) {
    WriteStandardError("grainsize batch: " + refusal.message + "\n");
    return 2;
  }
  Run run;
  BatchState state;
  state.options = &options;
  run.frontEnd = &state;
  run.stopLine = BatchStopLine;
  if (const std::string problem = StartRun(options, run); !problem.empty()) {
    WriteStandardError("grainsize batch: " + problem + "\n");
    ReleaseHeldFiles();
    return 2;
  }
  TheResultFile.holdWholeLines = true;
  ResultFileGuardWritesFromSignals();
  if (!options.output.empty()) {
    if (const std::string problem = StartResultFile(options.output); !problem.empty()) {
      WriteStandardError("grainsize batch: --output " + options.output + ": " + problem + "\n");
      ReleaseHeldFiles();
      return 2;
    }
  }
  LeavePictureNamesTo(PathsOfOutputs(files));
  // A stop shows its message on standard error through the run's stop line.
  SetHeldOutput({nullptr, EndPrintJob, nullptr, ResultFileSendWholeLines, true});
  HandRunToTheStop(run);
  CatchEndingSignals();
  if (!options.diameterIsNormal) {
    WriteStandardError("grainsize batch: warning: a smallest diameter of " + Number(options.diameter) +
                       " microns is outside the usual 0.5 to 0.8 (" + Number(MicronsToPhi(options.diameter)) +
                       " phi)\n");
  }
  const PassContext pass = PassOf(options);
  if (!shared.report.empty()) ReportStart(run.page, shared.report, "batch form");
  int status = 0;
  for (std::size_t k = 0; k < options.sampleFiles.size(); ++k) {
    StopIfASignalCame();
    const std::string& file = options.sampleFiles[k];
    const bool whole = RunFile(run, pass, file, resultNames[k]);
    if (!whole) status = 1;
    SayLine(state, SummaryLine(file, run.counts));
  }
  state.file.clear();
  StopIfASignalCame();
  if (!options.output.empty()) EndResultFile();
  EndRunFiles(run, "");
  SetRunToEnd({});
  if (LineFileIsOpen()) LineFileClose();
  LeavePictureNamesTo({});
  ReleaseHeldFiles();
  // A signal that came while the run ended its files: all was done, and the
  // status says the run was asked to stop.
  if (const int signal = EndingSignal()) {
    WriteStandardError(std::string("grainsize: stopped by ") + SignalName(signal) + "\n");
    return 128 + signal;
  }
  return status;
}

int BatchMain(int argc, const char* const argv[]) {
  const BatchOptions options = ParseBatchOptions(argc, argv);
  if (options.help) {
    std::fputs(BatchUsageText, stdout);
    return 0;
  }
  if (!options.error.empty()) {
    std::fprintf(stderr, "grainsize batch: %s\nTry 'grainsize batch --help'.\n", options.error.c_str());
    return 2;
  }
  return RunBatch(options);
}
