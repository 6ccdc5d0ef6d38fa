// The program: the command line, then passes over sample files until the
// operator quits.
#include <cstdio>
#include <string_view>

#include "app/command_line.h"
#include "app/file_dialogue.h"
#include "app/options_dialogue.h"
#include "app/pass_files.h"
#include "app/record_loop.h"
#include "app/result_file_dialogue.h"
#include "batch/batch_run.h"
#include "drawing/printed_pages.h"
#include "output/held_output.h"
#include "output/version.h"
#include "platform/console.h"
#include "platform/dos_names.h"
#include "platform/printer.h"
#include "platform/program_stop.h"
#include "results/statistics_file.h"

namespace {
// The command line applied to the run: the drives mapped, the printer's
// destination set (a PDF's jobs typeset by the run), the pictures' directory
// and the page's place checked. "" or the error, with nothing changed on disk.
std::string StartRun(const CommandLine& line, Run& run) {
  const SharedOptions& shared = line.shared;
  for (const auto& [letter, directory] : line.drives) MapDrive(letter, directory);
  if (const std::string problem = SharedOutputsProblem(shared); !problem.empty()) return problem;
  // The run's own files, before the page's parts are made beside it.
  if (const std::string refusal = RefusalOfTheRunsFiles(shared); !refusal.empty()) return refusal;
  if (IsPdfDestination(shared.printer)) {
    PrintJobsToPdf(run.pdf, shared.printer);
  } else if (!shared.printer.empty()) {
    PrinterSetDestination(shared.printer);
  }
  run.statisticsPath = shared.statistics;
  run.pictures = {shared.plots, shared.plotFormat};
  if (!shared.report.empty()) ReportStart(run.page, shared.report, "operator's dialogue", shared.reportDetails);
  return "";
}

// One pass: the options, the sample file and the first record, the files
// held against each other, the statistics and result files made, the
// records.
void DialoguePass(Run& run) {
  PassContext pass = OptionsDialogue();
  // A printer that cannot be used stops the pass before it changes a file.
  CheckThePrinter(run, pass);
  SampleFilePlace firstPlace;
  const std::string firstField = FileDialogue(pass.files, &firstPlace);
  CheckThePassFiles(run, pass);
  if (!run.statisticsPath.empty()) StatisticsFileForPass(run.statisticsPath);
  ResultFileDialogue(run, pass);
  pass.PauseEachRecord = AskPause();
  RecordLoop(run, pass, firstField, firstPlace);
}
}  // namespace

int main(int argc, char* argv[]) {
  if (argc > 1 && std::string_view(argv[1]) == "batch") return BatchMain(argc - 1, argv + 1);
  HandHeldOutputToTheStop();
  const CommandLine line = ParseCommandLine(argc, argv);
  if (!line.error.empty()) {
    std::fprintf(stderr, "grainsize: %s\nTry 'grainsize --help'.\n", line.error.c_str());
    return 2;
  }
  if (line.help) {
    std::fputs(UsageText, stdout);
    return 0;
  }
  if (line.version) {
    std::printf("grainsize %s\n", VersionText);
    return 0;
  }
  // The run lives to the program's end (the stop ends its files; leaving
  // by std::exit keeps main's objects).
  Run run;
  if (const std::string problem = StartRun(line, run); !problem.empty()) {
    std::fprintf(stderr, "grainsize: %s\nTry 'grainsize --help'.\n", problem.c_str());
    return 2;
  }
  HandRunToTheStop(run);
  ConsoleStart();
  do {
    DialoguePass(run);
  } while (AskContinue());
  EndProgram(0);
}
