// The batch front end: each sample file a pass without the dialogue, its
// records analysed by the pass runner with the batch's hooks, and what an
// operator would have seen named on standard error instead.
#include "batch/batch_run.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "batch/progress.h"
#include "batch/stretch_size.h"
#include "drawing/picture_file.h"
#include "drawing/printed_pages.h"
#include "output/channel.h"
#include "output/printer_sink.h"
#include "output/result_file_sink.h"
#include "pass/file_roles.h"
#include "pass/parallel_pass.h"
#include "pass/pass_runner.h"
#include "pass/record_line.h"
#include "platform/cores.h"
#include "platform/ending_signals.h"
#include "platform/line_file.h"
#include "platform/output_files.h"
#include "platform/path_parts.h"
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
#include "samples/foreign_files.h"
#include "samples/lab_number_search.h"
#include "samples/record_reader.h"
#include "samples/suspicious_values.h"
#include "text/fixed_decimals.h"

namespace {
// How much of a sample file's start is looked at to tell a foreign file.
constexpr std::size_t ForeignFileLook = 4096;

// The batch's own state beside the run: the file in hand (also between its
// passes, for a stop that comes from below) and its progress display.
struct BatchState {
  const BatchOptions* options = nullptr;
  std::string file;  // the sample file in hand, as named on the command line
  Progress progress;
  bool resultStarted = false;  // the file in hand got its pass (and its result file, beside it)
  // A helper's stretch of the file after its first: no record of it is the
  // file's first record.
  bool laterStretch = false;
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
  const RecordInHand& record = run.record;
  SayLine(StateOf(run),
          RecordLine(record.sampleName, record.line, record.noLabNumber ? NoLabNumberName : record.labNumber, message));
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

// The warnings of an accepted record; how many lines were said. Inline: it
// runs for every record, and finds nothing in all but a few.
[[gnu::always_inline]] inline long WarnOfSuspiciousValues(Run& run, const SampleRecord& record,
                                                           const RecordAnalysis& analysis) {
  const SizeTable& table = analysis.table;
  const SuspiciousValues found = FindSuspiciousValues(record, table);
  long lines = 0;
  if (found.negativeClasses > 0) {
    std::string classes;
    for (int k = 0; k < found.negativeClasses; ++k) {
      const int i = found.negativeClass[k];
      classes += (k == 0 ? "" : ", ") + Number(table.PHI[i]) + " phi (" + Number(OriginalFrequency(analysis, i)) + " %)";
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
  run.counts.warnings += WarnOfSuspiciousValues(run, record, analysis);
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

// A record that cannot be taken, named; when it is the file's first record
// and the file's first line is not what a sample file holds (fields
// separated by semicolons or tabs, a header), one more line says so.
void StopAtRecord(Run& run, const PassContext&, const RecordStop& stop) {
  SayAboutRecord(run, stop.message);
  if (run.counts.read > 0 || stop.record != nullptr || StateOf(run).laterStretch) return;
  const std::string hint = ForeignFileHint(FirstLineOf(SampleFileFirstBytes(ForeignFileLook)));
  if (!hint.empty()) SayLine(StateOf(run), run.record.sampleName + ": " + hint);
}

void SayLinesSkipped(Run& run, const PassContext&, long firstLine, long lastLine) {
  SayLine(StateOf(run), run.record.sampleName + ":" + std::to_string(firstLine) + "-" + std::to_string(lastLine) +
                            ": skipped");
}

void NoteRecordDone(Run& run, const PassContext&, const RecordAnalysis&) {
  NoteProgress(StateOf(run).progress, run.counts.read);
}

constexpr PassHooks BatchHooks = {AcceptRecord, RejectRecord, StopAtRecord, SayLinesSkipped, NoteRecordDone};

// Under --jobs: a helper's state (its own, with no progress display), the
// lines its records wrote to standard error, and the progress after each
// stretch written.
void* HelperState(Run& run, bool laterStretch) {
  const BatchState& state = StateOf(run);
  BatchState* helper = new BatchState;
  helper->options = state.options;
  helper->file = state.file;
  helper->resultStarted = state.resultStarted;
  helper->laterStretch = laterStretch;
  return helper;
}

void DropHelperState(void* state) { delete static_cast<BatchState*>(state); }

void SayHelpersLine(Run& run, std::string_view bytes) {
  EraseProgress(StateOf(run).progress);
  WriteStandardError(bytes);
}

void NoteStretchDone(Run& run) { NoteProgressOfMany(StateOf(run).progress, run.counts.read); }

// The records of the open file from the first: on this thread alone with
// one job, else with as many helper threads.
bool RunRecordsOfFile(Run& run, const PassContext& pass, const std::string& firstField, const RecordStart& start) {
  const BatchOptions& options = *StateOf(run).options;
  if (options.jobs <= 1) return RunRecords(run, pass, firstField, start, BatchHooks);
  ParallelPass parallel;
  parallel.jobs = options.jobs;
  parallel.stretchBytes = StretchBytesOf(options);
  parallel.helperFrontEnd = HelperState;
  parallel.dropFrontEnd = DropHelperState;
  parallel.sayLine = SayHelpersLine;
  parallel.stretchDone = NoteStretchDone;
  return RunRecordsInParallel(run, pass, firstField, start, BatchHooks, parallel);
}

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

// The start of a sample file's diagrams' names: FILENAME-, so that they
// are FILENAME-ternary and FILENAME-gravel-sand-mud.
std::string DiagramStemOf(const std::string& file) {
  return SafeFileName(LastNameOfPath(file)) + "-";
}

// The first record of the open sample file: where --from finds its lab
// number, or the first record (one with no lab number told as such).
// "" or why there is none.
std::string FindFirstRecord(const BatchOptions& options, std::string& firstField, RecordStart& start) {
  if (!options.from.empty()) {
    const SearchResult search = SearchLabNumber(options.from, true);
    firstField = search.firstField;
    start.next = search.found ? NextRecord::Found : NextRecord::EndOfFile;
    start.place = search.place;
    return search.found ? "" : "lab number " + options.from + " not found";
  }
  start = ReadRecordStart(firstField);
  return start.next == NextRecord::Found ? "" : "no records";
}

// A sample file that cannot be read at all: named, and a line of the page.
void SayUnreadFile(Run& run, const PassContext& pass, const std::string& file, const std::string& problem) {
  SayLine(StateOf(run), "grainsize: " + file + ": " + problem);
  if (RunHasPage(run)) ReportUnreadFile(run.page, file, pass, problem);
}

// One sample file as one pass; false when it could not be read to its end
// or a record of it was skipped.
bool RunFile(Run& run, const PassContext& pass, const std::string& file, const std::string& resultName) {
  BatchState& state = StateOf(run);
  const BatchOptions& options = *state.options;
  state.file = file;
  state.resultStarted = false;
  run.counts = PassCounts{};
  if (const std::string error = SampleFileOpenPath(file); !error.empty()) {
    SayUnreadFile(run, pass, file, error);
    return false;
  }
  // A UTF-16 file would read as records of bytes with NULs between them.
  if (const std::string problem = Utf16Problem(SampleFileFirstBytes(ForeignFileLook)); !problem.empty()) {
    SampleFileClose();
    SayUnreadFile(run, pass, file, problem);
    return false;
  }
  std::string firstField;
  RecordStart start;
  if (const std::string problem = FindFirstRecord(options, firstField, start); !problem.empty()) {
    SampleFileClose();
    SayUnreadFile(run, pass, file, problem);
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
  StartPass(run, pass, file, DiagramStemOf(file));
  state.resultStarted = true;
  if (!run.statisticsPath.empty()) StatisticsFileForPass(run.statisticsPath);
  state.progress = StartProgress(file, !options.quiet);
  const bool whole = RunRecordsOfFile(run, pass, firstField, start) && run.counts.skipped == 0;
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
  const std::string name = LastNameOfPath(file);
  return file.substr(0, file.size() - name.size()) + MethodRowOf(method).filePrefix + name;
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
  if (const std::string problem = SharedOutputsProblem(shared); !problem.empty()) return problem;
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

std::string CountsText(const PassCounts& counts) {
  return std::to_string(counts.read) + " records read, " + std::to_string(counts.written) + " written, " +
         std::to_string(counts.rejected) + " rejected, " + std::to_string(counts.skipped) + " skipped, " +
         std::to_string(counts.warnings) + " warnings";
}

// "results in M_S.PG (31 lines)"; no count for a file of no lines (-1).
std::string WrittenLine(const std::string& what, const std::string& path, long lines) {
  return what + " in " + path + (lines < 0 ? "" : " (" + std::to_string(lines) + (lines == 1 ? " line)" : " lines)"));
}

// After the run: where its results went, once each (a result file for the
// whole run, the statistics file, the page, the pictures, the PDF jobs).
void SayWhatWasWritten(BatchState& state, const Run& run, const PassCounts& total, long passes) {
  const BatchOptions& options = *state.options;
  const std::string said = "grainsize batch: ";
  if (!options.output.empty() && options.output != "-")
    SayLine(state, said + WrittenLine("results", options.output, total.written + 1));
  if (!options.shared.statistics.empty())
    SayLine(state, said + WrittenLine("statistics", options.shared.statistics, total.written + 1));
  if (!options.shared.report.empty()) SayLine(state, said + WrittenLine("report page", options.shared.report, -1));
  if (!options.shared.plots.empty()) {
    // A picture of each record written and two diagrams of each pass.
    const long pictures = total.written + 2 * passes;
    SayLine(state, said + std::to_string(pictures) + (pictures == 1 ? " picture" : " pictures") + " in " +
                       options.shared.plots);
  }
  if (run.pdf.jobs > 0) {
    std::string jobs;
    for (int job = 1; job <= run.pdf.jobs; ++job) jobs += (job == 1 ? "" : ", ") + PdfJobPath(run.pdf.path, job);
    SayLine(state, said + "printed reports in " + jobs);
  }
}
}  // namespace

std::string SummaryLine(const std::string& file, const PassCounts& counts) { return file + ": " + CountsText(counts); }

std::string TotalLine(long files, const PassCounts& counts) {
  return "grainsize batch: " + std::to_string(files) + (files == 1 ? " file, " : " files, ") + CountsText(counts);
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
  run.tellsNoLabNumber = true;
  run.goesOnPastBadRecords = !options.stopAtFirstError;
  if (const std::string problem = StartRun(options, run); !problem.empty()) {
    WriteStandardError("grainsize batch: " + problem + "\n");
    ReleaseHeldFiles();
    return 2;
  }
  TheResultFile().holdWholeLines = true;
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
  if (!shared.report.empty()) ReportStart(run.page, shared.report, "batch form", shared.reportDetails);
  LineFileHoldWholeLines(true);
  int status = 0;
  PassCounts total;
  long passes = 0;
  for (std::size_t k = 0; k < options.sampleFiles.size(); ++k) {
    StopIfASignalCame();
    const std::string& file = options.sampleFiles[k];
    const bool whole = RunFile(run, pass, file, resultNames[k]);
    if (!whole) status = 1;
    SayLine(state, SummaryLine(file, run.counts));
    if (!options.quiet && options.output.empty() && state.resultStarted)
      SayLine(state, file + ": " + WrittenLine("results", resultNames[k], run.counts.written + 1));
    total.read += run.counts.read;
    total.written += run.counts.written;
    total.rejected += run.counts.rejected;
    total.skipped += run.counts.skipped;
    total.warnings += run.counts.warnings;
    passes += state.resultStarted ? 1 : 0;
  }
  state.file.clear();
  StopIfASignalCame();
  if (!options.output.empty()) EndResultFile();
  EndRunFiles(run, "");
  SetRunToEnd({});
  if (LineFileIsOpen()) LineFileClose();
  LeavePictureNamesTo({});
  ReleaseHeldFiles();
  SayLine(state, TotalLine(static_cast<long>(options.sampleFiles.size()), total));
  if (!options.quiet) SayWhatWasWritten(state, run, total, passes);
  // A signal that came while the run ended its files: all was done, and the
  // status says the run was asked to stop.
  if (const int signal = EndingSignal()) {
    WriteStandardError(std::string("grainsize: stopped by ") + SignalName(signal) + "\n");
    return 128 + signal;
  }
  return status;
}

int BatchMain(int argc, const char* const argv[]) {
  BatchOptions options = ParseBatchOptions(argc, argv);
  if (options.help) {
    std::fputs(BatchUsageText, stdout);
    return 0;
  }
  if (!options.error.empty()) {
    std::fprintf(stderr, "grainsize batch: %s\nTry 'grainsize batch --help'.\n", options.error.c_str());
    return 2;
  }
  if (options.jobs == 0) options.jobs = CoresAvailable();
  return RunBatch(options);
}
