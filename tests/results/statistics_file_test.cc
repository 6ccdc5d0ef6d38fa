// The statistics file: its header and lines byte for byte, the four-decimal
// numbers, the empty fields, and the file across passes, read back from a
// real file.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>

#include "classification/grain_size_statistics.h"
#include "platform/line_file.h"
#include "platform/sample_file.h"
#include "results/statistics_file.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temporary_file.h"

namespace {
const std::string Header =
    "Lab Number,Method,Phi 5,Phi 10,Phi 16,Phi 25,Phi 50,Phi 75,Phi 84,Phi 90,Phi 95,D10 um,D50 um,D90 um,"
    "Graphic Mean,Graphic Sorting,Graphic Skewness,Graphic Kurtosis,Mean Size,Sorting,Skewness,Kurtosis,"
    "Moment Mean,Moment Standard Deviation,Moment Skewness,Moment Kurtosis";

// Classes 6 on with their midpoints at 0, 1, 2, ... phi.
WorkingCurve CurveOf(std::initializer_list<double> values) {
  WorkingCurve curve;
  curve.count = 20;
  curve.step = 1;
  curve.start = -5;
  int i = 6;
  for (double value : values) curve.values[i++] = value;
  return curve;
}

// An analysed record of the curve, with the curve's own moment measures.
RecordAnalysis AnalysisOf(const WorkingCurve& curve) {
  RecordAnalysis analysis;
  analysis.end = AnalysisEnd::Analysed;
  analysis.curve = curve;
  analysis.statistics = ComputeGrainSizeStatistics(curve);
  return analysis;
}

SampleRecord RecordOf(const std::string& labNumber) {
  SampleRecord record;
  record.field[1] = labNumber;
  return record;
}

std::string LineOf(const SampleRecord& record, const RecordAnalysis& analysis,
                   ExtrapolationMethod method = ExtrapolationMethod::Mean) {
  std::string line;
  AppendStatisticsLine(line, record, analysis, method);
  return line;
}

std::string FourDecimals(double value) {
  std::string text;
  AppendFourDecimals(text, value);
  return text;
}

// The worked example (classes at 0 to 7 phi holding 5, 15, 30, 25, 15, 6, 3,
// 1 percent): the percentiles, diameters and graphic measures worked by hand
// in tests/classification/graphic_statistics_test.cc, and the moments
// S1 = 265, S2 = 907, S3 = 3631, S4 = 16399 over 100: mean 2.65, corrected
// variance 2.0475 - 1/12, so a deviation of 1.4015, skewness
// 0.5 * 1.42275 / 2.7528 = 0.2584 and kurtosis 12.3274 / 3.8580 - 3 = 0.1953.
const std::string WorkedLine =
    "AHE001,MEAN_L_E,0.5000,0.8333,1.2333,1.6667,2.5000,3.5000,4.1000,4.5000,5.3333,"
    "44.1942,176.7767,561.2310,2.6111,1.4490,0.1443,1.0805,"
    "fine sand,poorly sorted,fine skewed,mesokurtic,2.6500,1.4015,0.2584,0.1953";
}  // namespace

TEST(StatisticsLine, HeaderHas26Titles) {
  EXPECT_EQ(std::string(StatisticsHeader), Header);
}

TEST(StatisticsLine, WorkedExampleByteForByte) {
  const WorkingCurve worked = CurveOf({5, 15, 30, 25, 15, 6, 3, 1});
  EXPECT_EQ(LineOf(RecordOf("AHE001"), AnalysisOf(worked)), WorkedLine);
}

// The laboratory number as the result line writes it, and the method's word.
TEST(StatisticsLine, LabNumberAndMethod) {
  const struct {
    const char* labNumber;
    ExtrapolationMethod method;
    const char* start;
  } cases[] = {
      {"AHE001", ExtrapolationMethod::Linear, "AHE001,LINEAR,0.5000,"},
      {"AHE001", ExtrapolationMethod::Exponential, "AHE001,EXPONENTIAL,0.5000,"},
      {"AHE001", ExtrapolationMethod::Mean, "AHE001,MEAN_L_E,0.5000,"},
      {"AHE,00\r\n1", ExtrapolationMethod::Mean, "AHE 00  1,MEAN_L_E,0.5000,"},
      {"", ExtrapolationMethod::Mean, ",MEAN_L_E,0.5000,"},
  };
  const RecordAnalysis analysis = AnalysisOf(CurveOf({5, 15, 30, 25, 15, 6, 3, 1}));
  for (const auto& c : cases) {
    const std::string line = LineOf(RecordOf(c.labNumber), analysis, c.method);
    EXPECT_TRUE(line.starts_with(c.start)) << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 25) << line;
  }
}

// A running sum of 94 has no phi 95, and so no sorting, skewness or
// kurtosis, nor their terms; the moments that round to zero have no sign.
TEST(StatisticsLine, FieldsThatCannotBeFormedAreEmpty) {
  RecordAnalysis analysis = AnalysisOf(CurveOf({5, 15, 30, 25, 15, 4}));
  analysis.statistics = {2.5, -0.00004, 0, -1e-9, -0.0};
  EXPECT_EQ(LineOf(RecordOf("AHE002"), analysis),
            "AHE002,MEAN_L_E,0.5000,0.8333,1.2333,1.6667,2.5000,3.5000,4.1000,4.5000,,"
            "44.1942,176.7767,561.2310,2.6111,,,,fine sand,,,,0.0000,0.0000,0.0000,0.0000");
  // An empty curve: only the laboratory number, the method and the moments.
  const RecordAnalysis empty = AnalysisOf(CurveOf({}));
  EXPECT_EQ(LineOf(RecordOf("AHE003"), empty), "AHE003,MEAN_L_E,,,,,,,,,,,,,,,,,,,,,0.0000,0.0000,0.0000,0.0000");
}

TEST(StatisticsLine, FourDecimals) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "0.0000"},          {-0.0, "0.0000"},        {-0.00004999, "0.0000"},
      {-1e-300, "0.0000"},    {0.00005001, "0.0001"},  {-0.00005001, "-0.0001"},
      {2.5, "2.5000"},        {-1.23456, "-1.2346"},   {12345.67891, "12345.6789"},
      {1e20, "100000000000000000000.0000"},
  };
  for (const auto& c : cases) EXPECT_EQ(FourDecimals(c.value), c.text) << c.value;
  // The widest finite number: 309 digits before the point.
  EXPECT_EQ(FourDecimals(-DBL_MAX).size(), 1u + 309 + 5);
}

// The four decimals against printf's "%.4f" with its "-0.0000" written
// without the sign, over the values a line holds: phi sizes and measures,
// diameters in microns, ten-thousandths a hair off their decimal, exact ties
// at the fifth decimal, small negatives, and any magnitude now and then.
TEST(StatisticsLine, FourDecimalsAsPrintfWritesThem) {
#if defined(__SANITIZE_ADDRESS__)
  constexpr int Count = 100000;  // the instrumented build is many times slower
#else
  constexpr int Count = 1000000;
#endif
  const auto byPrintf = [](double value) {
    char text[330];
    const int length = std::snprintf(text, sizeof text, "%.4f", value);
    const std::string printed(text, static_cast<std::size_t>(length));
    return printed == "-0.0000" ? std::string("0.0000") : printed;
  };
  std::mt19937_64 random(29);
  std::uniform_real_distribution<double> phi(-10.0, 20.0);
  std::uniform_real_distribution<double> decade(-8.0, 8.0);
  for (int n = 0; n < Count; ++n) {
    double value;
    switch (n % 6) {
      case 0: value = phi(random); break;
      case 1: value = std::pow(10.0, decade(random)) * (random() % 2 ? 1 : -1); break;
      case 2:
        value = std::nextafter((static_cast<int>(random() % 400000) - 100000) / 10000.0, n % 4 ? INFINITY : 0.0);
        break;
      case 3: value = (static_cast<double>(random() % 2000000) - 1000000 + 0.5) / 16; break;
      case 4: value = -0.0001 * std::ldexp(static_cast<double>(random() % 4096), -11); break;
      default: value = std::bit_cast<double>(random()); break;
    }
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(FourDecimals(value), byPrintf(value)) << std::hexfloat << value;
  }
}

namespace {
// A sample file open from a scratch directory, and the statistics file beside it.
class StatisticsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    FakeReset();
    SampleFileOpen(sample.path);
  }
  void TearDown() override {
    LineFileClose();
    SampleFileClose();
    std::remove(path.c_str());
  }
  template <typename Action>
  static std::string StopMessage(Action action) {
    try {
      action();
    } catch (const ProgramStopped& stop) {
      return stop.message;
    }
    return "(no stop)";
  }
  std::string FileBytes() const {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  TemporaryFile sample{"AHE001,F12,$\r\n"};
  std::string path = sample.directory + "/STATS.CSV";
  RecordAnalysis worked = AnalysisOf(CurveOf({5, 15, 30, 25, 15, 6, 3, 1}));
};
}  // namespace

// The first pass replaces the file and writes the header; a later pass
// appends under it. Each line is in the file as soon as it is written.
TEST_F(StatisticsFile, HeaderOnceAndALinePerRecordAcrossPasses) {
  std::ofstream(path, std::ios::binary) << "an old file that is longer than the header line, "
                                        << std::string(300, 'x') << "\r\n";
  StatisticsFileForPass(path);
  EXPECT_EQ(FileBytes(), Header + "\r\n");
  WriteStatisticsLine(RecordOf("AHE001"), worked, ExtrapolationMethod::Mean);
  EXPECT_EQ(FileBytes(), Header + "\r\n" + WorkedLine + "\r\n");
  StatisticsFileForPass(path);
  WriteStatisticsLine(RecordOf("AHE001"), worked, ExtrapolationMethod::Mean);
  LineFileClose();
  EXPECT_EQ(FileBytes(), Header + "\r\n" + WorkedLine + "\r\n" + WorkedLine + "\r\n");
}

// The sample file is never replaced, under whatever name it is given; nor
// is the statistics file read as a later pass's sample file.
TEST_F(StatisticsFile, RefusesTheSampleFile) {
  for (const std::string& name : {sample.path, sample.directory + "/./SAMPLES.PG"}) {
    EXPECT_EQ(StopMessage([&] { StatisticsFileForPass(name); }), StatisticsOverSampleFileText) << name;
    EXPECT_FALSE(LineFileIsOpen());
    std::ifstream file(sample.path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "AHE001,F12,$\r\n") << name;
  }
  StatisticsFileForPass(path);
  WriteStatisticsLine(RecordOf("AHE001"), worked, ExtrapolationMethod::Mean);
  SampleFileClose();
  SampleFileOpen(path);
  EXPECT_EQ(StopMessage([&] { StatisticsFileForPass(path); }), StatisticsOverSampleFileText);
  LineFileClose();
  EXPECT_EQ(FileBytes(), Header + "\r\n" + WorkedLine + "\r\n");
  EXPECT_EQ(std::string(StatisticsOverSampleFileText), "Statistics file would overwrite the data file being read");
}
