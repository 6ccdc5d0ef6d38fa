// The batch front end's command line, its summary line and its progress line.
#include "batch/batch_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "batch/progress.h"

namespace {
// Puts a program name in front, as a real command line has. The pointers refer to the strings of
// the parameter, which live until the call returns.
BatchOptions Parse(std::vector<std::string> arguments) {
  std::vector<const char*> argv = {"batch"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  return ParseBatchOptions(static_cast<int>(argv.size()), argv.data());
}
}  // namespace

// A value may follow its option as the next argument or after "=". The bare "-" after --output has
// to be taken as that option's value, though a bare "-" among the sample files is refused.
TEST(BatchOptions, BothFormsOfEveryOption) {
  const BatchOptions a = Parse({"--method", "linear", "--diameter", "0.5", "--from", "ahe030", "--output", "-",
                                "--printer", "|cat", "--statistics", "st.csv", "--quiet", "a.pg", "b.pg"});
  const BatchOptions b = Parse({"--method=linear", "--diameter=0.5", "--from=ahe030", "--output=-",
                                "--printer=|cat", "--statistics=st.csv", "--quiet", "a.pg", "b.pg"});
  for (const BatchOptions* options : {&a, &b}) {
    EXPECT_EQ(options->error, "");
    EXPECT_EQ(options->shared.method, ExtrapolationMethod::Linear);
    // An exact comparison is right here, since 0.5 has an exact binary form.
    EXPECT_EQ(options->diameter, 0.5);
    EXPECT_TRUE(options->diameterIsNormal);
    EXPECT_EQ(options->from, "AHE030") << "the search compares in upper case";
    EXPECT_FALSE(options->from.empty());
    EXPECT_EQ(options->output, "-");
    // No option for printed output is given in either command line; --printer alone switches it
    // on.
    EXPECT_TRUE(options->printed) << "a printer implies printed output";
    EXPECT_EQ(options->shared.printer, "|cat");
    EXPECT_EQ(options->shared.statistics, "st.csv");
    EXPECT_TRUE(options->quiet);
    EXPECT_EQ(options->sampleFiles, (std::vector<std::string>{"a.pg", "b.pg"}));
  }
}

// The diameter as the dialogue's question takes it; outside the usual range
// it is used, only marked.
TEST(BatchOptions, DiameterAsTheDialogueTakesIt) {
  // The upper end of the range is 0.8 in single precision, about 0.800000012, so 0.80000001 still
  // counts as normal and 0.81 does not. A value too large for a double is refused, and so is
  // 1e-400, which is too small for one and ends as zero.
  const struct {
    const char* text;
    bool accepted;
    double value;
    bool normal;
  } cases[] = {
      {"0.8", true, 0.8, true},        {".5", true, 0.5, true},        {" 0.6 ", true, 0.6, true},
      {"8D-1", true, 0.8, true},       {"0.80000001", true, 0.80000001, true},  // the single-precision 0.8 is a hair more
      {"0.81", true, 0.81, false},     {"0.49", true, 0.49, false},    {"1e3", true, 1000, false},
      {"0", false, 0, false},          {"-0.8", false, 0, false},      {"", false, 0, false},
      {"abc", false, 0, false},        {"0.8x", false, 0, false},      {"1e999", false, 0, false},
      {"1e-400", false, 0, false},
  };
  for (const auto& c : cases) {
    const BatchOptions options = Parse({"--method", "mean", "--diameter", c.text, "s.pg"});
    EXPECT_EQ(options.error.empty(), c.accepted) << "'" << c.text << "': " << options.error;
    // A refused diameter has only its error checked, as its value means nothing.
    if (!c.accepted) continue;
    // Compared exactly, so the text must be read in double precision: 0.8 taken through single
    // precision would fail, and 8D-1 must give the very same number as 0.8.
    EXPECT_EQ(options.diameter, c.value) << c.text;
    EXPECT_EQ(options.diameterIsNormal, c.normal) << c.text;
  }
}

// The method's word or the dialogue's answer letter, in any case.
TEST(BatchOptions, MethodByItsWordOrItsLetterInAnyCase) {
  // Only the full word or the single letter will do. The dialogue looks at the first letter and
  // takes "lin", which is an error on the command line, as the next test shows.
  const struct {
    const char* name;
    ExtrapolationMethod method;
  } cases[] = {
      {"linear", ExtrapolationMethod::Linear},       {"LINEAR", ExtrapolationMethod::Linear},
      {"L", ExtrapolationMethod::Linear},            {"l", ExtrapolationMethod::Linear},
      {"Exponential", ExtrapolationMethod::Exponential}, {"e", ExtrapolationMethod::Exponential},
      {"mean", ExtrapolationMethod::Mean},           {"M", ExtrapolationMethod::Mean},
  };
  for (const auto& c : cases) {
    const BatchOptions options = Parse({"--method", c.name, "--diameter", "0.8", "s.pg"});
    EXPECT_EQ(options.error, "") << c.name;
    EXPECT_EQ(options.shared.method, c.method) << c.name;
  }
}

// Each command line has one thing wrong and is otherwise complete, so the message can only come
// from that. An empty value and a missing one differ: "--output=" is told what to name, a closing
// "--output" that it wants a value.
TEST(BatchOptions, ErrorsSayWhatIsWrong) {
  const struct {
    std::vector<std::string> arguments;
    const char* error;
  } cases[] = {
      {{"--diameter", "0.8", "s.pg"}, "--method is needed (linear, exponential or mean)"},
      {{"--method", "mean", "s.pg"}, "--diameter is needed (the smallest measured diameter, microns)"},
      {{"--method", "lin", "--diameter", "0.8", "s.pg"}, "--method wants linear, exponential or mean, not 'lin'"},
      {{"--method", "LE", "--diameter", "0.8", "s.pg"}, "--method wants linear, exponential or mean, not 'LE'"},
      {{"--method", "mean", "--diameter", "0.8"}, "no sample file named"},
      {{"--method", "mean", "--diameter", "0.8", "-", "s.pg"},
       "a sample file is read from a file, not from standard input"},
      {{"--method", "mean", "--diameter", "0.8", "--output=", "s.pg"}, "--output wants a file name or -"},
      {{"--method", "mean", "--diameter", "0.8", "--from", "", "s.pg"}, "--from wants a lab number"},
      {{"--method", "mean", "--diameter", "0.8", "-x", "s.pg"}, "unknown option: -x"},
      {{"--method", "mean", "--diameter", "0.8", "s.pg", "--output"}, "--output wants a value"},
  };
  // The whole message is compared, so a change of wording in the parser has to be made in the
  // table too.
  for (const auto& c : cases) EXPECT_EQ(Parse(c.arguments).error, c.error);
}

// After "--" every argument is a sample file; --help wins over what follows
// it, an error before it is still told.
TEST(BatchOptions, EndOfOptionsAndHelp) {
  // Behind "--" even "-" is a plain file name, although it is refused as standard input before it.
  const BatchOptions options = Parse({"--method", "mean", "--diameter", "0.8", "--", "--odd.pg", "-"});
  EXPECT_EQ(options.error, "");
  EXPECT_EQ(options.sampleFiles, (std::vector<std::string>{"--odd.pg", "-"}));
  // Arguments are handled from left to right, so the bad method is met before --help. In the next
  // line --help comes first and the bad method no longer matters.
  EXPECT_TRUE(Parse({"--method", "nonsense", "--help"}).error.size() > 0);
  EXPECT_TRUE(Parse({"--help", "--method", "nonsense"}).help);
}

// The lines print the counts as given and do not check that they add up. The warnings are not set
// before the first line, so its 0 is the default of PassCounts.
TEST(BatchLines, SummaryAndProgress) {
  PassCounts counts;
  counts.read = 32;
  counts.written = 30;
  counts.rejected = 2;
  counts.skipped = 0;
  EXPECT_EQ(SummaryLine("SAMPLES.PG", counts),
            "SAMPLES.PG: 32 records read, 30 written, 2 rejected, 0 skipped, 0 warnings");
  counts.skipped = 1;
  counts.warnings = 3;
  // The total names the number of files, with "file" for one and "files" for two.
  EXPECT_EQ(TotalLine(1, counts), "grainsize batch: 1 file, 32 records read, 30 written, 2 rejected, 1 skipped, 3 warnings");
  EXPECT_EQ(TotalLine(2, PassCounts{}), "grainsize batch: 2 files, 0 records read, 0 written, 0 rejected, 0 skipped, 0 warnings");
  // A megabyte is 1000000 bytes here. The time left follows from the share done: 2.5 MB took 0.1
  // s, so the other 7.5 MB need 0.3 s, shown as 0. In the next line half is done after 10 s, which
  // leaves 10 s.
  EXPECT_EQ(ProgressLine("S.PG", 2500000, 10000000, 9000, 0.1),
            "S.PG: 2.5 of 10.0 MB, 9000 records, 90000 records/s, 0 s left");
  EXPECT_EQ(ProgressLine("S.PG", 5000000, 10000000, 9000, 10), "S.PG: 5.0 of 10.0 MB, 9000 records, 900 records/s, 10 s left");
  // With a size of 0 there is nothing to divide by, so the share and the time left are dropped and
  // only the records and their rate stay.
  EXPECT_EQ(ProgressLine("P", 100, 0, 7, 1), "P: 7 records, 7 records/s") << "no size: no share and no time left";
}

// The details' limit of the page: a whole number of records, from 0; only
// with a page.
TEST(BatchOptions, ReportDetailsIsAWholeNumberForThePage) {
  // Only digits are taken: no sign, blank, comma or exponent. Leading zeros do not change the
  // base, so 007 is 7. The largest value is 1000000000; one more is refused, and so is a number
  // too long for 64 bits, which must not wrap round to a small one.
  const struct {
    const char* value;
    long details;  // -1: refused
  } cases[] = {
      {"0", 0},  {"5000", 5000}, {"1000000000", 1000000000}, {"007", 7},
      {"", -1},  {"-1", -1},     {"1e3", -1},                {"5,000", -1}, {" 5", -1}, {"1000000001", -1},
      {"99999999999999999999", -1},
  };
  for (const auto& c : cases) {
    const BatchOptions options =
        Parse({"--method", "mean", "--diameter", "0.8", "--report", "p.html", "--report-details", c.value, "s.pg"});
    // The message quotes the value just as it was typed, an empty one as ''.
    if (c.details < 0) {
      EXPECT_EQ(options.error, std::string("--report-details wants a whole number of records, not '") + c.value + "'");
    } else {
      EXPECT_EQ(options.error, "") << c.value;
      EXPECT_EQ(options.shared.reportDetails, c.details) << c.value;
    }
  }
  // Without the option the default limit stands, and no page is needed for that.
  EXPECT_EQ(Parse({"--method", "mean", "--diameter", "0.8", "s.pg"}).shared.reportDetails, DefaultReportDetails);
  // The value 10 is a good one; the error is only that no --report goes with it.
  EXPECT_EQ(Parse({"--method", "mean", "--diameter", "0.8", "--report-details=10", "s.pg"}).error,
            "--report-details is for the page of --report");
}
