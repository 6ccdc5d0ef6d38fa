// The command line: it maps the platform (drives, printer) and names the
// statistics file; everything else is the operator's dialogue.
#include "app/command_line.h"

#include <string_view>

#include "drawing/picture_file.h"
#include "drawing/printed_pages.h"
#include "pictures/pass_pictures.h"
#include "platform/dos_names.h"
#include "platform/printer.h"
#include "platform/report_file.h"
#include "report/report_page.h"
#include "text/upper_case.h"

const char UsageText[] =
    "Usage: grainsize [--drive X=DIR]... [--printer DEST] [--statistics FILE]\n"
    "                 [--plots DIR [--plot-format svg|png|pdf]] [--report FILE.html]\n"
    "                 [--help] [--version]\n"
    "       grainsize batch --method M --diameter D [OPTION]... SAMPLEFILE...\n"
    "\n"
    "Grain-size analysis of laboratory sample files; the rest is asked on the screen.\n"
    "The batch form analyses whole files without the dialogue: see\n"
    "'grainsize batch --help'.\n"
    "\n"
    "  --drive X=DIR   the drive letter X (as the operator types it, X:) is the\n"
    "                  directory DIR; may be given for several drives. Without it\n"
    "                  C: is the current directory and other drives do not exist.\n"
    "  --printer DEST  printed reports go to DEST: a file, appended to, or\n"
    "                  |command, which receives them on its standard input.\n"
    "                  Without it they go to the print spooler (lp). A DEST\n"
    "                  ending in .pdf is typeset as a PDF, a file a pass.\n"
    "  --statistics FILE\n"
    "                  a comma-separated line per record with its percentiles,\n"
    "                  the graphic measures of Folk and Ward and their terms, and\n"
    "                  the moment measures goes to FILE, a path of this system,\n"
    "                  replaced at the first pass.\n"
    "  --plots DIR     the distribution of each record, DIR/LABNUMBER.svg, and\n"
    "                  the ternary diagram of each pass, DIR/ternary.svg; a name\n"
    "                  already there is given -2, -3, ... instead.\n"
    "  --plot-format F the pictures as svg (the default), png or pdf.\n"
    "  --report FILE   a page to review the run in a browser, FILE (replaced at\n"
    "                  the end of each pass): the ternary diagram, a sortable\n"
    "                  table of the samples with each one's distribution, and\n"
    "                  the rejected records, a section per pass.\n"
    "  --help          show this text and end.\n"
    "  --version       show the version and end.\n"
    "\nThe example sample file is " GRAINSIZE_EXAMPLE_DATA ".\n";

namespace {
// "X=DIR" with a letter and a directory.
bool ApplyDrive(std::string_view mapping, CommandLine& line) {
  if (mapping.size() < 3 || !IsLetter(mapping[0]) || mapping[1] != '=') {
    line.error = "--drive wants X=DIR, a drive letter and a directory: " + std::string(mapping);
    return false;
  }
  MapDrive(mapping[0], std::string(mapping.substr(2)));
  return true;
}
// The pictures asked for: a format of the three and a directory that can be
// written in, checked before the dialogue starts.
void StartPictures(CommandLine& line) {
  PictureFormat format = PictureFormat::Svg;
  if (!line.plotFormat.empty() && !ReadPictureFormat(line.plotFormat, format)) {
    line.error = "--plot-format wants svg, png or pdf, not '" + line.plotFormat + "'";
  } else if (line.plotsDirectory.empty()) {
    if (!line.plotFormat.empty()) line.error = "--plot-format is for the pictures of --plots";
  } else if (const std::string problem = PictureDirectoryProblem(line.plotsDirectory); !problem.empty()) {
    line.error = "--plots " + line.plotsDirectory + ": " + problem;
  } else {
    PicturesStart(line.plotsDirectory, format);
  }
}
}  // namespace

CommandLine ParseCommandLine(int argc, const char* const argv[]) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    std::string_view value;
    const bool takesValue = argument == "--drive" || argument == "--printer" || argument == "--statistics" ||
                            argument == "--plots" || argument == "--plot-format" || argument == "--report";
    if (takesValue) {
      if (i + 1 >= argc) {
        line.error = std::string(argument) + " wants a value";
        return line;
      }
      value = argv[++i];
    } else if (argument.starts_with("--drive=")) {
      value = argument.substr(8);
    } else if (argument.starts_with("--printer=")) {
      value = argument.substr(10);
    } else if (argument.starts_with("--statistics=")) {
      value = argument.substr(13);
    } else if (argument.starts_with("--plots=")) {
      value = argument.substr(8);
    } else if (argument.starts_with("--plot-format=")) {
      value = argument.substr(14);
    } else if (argument.starts_with("--report=")) {
      value = argument.substr(9);
    }
    if (argument == "--help") {
      line.help = true;
    } else if (argument == "--version") {
      line.version = true;
    } else if (argument == "--drive" || argument.starts_with("--drive=")) {
      if (!ApplyDrive(value, line)) return line;
    } else if (argument == "--printer" || argument.starts_with("--printer=")) {
      if (value.empty()) {
        line.error = "--printer wants a destination";
        return line;
      }
      if (IsPdfDestination(value)) {
        PrintJobsToPdf(std::string(value));
      } else {
        PrinterSetDestination(std::string(value));
      }
    } else if (argument == "--statistics" || argument.starts_with("--statistics=")) {
      if (value.empty()) {
        line.error = "--statistics wants a file name";
        return line;
      }
      line.statisticsFileName = value;
    } else if (argument == "--plots" || argument.starts_with("--plots=")) {
      if (value.empty()) {
        line.error = "--plots wants a directory";
        return line;
      }
      line.plotsDirectory = value;
    } else if (argument == "--plot-format" || argument.starts_with("--plot-format=")) {
      line.plotFormat = value;
    } else if (argument == "--report" || argument.starts_with("--report=")) {
      if (value.empty()) {
        line.error = "--report wants a file name";
        return line;
      }
      line.reportFileName = value;
    } else {
      line.error = "unknown option: " + std::string(argument);
      return line;
    }
  }
  StartPictures(line);
  if (line.error.empty() && !line.reportFileName.empty()) {
    if (const std::string problem = ReportPathProblem(line.reportFileName); !problem.empty())
      line.error = "--report " + line.reportFileName + ": " + problem;
  }
  return line;
}
