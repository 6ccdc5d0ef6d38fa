// The result file's header and record lines, read back from a real file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <unistd.h>

#include "output/channel.h"
#include "platform/result_file.h"
#include "results/result_line.h"
#include "tests/samples/sample_lines.h"
#include "tests/support/fake_platform.h"

namespace {
// Each title is followed by a comma, the last one too, so 46 titles mean 46 commas. The phi titles
// from 13 to 0 begin with a blank where the negative ones have their sign.
const std::string HeaderLine =
    "Lab Number,Field ID,Project ID,Cruise ID,Requestor,Month,Day,Year,Latitude,Longitude,Sample Device,"
    "Location,Depth,Top,Bottom,Sample Weight,% Sand,% Gravel,% Silt,% Clay,Verbal Equivalent,Median,Mean,"
    "Standard Deviation,Skewness,Kurtosis,Extrapolation Method, 13  Phi Fq. %, 12  Phi Fq. %, 11  Phi Fq. %,"
    " 10  Phi Fq. %, 9  Phi Fq. %, 8  Phi Fq. %, 7  Phi Fq. %, 6  Phi Fq. %, 5  Phi Fq. %, 4  Phi Fq. %,"
    " 3  Phi Fq. %, 2  Phi Fq. %, 1  Phi Fq. %, 0  Phi Fq. %,-1  Phi Fq. %,-2  Phi Fq. %,-3  Phi Fq. %,"
    "-4  Phi Fq. %,-5  Phi Fq. %,";

// The revised frequencies 13 phi down to -5 phi of the sample below: class i holds i + 0.25.
const std::string FrequencyItems =
    " 19.25, 18.25, 17.25, 16.25, 15.25, 14.25, 13.25, 12.25, 11.25, 10.25,  9.25,  8.25,  7.25,"
    "  6.25,  5.25,  4.25,  3.25,  2.25,  1.25,";

class ResultLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FakeReset();
    // mkdtemp writes the directory's name over the X's, so the pattern must be an array that can
    // be changed, not a pointer to a literal.
    char pattern[] = "/tmp/result_line_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory = pattern;
    path = directory + "/M_SAMPLES.PG";
    ResultFileCreate(path);
    ResetChannelColumn(OutputChannel::ResultFile);
    analysis.end = AnalysisEnd::Analysed;
    analysis.percentages = {0.9, 58.4, 26.12, 14.58};  // gravel, sand, silt, clay
    // These try the edges of the two-decimal field: 100 fills its six characters, 1234.5 is too
    // wide and comes out as "%1234.50", and 12.345 rounds up to 12.35.
    analysis.statistics = {100, 1234.5, -1.5, 12.345, 0};
    analysis.verbalEquivalent = "SILTY SAND";
    // Every class holds a different value, so an item out of order or shifted by one class shows
    // up.
    for (int i = 1; i <= 19; ++i) analysis.table.RevisedFrequency[i] = i + 0.25;
    analysis.table.RevisedFrequency[20] = 77;  // the 14 phi class, never written
  }
  void TearDown() override {
    // Some tests have closed the file already and one leaves it open. The file is removed before
    // its directory, because rmdir takes an empty directory only.
    if (ResultFileIsOpen()) ResultFileClose();
    std::remove(path.c_str());
    rmdir(directory.c_str());
  }
  // Reads through a stream of its own while the result file may still be open, so it sees what has
  // left the writer's buffers by then.
  std::string FileBytes() const {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
  std::string ClosedFileBytes() {
    ResultFileClose();
    return FileBytes();
  }

  std::string directory, path;
  RecordAnalysis analysis;
};

constexpr ExtrapolationMethod Mean = ExtrapolationMethod::Mean;
}  // namespace

TEST_F(ResultLineTest, HeaderLineHas46Titles) {
  ASSERT_EQ(HeaderLine.size(), 527u);
  WriteResultHeader();
  EXPECT_EQ(ClosedFileBytes(), HeaderLine + "\r\n");
}

TEST_F(ResultLineTest, RecordLineOfEachMethod) {
  const struct {
    ExtrapolationMethod method;
    std::string word;
  } methods[] = {{ExtrapolationMethod::Linear, "LINEAR,"},
                 {ExtrapolationMethod::Exponential, "EXPONENTIAL,"},
                 {Mean, "MEAN_L_E,"}};
  std::string expected;
  for (const auto& method : methods) {
    EXPECT_TRUE(WriteResultLine(RecordOf(ExampleLine), analysis, method.method));
    // The line gives sand before gravel, 58.40 and then 0.90, though the percentages are stored
    // with gravel first.
    expected +=
        "AHE001,F12,P7,C3,LAB,7,27,98,40.5,-70.1,GRAB,SITE 4,12,0,2,35.2,"
        " 58.40,  0.90, 26.12, 14.58,SILTY SAND,100.00,%1234.50, -1.50, 12.35,  0.00," +
        method.word + FrequencyItems + "$\r\n";
  }
  EXPECT_EQ(ClosedFileBytes(), expected);
}

TEST_F(ResultLineTest, FieldsAreWrittenAsStored) {
  SampleRecord record = RecordOf(ExampleLine);
  record.field[5] = "";
  record.field[12] = " \"SITE 4\"";
  record.field[17] = "not written";  // the record line carries the revised values
  // Class 1 is -5 phi, the last frequency item, so its zero must stand right before the closing
  // "$".
  analysis.table.RevisedFrequency[1] = 0;
  WriteResultLine(record, analysis, Mean);
  const std::string line = ClosedFileBytes();
  const std::string start = "AHE001,F12,P7,C3,,7,27,98,40.5,-70.1,GRAB, \"SITE 4\",12,0,2,35.2, 58.40,";
  EXPECT_EQ(line.substr(0, start.size()), start);
  EXPECT_EQ(line.substr(line.size() - 10), "  0.00,$\r\n");
}

// A laboratory number read in double quotes can hold what no other field can.
TEST_F(ResultLineTest, CommasAndLineEndsOfAQuotedLabNumberBecomeBlanks) {
  SampleRecord record = RecordOf(ExampleLine);
  record.field[1] = "AHE,001\r\nX";
  WriteResultLine(record, analysis, Mean);
  const std::string line = ClosedFileBytes();
  // The comma, the CR and the LF give one blank each, so the number keeps its ten characters. A
  // comma left in it would make 47 below and shift the columns after it.
  EXPECT_EQ(line.substr(0, 15), "AHE 001  X,F12,");
  EXPECT_EQ(std::count(line.begin(), line.end(), ','), 46);
  EXPECT_EQ(line.find("\r\n"), line.size() - 2);
}

TEST_F(ResultLineTest, EachLineIsInTheFileBeforeTheNextRecord) {
  WriteResultHeader();
  WriteResultLine(RecordOf(ExampleLine), analysis, Mean);
  // Closing first would write out any buffered text and so hide a line that was held back. The 529
  // below is the header's 527 characters and its line end.
  const std::string written = FileBytes();  // the file still open
  EXPECT_EQ(written.substr(0, 529), HeaderLine + "\r\n");
  EXPECT_EQ(written.substr(written.size() - 3), "$\r\n");
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 2);
}

// The callers hand over finite values; should one slip through, no such value
// and no half line reaches the file.
TEST_F(ResultLineTest, ValueThatIsNotANumberIsNeverWritten) {
  WriteResultHeader();
  const double notFinite[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};
  for (double bad : notFinite) {
    // The last place is the line's final frequency item, with good values all before it. A writer
    // that checked each value as it went would leave a half line there, so the check has to come
    // before the first write.
    for (int place = 0; place < 3; ++place) {
      RecordAnalysis broken = analysis;
      if (place == 0) broken.percentages.clay = bad;
      if (place == 1) broken.statistics.kurtosis = bad;
      if (place == 2) broken.table.RevisedFrequency[1] = bad;
      EXPECT_FALSE(WriteResultLine(RecordOf(ExampleLine), broken, Mean));
    }
  }
  // The nine refused records must leave no byte behind the header.
  EXPECT_EQ(ClosedFileBytes(), HeaderLine + "\r\n");
}
