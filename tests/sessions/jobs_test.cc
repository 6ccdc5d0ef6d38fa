// The batch form with --jobs: every output byte for byte that of --jobs 1
// (the page but for its date) over a cruise file that holds every kind of
// fault, cut into stretches in many places; a file-size limit that fails a
// write part-way; a signal; and the option's errors. The runs that cut
// small files take the program whose stretch size the test names
// (tests/support/test_stretch_size.cc).
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/sessions/program_session.h"
#include "tests/sessions/promises.h"
#include "tests/sessions/session_records.h"

namespace {
// `from` replaced by `to` once in `text`, which must hold it.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A cruise's file: the example file's records of every texture (two of them
// rejected) under new lab numbers, and among them every kind of record the
// batch form names: a misplaced "$", a record without its "$" that runs
// into the next, one without a lab number, one spread over two lines, a
// negative class, a cumulative percent above 100, a lab number in quotes
// with a comma, a sum that is not 100, and a gravel whose finest
// percentiles are not measured. A byte-order mark first; CR LF or LF alone.
std::string CruiseFile(int records, bool lineFeedsAlone) {
  std::vector<std::string> examples;
  const std::string example = SourceFile("examples/SAMPLES.PG");
  for (std::size_t start = 0, end; (end = example.find('\n', start)) != std::string::npos; start = end + 1)
    examples.push_back(example.substr(start, end + 1 - start));
  std::string bytes = "\xEF\xBB\xBF";
  for (int i = 0; i < records; ++i) {
    const std::string lab = "C" + std::to_string(10000 + i);
    std::string record = Record(lab);
    // The first records are plain, so that a run that stops at its first bad
    // record has some to cut.
    switch (i < 60 ? 0 : i % 13) {
      case 1: record = Replaced(record, ",-5,0,$", ",-5,$"); break;      // "$" in field 67
      case 3: record = record.substr(lab.size()); break;                   // no lab number
      case 5: record = Replaced(record, ",SITE 4,", ",SITE 4,\r\n"); break;  // over two lines
      case 6: record = Replaced(record, ",9,90.1,", ",9,96.0,"); break;  // a negative class
      case 7: record = Replaced(record, ",9,90.1,", ",9,102.5,"); break;  // above 100
      case 8: record = "\"Q," + lab + "\"" + record.substr(lab.size()); break;
      case 9: record = Replaced(record, ",11,99.7,", ",11,97.0,"); break;  // rejected
      case 10: record = Replaced(record, ",-4,0,-5,0,$", ",-4,40,-5,40,$"); break;  // Phi 5 not measured
      case 11: record = Replaced(record, ",-5,0,$", ",-5,0"); break;     // no "$": runs into the next
      default: {
        const std::string& line = examples[static_cast<std::size_t>(i) % examples.size()];
        record = lab + line.substr(line.find(','));
      }
    }
    bytes += record;
  }
  if (lineFeedsAlone) {
    for (std::size_t at; (at = bytes.find("\r\n")) != std::string::npos;) bytes.erase(at, 1);
  }
  return bytes;
}

// Every output of a run in its scratch directory: the result file, the
// statistics file, the printer's file, each picture, the page without its
// date; standard error and how the run ended.
struct Outputs {
  std::vector<std::pair<std::string, std::string>> files;
  std::string errors;
  std::string end;
};

Outputs OutputsOf(const ScratchDirectory& scratch, const SessionOutcome& outcome) {
  Outputs outputs;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch.path)) {
    if (entry.is_regular_file()) names.push_back(std::filesystem::relative(entry.path(), scratch.path));
  }
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    std::string bytes = ReadWholeFile(scratch / name);
    if (name == "PAGE.HTML") bytes = std::regex_replace(bytes, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d)"), "DATE");
    if (name.ends_with(".PDF")) bytes = std::regex_replace(bytes, std::regex(R"(/CreationDate \([^)]*\))"), "DATE");
    outputs.files.emplace_back(name, std::move(bytes));
  }
  outputs.errors = outcome.errors;
  outputs.end = DescribeEnd(outcome);
  return outputs;
}

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// One run of the program whose stretches hold about `stretchBytes` bytes,
// with `jobs`, over `samples` written as S.PG, T.PG, ..., with `more`
// options, under a file-size limit of `fileBlocks` blocks where that is above
// 0. The sample files are not outputs.
Outputs RunWithJobs(const std::vector<std::string>& samples, int jobs, long stretchBytes,
                    const std::vector<std::string>& more = {}, int fileBlocks = 0) {
  ScratchDirectory scratch;
  std::filesystem::create_directory(scratch / "plots");
  SessionRun run = MeanBatchRun(scratch, Joined({"--jobs", std::to_string(jobs)}, more), false);
  run.program = GRAINSIZE_STRETCHES_BINARY;
  for (std::size_t k = 0; k < samples.size(); ++k) {
    const std::string name = std::string(1, static_cast<char>('S' + k)) + ".PG";
    WriteWholeFile(scratch / name, samples[k]);
    run.arguments.push_back(name);
  }
  run.environment = {"GRAINSIZE_TEST_STRETCH_BYTES=" + std::to_string(stretchBytes)};
  run.timeoutSeconds = 120;
  const SessionOutcome outcome = RunSession(fileBlocks > 0 ? UnderFileSizeLimit(run, fileBlocks) : run);
  for (std::size_t k = 0; k < samples.size(); ++k)
    std::filesystem::remove(scratch / (std::string(1, static_cast<char>('S' + k)) + ".PG"));
  return OutputsOf(scratch, outcome);
}

Outputs RunWithJobs(const std::string& sample, int jobs, long stretchBytes, const std::vector<std::string>& more = {},
                    int fileBlocks = 0) {
  return RunWithJobs(std::vector<std::string>{sample}, jobs, stretchBytes, more, fileBlocks);
}

// The two runs' outputs the same, file by file.
void ExpectSameOutputs(const Outputs& one, const Outputs& many) {
  EXPECT_EQ(many.end, one.end);
  EXPECT_EQ(many.errors, one.errors);
  ASSERT_EQ(many.files.size(), one.files.size());
  for (std::size_t k = 0; k < one.files.size(); ++k) {
    EXPECT_EQ(many.files[k].first, one.files[k].first);
    EXPECT_TRUE(many.files[k].second == one.files[k].second) << one.files[k].first << " differs";
  }
}

const std::vector<std::string> EveryOutput = {"--output", "R.CSV", "--statistics", "ST.CSV", "--printer", "P.PRN",
                                              "--plots", "plots", "--report", "PAGE.HTML"};
}  // namespace

// Each fault's line on standard error, the counts, every output file: with
// 2, 3 and 4 jobs as with 1, whether the stretches hold a line or several
// records, over CR LF and LF files, with the run going on past bad records
// or stopping at the first, from a lab number, and with a file that ends
// inside its last record.
TEST(Jobs, EveryOutputIsThatOfOneJob) {
  const std::string crLf = CruiseFile(260, false), lineFeeds = CruiseFile(260, true);
  const std::vector<std::string> besideEach = {"--statistics", "ST.CSV", "--printer", "P.PRN", "--plots", "plots",
                                               "--report", "PAGE.HTML"};
  const struct {
    const char* what;
    std::vector<std::string> samples;
    std::vector<std::string> options;
  } cases[] = {
      {"CR LF", {crLf}, EveryOutput},
      {"LF alone", {lineFeeds}, EveryOutput},
      {"stopping at the first bad record", {crLf}, Joined(EveryOutput, {"--stop-at-first-error"})},
      {"from a lab number", {crLf}, Joined(EveryOutput, {"--from", "c10100"})},
      {"ending inside its last record", {crLf + "C99999,F1,P7,C3,LAB,7,27"}, EveryOutput},
      {"two files, each with its result file beside it", {crLf, lineFeeds}, besideEach},
  };
  for (const auto& run : cases) {
    SCOPED_TRACE(run.what);
    const Outputs one = RunWithJobs(run.samples, 1, 1, run.options);
    ASSERT_GT(one.files.size(), 50u) << one.errors;
    for (const long stretchBytes : {1L, 700L, 6000L}) {
      for (const int jobs : {2, 3, 4}) {
        SCOPED_TRACE(std::to_string(jobs) + " jobs, stretches of " + std::to_string(stretchBytes) + " bytes");
        ExpectSameOutputs(one, RunWithJobs(run.samples, jobs, stretchBytes, run.options));
      }
    }
  }
  // The faults were all there to be named.
  const Outputs one = RunWithJobs(crLf, 1, 1, EveryOutput);
  for (const char* said : {"End of Record Character ($) NOT IN PROPER LOCATION", "the record has no lab number",
                           "warning: a negative class frequency", "above 100", "not 100 +/- 1", ": skipped\n",
                           "not measured"})
    EXPECT_NE(one.errors.find(said), std::string::npos) << said;
}

// PNG pictures are drawn by cairo in the helper threads while the
// program's thread typesets the printed reports as a PDF: the same bytes
// (the PDF but for its date).
TEST(Jobs, PngPicturesAndAPdfPrinterAreThoseOfOneJob) {
  const std::string sample = CruiseFile(40, false);
  const std::vector<std::string> options = {"--output", "R.CSV", "--plots", "plots", "--plot-format", "png",
                                            "--printer", "P.PDF"};
  ExpectSameOutputs(RunWithJobs(sample, 1, 1, options), RunWithJobs(sample, 4, 1, options));
}

// A file-size limit fails a write part-way, in the result file, the
// statistics file or the printer's file: every file as one job leaves it,
// the stop named once, exit status 1.
TEST(Jobs, AFailedWriteLeavesWhatOneJobLeaves) {
  const std::string sample = CruiseFile(400, false);
  const std::vector<std::string> outputs[] = {
      {"--output", "R.CSV"},
      {"--output", "R.CSV", "--statistics", "ST.CSV"},
      {"--output", "R.CSV", "--printer", "P.PRN"},
  };
  for (const std::vector<std::string>& options : outputs) {
    SCOPED_TRACE(options.back());
    const Outputs one = RunWithJobs(sample, 1, 700, options, 40);
    ASSERT_EQ(one.end, "exit 1") << one.errors;
    EXPECT_NE(one.errors.find(": File too large\n"), std::string::npos) << one.errors;
    ExpectSameOutputs(one, RunWithJobs(sample, 4, 700, options, 40));
  }
}

// A signal in the middle of a run with every output: each output ends at a
// whole record, all the records before the first one not written and none
// after, with one job and with four.
TEST(Jobs, ASignalEndsEveryOutputAtOneRecord) {
  const int records = 6000;
  std::string sample;
  for (int i = 1; i <= records; ++i) sample += Record("R" + std::to_string(100000 + i));
  for (const int jobs : {1, 4}) {
    SCOPED_TRACE(std::to_string(jobs) + " jobs");
    ScratchDirectory scratch;
    WriteWholeFile(scratch / "S.PG", sample);
    std::filesystem::create_directory(scratch / "plots");
    SessionRun run;
    run.program = GRAINSIZE_STRETCHES_BINARY;
    run.arguments = {"batch", "--method", "mean", "--diameter", "0.8", "--quiet", "--jobs", std::to_string(jobs),
                     "--output", "-", "--statistics", "ST.CSV", "--report", "PAGE.HTML", "--plots", "plots", "S.PG"};
    run.directory = scratch.path;
    run.environment = {"GRAINSIZE_TEST_STRETCH_BYTES=3000"};
    run.signalWhenShown = "R100400,";
    run.signal = SIGTERM;
    run.timeoutSeconds = 120;
    const SessionOutcome outcome = RunSession(run);
    EXPECT_EQ(DescribeEnd(outcome), "exit 143") << outcome.errors;
    EXPECT_EQ(outcome.errors, "grainsize: stopped by SIGTERM\n");
    const std::vector<std::string> lines = CrLfLines(outcome.screen);
    ASSERT_GT(lines.size(), 401u);
    const std::size_t done = lines.size() - 1;
    EXPECT_LT(done, static_cast<std::size_t>(records));
    for (std::size_t i = 1; i < lines.size(); ++i)
      ASSERT_TRUE(lines[i].starts_with("R" + std::to_string(100000 + i) + ",")) << lines[i];
    const std::vector<std::string> statistics = CrLfLines(ReadWholeFile(scratch / "ST.CSV"));
    ASSERT_EQ(statistics.size(), done + 1);
    EXPECT_TRUE(statistics.back().starts_with("R" + std::to_string(100000 + done) + ",")) << statistics.back();
    std::size_t pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(scratch / "plots"))
      pictures += entry.path().filename().string().starts_with("R");
    EXPECT_EQ(pictures, done);
    EXPECT_TRUE(std::filesystem::exists(scratch / ("plots/R" + std::to_string(100000 + done) + ".svg")));
    const std::string page = ReadWholeFile(scratch / "PAGE.HTML");
    EXPECT_NE(page.find("stopped by SIGTERM"), std::string::npos);
    EXPECT_NE(page.find("\"R" + std::to_string(100000 + done) + "\""), std::string::npos);
    EXPECT_EQ(page.find("\"R" + std::to_string(100000 + done + 1) + "\""), std::string::npos);
  }
}

// A number of threads from 1 up, as digits: anything else is a bad command
// line, named with the batch form's usual wording.
TEST(Jobs, BadCountsAreABadCommandLine) {
  const struct {
    std::vector<std::string> jobs;
    const char* error;
  } cases[] = {
      {{"--jobs", "0"}, "--jobs wants a number of threads from 1 to 1024, not '0'"},
      {{"--jobs", "-2"}, "--jobs wants a number of threads from 1 to 1024, not '-2'"},
      {{"--jobs", "four"}, "--jobs wants a number of threads from 1 to 1024, not 'four'"},
      {{"--jobs", "2.5"}, "--jobs wants a number of threads from 1 to 1024, not '2.5'"},
      {{"--jobs", "1025"}, "--jobs wants a number of threads from 1 to 1024, not '1025'"},
      {{"--jobs", "99999999999"}, "--jobs wants a number of threads from 1 to 1024, not '99999999999'"},
      {{"--jobs="}, "--jobs wants a number of threads from 1 to 1024, not ''"},
      {{"--jobs"}, "--jobs wants a value"},
  };
  ScratchDirectory scratch;
  WriteWholeFile(scratch / "S.PG", Record("AHE001"));
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.error);
    SessionRun run;
    run.program = GRAINSIZE_BINARY;
    run.arguments = {"batch", "--method", "mean", "--diameter", "0.8", "S.PG"};
    run.arguments.insert(run.arguments.end() - (bad.jobs.size() == 1 && bad.jobs[0] == "--jobs" ? 0 : 1),
                         bad.jobs.begin(), bad.jobs.end());
    run.directory = scratch.path;
    const SessionOutcome outcome = RunSession(run);
    EXPECT_EQ(DescribeEnd(outcome), "exit 2");
    EXPECT_EQ(outcome.errors, "grainsize batch: " + std::string(bad.error) + "\nTry 'grainsize batch --help'.\n");
    EXPECT_FALSE(std::filesystem::exists(scratch / "M_S.PG"));
  }
}
