// The program: the command line, then passes over sample files until the
// operator quits.
#include <cstdio>
#include <string_view>

#include "app/command_line.h"
#include "app/file_dialogue.h"
#include "app/file_roles.h"
#include "app/options_dialogue.h"
#include "app/record_loop.h"
#include "app/result_file_dialogue.h"
#include "batch/batch_run.h"
#include "output/held_output.h"
#include "output/version.h"
#include "platform/console.h"
#include "platform/program_stop.h"
#include "report/report_page.h"
#include "results/statistics_file.h"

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
  if (!line.reportFileName.empty()) ReportStart(line.reportFileName, "operator's dialogue");
  ConsoleStart();
  do {
    PassContext pass = OptionsDialogue();
    pass.files.StatisticsFileName = line.statisticsFileName;
    pass.files.ReportFileName = line.reportFileName;
    // A printer that cannot be used stops the pass before it changes a file.
    CheckThePrinter(pass);
    long firstLine = 0;
    const std::string firstField = FileDialogue(pass.files, &firstLine);
    // Made once the sample file is open, so that it can be refused if it is
    // that file, and before the result file replaces anything.
    CheckThePrinterAndTheStatisticsFile(pass);
    if (!pass.files.StatisticsFileName.empty()) StatisticsFileForPass(pass.files.StatisticsFileName);
    ResultFileDialogue(pass);
    pass.PauseEachRecord = AskPause();
    RecordLoop(pass, firstField, firstLine);
  } while (AskContinue());
  EndProgram(0);
}
