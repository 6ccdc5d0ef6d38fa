// The batch front end: each sample file a pass without the dialogue, its
// records analysed by the same stages and written by the same result line,
// and what an operator would have seen named on standard error instead.
#include "batch/batch_run.h"

#include <unistd.h>

#include <cstdio>
#include <string_view>
#include <vector>

#include "analysis/record_analysis.h"
#include "batch/progress.h"
#include "batch/record_line.h"
#include "drawing/picture_file.h"
#include "drawing/printed_pages.h"
#include "reports/classification_report.h"
#include "reports/statistics_report.h"
#include "reports/extrapolation_report.h"
#include "output/channel.h"
#include "output/printer_sink.h"
#include "output/result_file_sink.h"
#include "pictures/pass_pictures.h"
#include "platform/file_identity.h"
#include "platform/line_file.h"
#include "platform/printer.h"
#include "platform/program_stop.h"
#include "platform/result_file.h"
#include "platform/sample_file.h"
#include "platform/report_file.h"
#include "platform/standard_error.h"
#include "report/report_page.h"
#include "results/result_line.h"
#include "results/statistics_file.h"
#include "samples/lab_number_search.h"
#include "samples/record_reader.h"
#include "reports/size_table_report.h"
#include "samples/suspicious_values.h"
#include "text/fixed_decimals.h"

namespace {
// Where the run stands, for the lines on standard error and for a stop that
// comes from below (a failed write, a failed read).
struct RunPlace {
  std::string file;
  long line = 0;
  Progress progress;
};
RunPlace place;

// A line of standard error, with the progress line out of its way.
void SayLine(const std::string& line) {
  EraseProgress(place.progress);
  WriteStandardError(line + "\n");
}

// "FILE:LINE: LABNUMBER: message" for the record in hand.
void SayAboutRecord(const std::string& labNumber, std::string_view message) {
  SayLine(RecordLine(place.file, place.line, labNumber, message));
}

// A stop from below: its message named with the file it came in.
void ShowStopMessage(std::string_view message) {
  const std::string where = place.file.empty() ? "" : place.file + ": ";
  SayLine("grainsize: " + where + std::string(message));
}

std::string Number(double value) { return GeneralText(value, 6); }

// The warnings of an accepted record; how many lines were said.
long WarnOfSuspiciousValues(const SampleRecord& record, const SizeTable& table) {
  const SuspiciousValues found = FindSuspiciousValues(record, table);
  long lines = 0;
  if (found.negativeClasses > 0) {
    std::string classes;
    for (int k = 0; k < found.negativeClasses; ++k) {
      const int i = found.negativeClass[k];
      classes += (k == 0 ? "" : ", ") + Number(table.PHI[i]) + " phi (" + Number(table.FREQ[i]) + " %)";
    }
    SayAboutRecord(record.field[1], "warning: a negative class frequency: " + classes);
    ++lines;
  }
  if (found.cumulativeAboveHundred) {
    SayAboutRecord(record.field[1],
                   "warning: a cumulative percent rises to " + Number(found.largestCumulative) + ", above 100");
    ++lines;
  }
  return lines;
}

// The printer's part of an accepted record's reports, as the pass prints it.
void PrintAcceptedRecord(const SampleRecord& record, const RecordAnalysis& analysis, const PassContext& pass) {
  ExtrapolationPrinterReport(record, analysis.table, pass.ExType);
  ClassificationPrinterReport(record, analysis.percentages, analysis.verbalEquivalent);
  StatisticsPrinterReport(analysis.statistics);
}

void StartResultFile(const std::string& name) {
  if (name == "-") {
    ResultFileUseStandardOutput();
  } else {
    ResultFileCreate(name);
  }
  ResetChannelColumn(OutputChannel::ResultFile);
  WriteResultHeader();
}

void EndResultFile() {
  ResultFileSendWholeLines();
  ResultFileClose();
}

// The records of the open sample file from `firstField` on; false when the
// file's run stopped at a record that cannot be analysed.
bool RunRecords(const PassContext& pass, std::string firstField, FileCounts& counts) {
  RecordRoom room;
  for (;;) {
    const std::string labNumber = firstField;
    if (ReportWanted) ReportRecordStart(labNumber, place.line);
    const RecordRead read = ReadRecord(firstField, room.record);
    if (read != RecordRead::Whole) {
      const char* message = read == RecordRead::PastEnd ? PastEndText : MisplacedEndMarkerText;
      SayAboutRecord(labNumber, message);
      if (ReportWanted) ReportStoppedRecord(message);
      return false;
    }
    ++counts.read;
    AnalyseRecordInto(room.record, pass, room.analysis);
    const RecordAnalysis& analysis = room.analysis;
    if (analysis.end == AnalysisEnd::Rejected) {
      SayAboutRecord(labNumber, SizeTableCheckMessage(analysis.check));
      ++counts.rejected;
      if (ReportWanted) ReportRejectedRecord(SizeTableCheckMessage(analysis.check));
      if (pass.PrintedOutput) SizeTablePrinterReport(analysis.check);
    } else if (analysis.end == AnalysisEnd::ExtensionFailed) {
      SayAboutRecord(labNumber, ExtensionCheckMessage(analysis.extension));
      if (ReportWanted) ReportStoppedRecord(ExtensionCheckMessage(analysis.extension));
      return false;
    } else {
      counts.warnings += WarnOfSuspiciousValues(room.record, analysis.table);
      if (pass.PrintedOutput) PrintAcceptedRecord(room.record, analysis, pass);
      if (!WriteResultLine(room.record, analysis, pass.ExType)) {
        SayAboutRecord(labNumber, ResultNotFiniteText);
        if (ReportWanted) ReportStoppedRecord(ResultNotFiniteText);
        return false;
      }
      if (!pass.files.StatisticsFileName.empty()) WriteStatisticsLine(room.record, analysis, pass.ExType);
      if (PicturesWanted) RecordPictures(room.record, analysis, pass);
      if (ReportWanted) ReportAcceptedRecord(room.record, analysis, pass, true);
      ++counts.written;
    }
    NoteProgress(place.progress, counts.read);
    const NextRecord next = ReadNextFirstField(firstField, &place.line);
    if (next == NextRecord::EndOfFile) return true;
    if (next == NextRecord::PastEnd) {
      SayLine(RecordLine(place.file, place.line, "", PastEndText));
      if (ReportWanted) {
        ReportRecordStart("", place.line);
        ReportStoppedRecord(PastEndText);
      }
      return false;
    }
  }
}

// The ternary diagram's name for a sample file: FILENAME-ternary.
std::string TernaryNameOf(const std::string& file) {
  const std::size_t slash = file.rfind('/');
  return SafeFileName(slash == std::string::npos ? file : file.substr(slash + 1)) + "-ternary";
}

// One sample file as one pass; false when it could not be read to its end.
bool RunFile(const PassContext& pass, const BatchOptions& options, const std::string& file,
             const std::string& resultName, FileCounts& counts) {
  place.file = file;
  place.line = 0;
  const std::string error = SampleFileOpenPath(file);
  if (!error.empty()) {
    SayLine("grainsize: " + file + ": " + error);
    if (ReportWanted) ReportUnreadFile(file, pass, error);
    return false;
  }
  const SearchResult search = SearchLabNumber(options.from, true);
  if (!search.found) {
    SampleFileClose();
    const std::string problem = !options.from.empty() ? "lab number " + options.from + " not found" : "no records";
    SayLine("grainsize: " + file + ": " + problem);
    if (ReportWanted) ReportUnreadFile(file, pass, problem);
    return false;
  }
  place.line = search.line;
  if (ReportWanted) ReportSectionStart(file, pass);
  if (!pass.files.StatisticsFileName.empty()) StatisticsFileForPass(pass.files.StatisticsFileName);
  place.progress = StartProgress(file, !options.quiet);
  if (options.output.empty()) StartResultFile(resultName);
  const bool whole = RunRecords(pass, search.firstField, counts);
  if (ReportWanted) ReportSectionEnd();
  EraseProgress(place.progress);
  if (options.output.empty()) EndResultFile();
  if (PicturesWanted) PassPicturesEnd(TernaryNameOf(file), file);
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

// A name of this system as the result file takes it: a relative one from
// the working directory (the result file reads names as a drive's otherwise).
std::string PathOfThisSystem(const std::string& name) {
  if (name.empty() || name == "-" || name.front() == '/') return name;
  char directory[4096];
  if (getcwd(directory, sizeof directory) == nullptr) return name;
  return std::string(directory) + "/" + name;
}

PassContext PassOf(const BatchOptions& options) {
  PassContext pass;
  pass.ExType = options.method;
  pass.smallest = DeriveSmallestMeasurableClass(options.diameter);
  pass.PrintedOutput = options.printed;
  pass.PauseEachRecord = false;
  pass.WriteResults = true;
  pass.files.StatisticsFileName = PathOfThisSystem(options.statistics);
  return pass;
}
// Before anything is written: no file written may be a sample file of the
// run, nor the statistics file a result file, nor the printer's file any of
// them. The refusal's message, or "".
std::string FileInTwoRoles(const BatchOptions& options, const std::vector<std::string>& resultNames) {
  const std::string& statistics = options.statistics;
  for (const std::string& file : options.sampleFiles) {
    for (const std::string& result : resultNames) {
      if (result != "-" && NamesTheSameFile(result, file))
        return "the result file " + result + " would overwrite the sample file " + file;
    }
    if (!statistics.empty() && NamesTheSameFile(statistics, file))
      return "the statistics file " + statistics + " would overwrite the sample file " + file;
  }
  for (const std::string& result : resultNames) {
    if (!statistics.empty() && result != "-" && (result == statistics || NamesTheSameFile(result, statistics)))
      return "the result file " + result + " would overwrite the statistics file " + statistics;
  }
  // The printer's file is appended to, so it may be none of them either.
  const bool printerIsAFile = options.printed && !options.printer.empty() && options.printer[0] != '|';
  if (!printerIsAFile) return "";
  const std::string& printer = options.printer;
  for (const std::string& file : options.sampleFiles) {
    if (NamesTheSameFile(printer, file)) return "the printer file " + printer + " would append to the sample file " + file;
  }
  for (const std::string& result : resultNames) {
    if (result != "-" && NamesTheSameFile(result, printer))
      return "the result file " + result + " would overwrite the printer file " + printer;
  }
  if (!statistics.empty() && NamesTheSameFile(statistics, printer))
    return "the statistics file " + statistics + " would overwrite the printer file " + printer;
  return "";
}

// The report page replaces its file, so it may be no other file of the run.
std::string ReportInTwoRoles(const BatchOptions& options, const std::vector<std::string>& resultNames) {
  const std::string& report = options.report;
  if (report.empty()) return "";
  const auto same = [&](const std::string& other) { return report == other || NamesTheSameFile(report, other); };
  for (const std::string& file : options.sampleFiles) {
    if (same(file)) return "the report " + report + " would overwrite the sample file " + file;
  }
  for (const std::string& result : resultNames) {
    if (result != "-" && same(result)) return "the report " + report + " would overwrite the result file " + result;
  }
  if (!options.statistics.empty() && same(options.statistics))
    return "the report " + report + " would overwrite the statistics file " + options.statistics;
  const bool printerIsAFile = options.printed && !options.printer.empty() && options.printer[0] != '|';
  if (printerIsAFile && same(options.printer))
    return "the report " + report + " would overwrite the printer file " + options.printer;
  return "";
}
}  // namespace

std::string SummaryLine(const std::string& file, const FileCounts& counts) {
  return file + ": " + std::to_string(counts.read) + " records read, " + std::to_string(counts.written) +
         " written, " + std::to_string(counts.rejected) + " rejected, " + std::to_string(counts.warnings) +
         " warnings";
}

int RunBatch(const BatchOptions& options) {
  std::vector<std::string> resultNames;
  for (const std::string& file : options.sampleFiles) {
    resultNames.push_back(!options.output.empty() ? options.output : ResultNameBeside(file, options.method));
  }
  std::string refusal = FileInTwoRoles(options, resultNames);
  if (refusal.empty()) refusal = ReportInTwoRoles(options, resultNames);
  if (!refusal.empty()) {
    WriteStandardError("grainsize batch: " + refusal + "\n");
    return 2;
  }
  if (!options.report.empty()) {
    if (const std::string problem = ReportPathProblem(options.report); !problem.empty()) {
      WriteStandardError("grainsize batch: --report " + options.report + ": " + problem + "\n");
      return 2;
    }
  }
  if (!options.plots.empty()) {
    const std::string problem = PictureDirectoryProblem(options.plots);
    if (!problem.empty()) {
      WriteStandardError("grainsize batch: --plots " + options.plots + ": " + problem + "\n");
      return 2;
    }
    PicturesStart(options.plots, options.plotFormat);
  }
  SetHeldOutput({ShowStopMessage, EndPrintJob, nullptr, ResultFileSendWholeLines, true});
  if (!options.diameterIsNormal) {
    WriteStandardError("grainsize batch: warning: a smallest diameter of " + Number(options.diameter) +
                       " microns is outside the usual 0.5 to 0.8 (" + Number(MicronsToPhi(options.diameter)) +
                       " phi)\n");
  }
  const PassContext pass = PassOf(options);
  if (!options.report.empty()) ReportStart(PathOfThisSystem(options.report), "batch form");
  if (options.printed && IsPdfDestination(options.printer)) {
    PrintJobsToPdf(options.printer);
  } else if (options.printed) {
    PrinterSetDestination(options.printer);
    // Before any result file is cut: a printer that cannot be used stops the
    // run with nothing changed.
    PrinterCheck();
  }
  TheResultFile.holdWholeLines = true;
  ResultFileGuardWritesFromSignals();
  if (!options.output.empty()) StartResultFile(PathOfThisSystem(options.output));
  int status = 0;
  for (std::size_t k = 0; k < options.sampleFiles.size(); ++k) {
    const std::string& file = options.sampleFiles[k];
    FileCounts counts;
    if (!RunFile(pass, options, file, PathOfThisSystem(resultNames[k]), counts)) status = 1;
    SayLine(SummaryLine(file, counts));
  }
  place.file.clear();
  if (!options.output.empty()) EndResultFile();
  if (ReportWanted) ReportEnd("");
  if (LineFileIsOpen()) LineFileClose();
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
