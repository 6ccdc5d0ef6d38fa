// Whole sessions with --statistics: the screen, the printer stream and the
// result file are those of a run without it, the statistics file holds a
// line per accepted record across passes, and it never destroys another file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/sessions/program_session.h"
#include "tests/sessions/session_records.h"
#include "tests/sessions/promises.h"

namespace {

const std::string Header =
    "Lab Number,Method,Phi 5,Phi 10,Phi 16,Phi 25,Phi 50,Phi 75,Phi 84,Phi 90,Phi 95,D10 um,D50 um,D90 um,"
    "Graphic Mean,Graphic Sorting,Graphic Skewness,Graphic Kurtosis,Mean Size,Sorting,Skewness,Kurtosis,"
    "Moment Mean,Moment Standard Deviation,Moment Skewness,Moment Kurtosis,Gravel %,Sand %,Mud %,Textural Group,"
    "D25 um,D75 um,D90/D10,D90-D10 um,D75/D25,D75-D25 um,Arithmetic Mean um,Arithmetic Sorting um,"
    "Arithmetic Skewness,Arithmetic Kurtosis,Geometric Mean um,Geometric Sorting,Geometric Skewness,"
    "Geometric Kurtosis,Logarithmic Mean phi,Logarithmic Sorting phi,Logarithmic Skewness,Logarithmic Kurtosis";

// Options (no printing, Mean, 0.8 micron, the key), drive and path defaults.
const std::string Options = "n\nm\n0.8\n\n\n\n";

std::string FirstField(const std::string& line) { return line.substr(0, line.find(',')); }

// The fields of a line, from 0, and one without its blanks.
std::vector<std::string> FieldsOf(const std::string& line) {
  std::vector<std::string> fields(1);
  for (const char c : line) {
    if (c == ',') fields.emplace_back();
    else fields.back() += c;
  }
  return fields;
}

std::string Unpadded(std::string field) {
  field.erase(0, field.find_first_not_of(' '));
  return field;
}

// The lines of a statistics file, each checked whole: the header first,
// then 48 fields a line, no number without a value, no signed zero.
std::vector<std::string> StatisticsLines(const std::string& path) {
  const std::string bytes = ReadWholeFile(path);
  ExpectNoNotFiniteWords("statistics file", bytes);
  EXPECT_EQ(bytes.find("-0.0000"), std::string::npos);
  EXPECT_TRUE(bytes.ends_with("\r\n")) << "the statistics file ends inside a line";
  std::vector<std::string> lines = CrLfLines(bytes);
  EXPECT_FALSE(lines.empty());
  if (lines.empty()) return lines;
  EXPECT_EQ(lines[0], Header);
  for (const std::string& line : lines) {
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 47) << line;
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
  }
  lines.erase(lines.begin());
  return lines;
}

TEST(StatisticsSession, ExampleFileAddsALinePerAcceptedRecordAndChangesNothingElse) {
  const std::string script = "y\nm\n0.8\n\n\n\nSAMPLES.PG\nAHE001\n\n\nn\nkkq\n";
  ScratchDirectory plain, withStatistics;
  WriteWholeFile(plain / "SAMPLES.PG", SourceFile("examples/SAMPLES.PG"));
  WriteWholeFile(withStatistics / "SAMPLES.PG", SourceFile("examples/SAMPLES.PG"));
  const SessionOutcome without = RunGrainsize(plain, script);
  const SessionOutcome with =
      RunGrainsize(withStatistics, script, {"--statistics", withStatistics / "stats.csv"});
  ASSERT_EQ(DescribeEnd(without), "exit 0") << without.errors;
  ASSERT_EQ(DescribeEnd(with), "exit 0") << with.errors;
  EXPECT_EQ(with.screen, without.screen);
  EXPECT_EQ(ReadWholeFile(withStatistics / "printer.prn"), ReadWholeFile(plain / "printer.prn"));
  EXPECT_EQ(ReadWholeFile(withStatistics / "M_SAMPLES.PG"), ReadWholeFile(plain / "M_SAMPLES.PG"));

  // The records of the result file, the two rejected ones (AHE012, AHE020) left out.
  const std::vector<std::string> results = ExpectPromisesKept(withStatistics, with, "M_SAMPLES.PG");
  const std::vector<std::string> lines = StatisticsLines(withStatistics / "stats.csv");
  ASSERT_EQ(results.size(), 30u);
  ASSERT_EQ(lines.size(), 30u);
  // The gravel and sand of each line are the result line's % Gravel and
  // % Sand, the logarithmic mean the report's moment mean; each record has
  // a group.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(FirstField(lines[i]), FirstField(results[i]));
    EXPECT_TRUE(lines[i].starts_with(FirstField(results[i]) + ",MEAN_L_E,")) << lines[i];
    const std::vector<std::string> statistics = FieldsOf(lines[i]), result = FieldsOf(results[i]);
    ASSERT_EQ(statistics.size(), 48u);
    ASSERT_GE(result.size(), 20u);
    EXPECT_EQ(statistics[26], Unpadded(result[17])) << lines[i];
    EXPECT_EQ(statistics[27], Unpadded(result[16])) << lines[i];
    EXPECT_NE(statistics[29], "") << lines[i];
    EXPECT_EQ(statistics[44], statistics[22]) << lines[i];
  }
  EXPECT_EQ(FirstField(lines.back()), "AHE032");  // the record spread over several lines
}

// The file is made at the first pass; the later passes add their lines under
// the same header, also a pass that writes no result file.
TEST(StatisticsSession, LaterPassesAppendUnderTheSameHeader) {
  ScratchDirectory scratch;
  WriteWholeFile(scratch / "S.PG", Record("AHE001") + Record("AHE002"));
  const std::string withResults = Options + "S.PG\nAHE001\n\n\nn\n";
  const std::string withoutResults = Options + "S.PG\nAHE002\nn\nn\n";
  const SessionOutcome outcome = RunGrainsize(scratch, withResults + "c\n" + withoutResults + "c\n" + withResults + "q\n",
                                              {"--statistics=" + scratch / "stats.csv"});
  ASSERT_EQ(DescribeEnd(outcome), "exit 0") << outcome.errors;
  const std::vector<std::string> lines = StatisticsLines(scratch / "stats.csv");
  ASSERT_EQ(lines.size(), 5u);
  const char* labNumbers[] = {"AHE001", "AHE002", "AHE002", "AHE001", "AHE002"};
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(FirstField(lines[i]), labNumbers[i]);
  EXPECT_EQ(lines[0].substr(6), lines[1].substr(6));  // the same data under both numbers
  EXPECT_EQ(lines[3], lines[0]);
}

// A stop in the middle of a pass keeps the lines of the records before it.
TEST(StatisticsSession, AStopKeepsTheLinesWritten) {
  ScratchDirectory scratch;
  std::string shortRecord = Record("AHE003");
  shortRecord.replace(shortRecord.find(",-5,0,$"), 7, ",-5,$");  // 67 fields
  WriteWholeFile(scratch / "S.PG", Record("AHE001") + Record("AHE002") + shortRecord);
  const SessionOutcome outcome =
      RunGrainsize(scratch, Options + "S.PG\nAHE001\n\n\nn\n", {"--statistics", scratch / "stats.csv"});
  EXPECT_EQ(DescribeEnd(outcome), "exit 1") << outcome.errors;
  const std::vector<std::string> lines = StatisticsLines(scratch / "stats.csv");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(FirstField(lines[1]), "AHE002");
}

// The statistics file never replaces the sample file, nor is it replaced by
// the result file or read as a later pass's sample file; the stop comes
// before anything is made or cut.
TEST(StatisticsSession, NeverDestroysAnotherFile) {
  struct RefusalCase {
    const char* what;
    std::string statisticsName;  // in the scratch directory
    std::string script;
    const char* message;         // {dir} the scratch directory
    std::size_t linesKept;  // in the statistics file, header included; 0: not made
  };
  const std::string pass = Options + "S.PG\nAHE001\n\n\nn\n";
  const RefusalCase cases[] = {
      {"the sample file", "S.PG", pass, "The statistics file {dir}/S.PG would overwrite the sample file C:\\S.PG", 0},
      {"the sample file by another name", "./S.PG", pass,
       "The statistics file {dir}/./S.PG would overwrite the sample file C:\\S.PG", 0},
      {"the result file", "STATS.CSV", Options + "S.PG\nAHE001\n\nC:\\stats.csv\n",
       "The result file C:\\stats.csv would overwrite the statistics file {dir}/STATS.CSV", 1},
      {"a later pass's result file", "STATS.CSV", pass + "c\n" + Options + "S.PG\nAHE001\n\nC:\\STATS.CSV\n",
       "The result file C:\\STATS.CSV would overwrite the statistics file {dir}/STATS.CSV", 3},
      {"a later pass's sample file", "STATS.CSV", pass + "c\n" + Options + "STATS.CSV\n\n",
       "The statistics file {dir}/STATS.CSV would overwrite the sample file C:\\STATS.CSV", 3},
      {"in a directory that does not exist", "NODIR/STATS.CSV", pass, "Path not found", 0},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDirectory scratch;
    const std::string sample = Record("AHE001") + Record("AHE002");
    WriteWholeFile(scratch / "S.PG", sample);
    WriteWholeFile(scratch / "M_S.PG", "an old result file\r\n");
    const SessionOutcome outcome = RunGrainsize(scratch, c.script, {"--statistics", scratch / c.statisticsName});
    EXPECT_EQ(DescribeEnd(outcome), "exit 1") << outcome.errors;
    std::string message = c.message;
    if (const std::size_t at = message.find("{dir}"); at != std::string::npos) message.replace(at, 5, scratch.path);
    EXPECT_EQ(outcome.errors, message + "\n");
    EXPECT_EQ(ReadWholeFile(scratch / "S.PG"), sample);
    if (c.linesKept == 0) {
      EXPECT_EQ(ReadWholeFile(scratch / "M_S.PG"), "an old result file\r\n");
      EXPECT_FALSE(std::filesystem::exists(scratch / "STATS.CSV"));
    } else {
      EXPECT_EQ(StatisticsLines(scratch / c.statisticsName).size() + 1, c.linesKept);
    }
  }
}

TEST(StatisticsSession, CommandLine) {
  const struct {
    std::vector<std::string> arguments;
    const char* end;
    const char* output;
  } cases[] = {
      {{"--statistics"}, "exit 2", "--statistics wants a value"},
      {{"--statistics="}, "exit 2", "--statistics wants a file name"},
      {{"--help"}, "exit 0", "[--statistics FILE]"},
      {{"--help"}, "exit 0", "\n  --statistics FILE\n"},
  };
  for (const auto& c : cases) {
    SessionRun run;
    run.program = GRAINSIZE_BINARY;
    run.arguments = c.arguments;
    const SessionOutcome outcome = RunSession(run);
    EXPECT_EQ(DescribeEnd(outcome), c.end) << c.arguments[0];
    EXPECT_NE((outcome.screen + outcome.errors).find(c.output), std::string::npos)
        << outcome.screen << outcome.errors;
  }
}

}  // namespace

// With the statistics file, the batch form names each record whose
// percentiles fall in the open coarsest class, once, as a warning the
// summary counts; without it, the record is not warned about.
TEST(StatisticsSession, TheBatchWarnsOfPercentilesItCannotMeasure) {
  ScratchDirectory scratch;
  std::string coarse = Record("AHE002");
  const std::string from = "2,30.1,1,8.2,0,1.7,-1,0.9,-2,0.5,-3,0.1,-4,0,-5,0,";
  coarse.replace(coarse.find(from), from.size(), "2,30.1,1,30,0,30,-1,30,-2,30,-3,30,-4,30,-5,30,");
  WriteWholeFile(scratch / "S.PG", Record("AHE001") + coarse);
  for (const bool withStatistics : {true, false}) {
    SCOPED_TRACE(withStatistics ? "with the statistics file" : "without it");
    SessionRun run;
    run.program = GRAINSIZE_BINARY;
    run.arguments = {"batch", "--method", "mean", "--diameter", "0.8", "--quiet", "S.PG"};
    if (withStatistics) run.arguments.insert(run.arguments.begin() + 1, {"--statistics", "st.csv"});
    run.directory = scratch.path;
    const SessionOutcome outcome = RunSession(run);
    EXPECT_EQ(DescribeEnd(outcome), "exit 0") << outcome.errors;
    const std::string warning =
        "S.PG:2: AHE002: warning: Phi 5, Phi 10, Phi 16, Phi 25 not measured: they fall in the open class coarser "
        "than -5 phi\n";
    const std::string warnings = withStatistics ? "1" : "0";
    EXPECT_EQ(outcome.errors, (withStatistics ? warning : "") + "S.PG: 2 records read, 2 written, 0 rejected, 0 skipped, " +
                                  warnings + " warnings\ngrainsize batch: 1 file, 2 records read, 2 written, 0 rejected, "
                                  "0 skipped, " + warnings + " warnings\n");
  }
}
