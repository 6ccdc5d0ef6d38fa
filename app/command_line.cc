// The command line of the dialogue, read into values.
#include "app/command_line.h"

#include <string_view>

#include "text/upper_case.h"

// Turns the arguments into a CommandLine value, left to right, and holds the help text.
// ParseCommandLine sets the flags itself, gives --drive to ReadDrive and passes the other options
// to the shared option functions. The first error ends the reading with its message in `error`,
// while the fields already read stay filled, so a caller has to test `error` before using them.
const char UsageText[] =
    "Usage: grainsize [--drive X=DIR]... [--printer DEST] [--statistics FILE]\n"
    "                 [--plots DIR [--plot-format svg|png|pdf]]\n"
    "                 [--report FILE.html [--report-details N]] [--help] [--version]\n"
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
    "                  the two diagrams of each pass, DIR/ternary.svg (sand, silt\n"
    "                  and clay) and DIR/gravel-sand-mud.svg; a name already\n"
    "                  there is given -2, -3, ... instead.\n"
    "  --plot-format F the pictures as svg (the default), png or pdf.\n"
    "  --report FILE   a page to review the run in a browser, FILE (replaced at\n"
    "                  the end of each pass): the ternary diagram, a map of the\n"
    "                  stations, a sortable table of the samples with each\n"
    "                  one's distribution, and the rejected records, a section\n"
    "                  per pass.\n"
    "  --report-details N\n"
    "                  the page keeps the details of the run's first N accepted\n"
    "                  records and of its first N with a warning (default 5000);\n"
    "                  every record keeps its row.\n"
    "  --help          show this text and end.\n"
    "  --version       show the version and end.\n"
    "\nThe example sample file is " GRAINSIZE_EXAMPLE_DATA ".\n";

namespace {
// "X=DIR" with a letter and a directory.
bool ReadDrive(std::string_view mapping, CommandLine& line) {
  // The length is tested first, so that indexes 0 and 1 exist. It also demands a directory of at
  // least one character: "C=" is refused, "C=/data" gives 'C' and "/data".
  if (mapping.size() < 3 || !IsLetter(mapping[0]) || mapping[1] != '=') {
    line.error = "--drive wants X=DIR, a drive letter and a directory: " + std::string(mapping);
    return false;
  }
  // The letter is kept as typed and a repeated letter is not refused; main maps the entries in
  // this order.
  line.drives.emplace_back(mapping[0], std::string(mapping.substr(2)));
  return true;
}
}  // namespace

CommandLine ParseCommandLine(int argc, const char* const argv[]) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help") {
      // Reading goes on after the flag, so a bad option behind --help still sets `error`, which
      // main reports before it looks at `help`.
      line.help = true;
      continue;
    }
    if (argument == "--version") {
      line.version = true;
      continue;
    }
    // The name ends at the first '=', so "--drive=C=/data" gives "--drive"; without an '=' find
    // returns npos and substr keeps the whole argument.
    if (const std::string_view name = argument.substr(0, argument.find('='));
        name != "--drive" && !IsSharedOption(name, false)) {
      line.error = "unknown option: " + std::string(argument);
      return line;
    }
    std::string_view name, value;
    // The loop steps over one argument a turn, so a value standing as the next argument has to be
    // consumed through `i`; otherwise the next turn would take it for an option.
    if (!ReadOptionArgument(argc, argv, i, name, value, line.error)) return line;
    if (name == "--drive") {
      // ReadDrive has already put its message in `line.error`.
      if (!ReadDrive(value, line)) return line;
    } else if (const std::string error = ReadSharedOption(name, value, line.shared); !error.empty()) {
      line.error = error;
      return line;
    }
  }
  // Judged once all options are in, so their order on the line does not matter; an empty result
  // leaves `error` empty, which main takes as success.
  line.error = SharedOptionsProblem(line.shared);
  return line;
}
