// The command line of the batch front end.
#include "batch/batch_options.h"

#include <cmath>
#include <string>
#include <string_view>

#include "extrapolation/smallest_measurable_class.h"
#include "samples/decimal_number.h"
#include "text/upper_case.h"

// Turns the batch arguments into one BatchOptions, which BatchMain then either answers with the
// usage text, refuses or runs. ParseBatchOptions walks the arguments once, sorting them into
// sample files, plain switches and options with a value, and Apply stores each value after
// checking it. The first fault ends the walk with its message in options.error, so one run reports
// one fault. What must be given at all is checked only after the last argument, which lets options
// and sample files stand in any order.
const char BatchUsageText[] =
    "Usage: grainsize batch --method linear|exponential|mean --diameter MICRONS\n"
    "                       [--from LABNUMBER] [--output FILE|-] [--printed] [--printer DEST]\n"
    "                       [--statistics FILE] [--plots DIR [--plot-format svg|png|pdf]]\n"
    "                       [--report FILE.html [--report-details N]] [--stop-at-first-error]\n"
    "                       [--jobs N] [--quiet] SAMPLEFILE...\n"
    "\n"
    "Analyses every record of each sample file as an operator's pass with the same\n"
    "answers would, without the dialogue, and writes the same result lines.\n"
    "\n"
    "  --method M       the extrapolation of the fine tail to 13 phi: linear,\n"
    "                   exponential or mean (of both), or the dialogue's\n"
    "                   letter L, E or M, in any case.\n"
    "  --diameter D     the smallest measured diameter, microns (normally 0.5 to\n"
    "                   0.8; another is used, with a warning).\n"
    "  --from LAB       start each file at this lab number, found as the dialogue\n"
    "                   finds it; without it, at the first record.\n"
    "  --output FILE    every file's result lines in one result file under one\n"
    "                   header; - writes it to standard output. Without it each\n"
    "                   file's results go beside it, named with the method's\n"
    "                   prefix (L_, E_, M_) before the file's name.\n"
    "  --printed        print each file's reports (one print job a file).\n"
    "  --printer DEST   printed reports go to DEST: a file, appended to, or\n"
    "                   |command; implies --printed. Without it: the print\n"
    "                   spooler (lp). A DEST ending in .pdf is typeset as a\n"
    "                   PDF, a file a sample file (DEST, then DEST-2.pdf, ...).\n"
    "  --statistics FILE  the percentiles, the graphic measures of Folk and Ward\n"
    "                   with their terms and the moment measures of every\n"
    "                   record written, one file for the run (replaced).\n"
    "  --plots DIR      the distribution of each record written, DIR/LABNUMBER.svg,\n"
    "                   and the two diagrams of each sample file,\n"
    "                   DIR/FILENAME-ternary.svg and\n"
    "                   DIR/FILENAME-gravel-sand-mud.svg; a name already there is\n"
    "                   given -2, -3, ... instead.\n"
    "  --plot-format F  the pictures as svg (the default), png or pdf.\n"
    "  --report FILE    a page to review the run in a browser, FILE (replaced):\n"
    "                   the ternary diagram, a map of the stations, a sortable\n"
    "                   table of the samples with each one's distribution, and\n"
    "                   the rejected records, a section per sample file.\n"
    "  --report-details N  the page keeps the details of the run's first N\n"
    "                   accepted records and of its first N with a warning\n"
    "                   (default 5000); every record keeps its row.\n"
    "  --stop-at-first-error\n"
    "                   end a file's run at its first record that cannot be\n"
    "                   read whole or analysed; without it such a record is\n"
    "                   named and skipped, and the run goes on at the next\n"
    "                   record that reads whole.\n"
    "  --jobs N         analyse the records with N threads (default: the cores\n"
    "                   this process may use); every output is the same as\n"
    "                   with --jobs 1, in the order of the input.\n"
    "  --quiet          no progress display (it is shown only when standard\n"
    "                   error is a terminal), and no lines saying what was\n"
    "                   written.\n"
    "  --help           show this text and end.\n"
    "\n"
    "Standard error gets a line for each record rejected or skipped, and each\n"
    "warning, as FILE:LINE: LABNUMBER: message (the lines passed over with a\n"
    "skipped record as FILE:LINE-LINE: skipped), a summary line for each file,\n"
    "a line of the run's totals, and the files written. The sample file's\n"
    "layout is in grainsize(1), SAMPLE FILE. Exit status: 0 when every record\n"
    "of every file was read, 1 when a file could not be read or written or a\n"
    "record was skipped, 2 for a bad command line or a destination that cannot\n"
    "be used, 128 + the signal for a run stopped by SIGINT, SIGTERM or SIGHUP\n"
    "(at a whole record).\n";

namespace {
// The diameter as the dialogue's question takes it: one decimal number
// (blanks around it allowed), positive, with a finite phi value.
bool ReadDiameter(std::string_view text, double& diameter) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // The text is checked as a whole before it is converted, so "0.6 microns" is refused and not
  // read as 0.6.
  if (!IsDecimalNumber(text)) return false;
  // The caller's variable is set before the range is tested, so it may hold a refused value; only
  // a true result makes it usable.
  diameter = DecimalNumberValue(text);
  return std::isfinite(diameter) && diameter > 0 && std::isfinite(MicronsToPhi(diameter));
}

// A number of threads: digits alone, 1 to MostJobs.
bool ReadJobs(std::string_view text, int& jobs) {
  // Four characters are enough for MostJobs (1024) and keep the value at 9999 or less, so the sum
  // below cannot overflow an int. Leading zeros count as characters: "0016" gives 16, "00016" is
  // refused.
  if (text.empty() || text.size() > 4) return false;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    // Each digit shifts the earlier ones up a decimal place: "12" gives 1, then 1 * 10 + 2 = 12.
    value = value * 10 + (c - '0');
  }
  // Zero is refused because options.jobs == 0 means that no number was given, which BatchMain
  // replaces with the cores available.
  if (value < 1 || value > MostJobs) return false;
  jobs = value;
  return true;
}

// The options of the batch form alone that take a value.
constexpr std::string_view BatchValueOptions[] = {"--diameter", "--from", "--output", "--jobs"};

// Compares whole names, without abbreviations. A name added to the list needs its own branch in
// Apply as well, or its value would go to ReadSharedOption.
bool IsBatchValueOption(std::string_view name) {
  for (const std::string_view option : BatchValueOptions) {
    if (name == option) return true;
  }
  return false;
}

// The result is false in every case, so that Apply can record the message and refuse in a single
// return statement.
bool Fail(BatchOptions& options, std::string message) {
  options.error = std::move(message);
  return false;
}

// Stores one option's value, true when it was accepted. The batch's own names are tried first and
// any other name goes to ReadSharedOption. An option given twice keeps its last value, since each
// branch overwrites the field.
bool Apply(BatchOptions& options, std::string_view name, std::string_view value) {
  if (name == "--diameter") {
    if (!ReadDiameter(value, options.diameter))
      return Fail(options, "--diameter wants a positive number of microns, not '" + std::string(value) + "'");
    // A diameter outside the limits is still accepted; the flag only makes RunBatch print its
    // warning. Both limits themselves count as normal.
    options.diameterIsNormal = options.diameter >= SmallestNormalDiameter && options.diameter <= LargestNormalDiameter;
  } else if (name == "--from") {
    // An empty options.from means the first record, so an empty value let through here would start
    // the run there without a word.
    if (value.empty()) return Fail(options, "--from wants a lab number");
    options.from = UpperCase(value);
  } else if (name == "--jobs") {
    if (!ReadJobs(value, options.jobs))
      return Fail(options, "--jobs wants a number of threads from 1 to " + std::to_string(MostJobs) + ", not '" +
                               std::string(value) + "'");
  } else if (name == "--output") {
    // Empty is refused here too, since an empty options.output selects a result file beside each
    // sample file. "-" is kept as it stands and recognised later by StartResultFile.
    if (value.empty()) return Fail(options, "--output wants a file name or -");
    options.output = std::string(value);
  } else if (const std::string error = ReadSharedOption(name, value, options.shared); !error.empty()) {
    return Fail(options, error);
  } else if (name == "--printer") {
    // Reached only after ReadSharedOption has run in the condition above and returned no error, so
    // the destination has been accepted when printing is switched on.
    options.printed = true;
  }
  return true;
}
}  // namespace

// Starts at index 1, so argv[0] is never looked at. Callers test help before error, as BatchMain
// does.
BatchOptions ParseBatchOptions(int argc, const char* const argv[]) {
  BatchOptions options;
  bool diameterGiven = false, optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // Must come before the test for a leading "-", which would send a lone "-" on to the unknown
    // options. After "--" it is taken as a file name like any other argument.
    if (!optionsEnded && argument == "-") {
      options.error = "a sample file is read from a file, not from standard input";
      return options;
    }
    if (optionsEnded || !argument.starts_with("-")) {
      options.sampleFiles.emplace_back(argument);
      continue;
    }
    // From here on every argument is a sample file, which is how a file whose name begins with "-"
    // can be given.
    if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help") {
      // Returns at once, so help is shown even when --method or the sample files are absent. A
      // fault earlier on the line has already returned and wins.
      options.help = true;
      return options;
    } else if (argument == "--printed") {
      options.printed = true;
    } else if (argument == "--quiet") {
      options.quiet = true;
    } else if (argument == "--stop-at-first-error") {
      options.stopAtFirstError = true;
    } else {
      // The name ends at the first "=", so "--jobs=4" is looked up as "--jobs"; without "=" the
      // whole argument is the name. Looking it up before a value is read lets the message quote an
      // unknown option as it was typed.
      if (const std::string_view name = argument.substr(0, argument.find('='));
          !IsBatchValueOption(name) && !IsSharedOption(name, true)) {
        options.error = "unknown option: " + std::string(argument);
        return options;
      }
      std::string_view name, value;
      if (!ReadOptionArgument(argc, argv, i, name, value, options.error)) return options;
      if (!Apply(options, name, value)) return options;
      // Stays true once set, and is set only after Apply has accepted the value.
      diameterGiven = diameterGiven || name == "--diameter";
    }
  }
  // Only the first of these problems is told, in this order. Assigning over options.error loses
  // nothing, because every earlier fault has already returned. The last branch runs when all
  // needed parts are there, and an empty string from it leaves the command line accepted.
  if (!options.shared.methodGiven) options.error = "--method is needed (linear, exponential or mean)";
  else if (!diameterGiven) options.error = "--diameter is needed (the smallest measured diameter, microns)";
  else if (options.sampleFiles.empty()) options.error = "no sample file named";
  else options.error = SharedOptionsProblem(options.shared);
  return options;
}
