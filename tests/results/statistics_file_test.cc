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
#include <vector>

#include "classification/class_percentages.h"
#include "classification/grain_size_statistics.h"
#include "output/picture.h"
#include "platform/line_file.h"
#include "platform/sample_file.h"
#include "results/statistics_file.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temporary_file.h"

namespace {
// The 26 titles the file first had, then the 22 after them.
const std::string FirstTitles =
    "Lab Number,Method,Phi 5,Phi 10,Phi 16,Phi 25,Phi 50,Phi 75,Phi 84,Phi 90,Phi 95,D10 um,D50 um,D90 um,"
    "Graphic Mean,Graphic Sorting,Graphic Skewness,Graphic Kurtosis,Mean Size,Sorting,Skewness,Kurtosis,"
    "Moment Mean,Moment Standard Deviation,Moment Skewness,Moment Kurtosis";
const std::string Header =
    FirstTitles +
    ",Gravel %,Sand %,Mud %,Textural Group,D25 um,D75 um,D90/D10,D90-D10 um,D75/D25,D75-D25 um,"
    "Arithmetic Mean um,Arithmetic Sorting um,Arithmetic Skewness,Arithmetic Kurtosis,Geometric Mean um,"
    "Geometric Sorting,Geometric Skewness,Geometric Kurtosis,Logarithmic Mean phi,Logarithmic Sorting phi,"
    "Logarithmic Skewness,Logarithmic Kurtosis";
constexpr long Commas = 47;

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

// The same with the classes' usual midpoints (class 1 at -5.5 phi, open on
// its coarse side), holding `values` from class 1 on.
WorkingCurve StandardCurveOf(std::initializer_list<double> values) {
  WorkingCurve curve = CurveOf({});
  curve.start = -5.5;
  int i = 1;
  for (double value : values) curve.values[i++] = value;
  return curve;
}

// An analysed record of the curve, with the curve's own class percentages
// and moment measures.
RecordAnalysis AnalysisOf(const WorkingCurve& curve) {
  RecordAnalysis analysis;
  analysis.end = AnalysisEnd::Analysed;
  analysis.curve = curve;
  analysis.percentages = ComputeClassPercentages(curve.values);
  analysis.statistics = ComputeGrainSizeStatistics(curve);
  analysis.graphic = ComputeGraphicStatistics(curve);
  analysis.usual = ComputeUsualMoments(curve);
  analysis.graphicComputed = true;
  return analysis;
}

// The fields of a line, from 0.
std::vector<std::string> FieldsOf(const std::string& line) {
  std::vector<std::string> fields(1);
  for (const char c : line) {
    if (c == ',') fields.emplace_back();
    else fields.back() += c;
  }
  return fields;
}
constexpr int GravelColumn = 26, SandColumn = 27, MudColumn = 28, GroupColumn = 29;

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
// Then no gravel (0.001, the guarded 0), 90 of sand and 10 (and 0.001) of
// mud: a sand:mud ratio of 9, "sand". D25 = 1000 x 2^-3.5 = 88.3883 and
// D75 = 1000 x 2^(-5/3) = 314.9803; D90/D10 = 2^(11/3) = 12.6992, D90 - D10 =
// 561.2310 - 44.1942, D75/D25 = 2^(11/6) = 3.5636, D75 - D25 = 226.5919. The
// sizes are 1000, 500, ..., 7.8125 micrometres: the arithmetic mean is
// 24304.6875 / 100 = 243.0469, mu2 = 211914475/4096 (a sorting of 227.4575),
// mu3 = 2868332597625/131072 and mu4 = 293745949275173125/16777216, so a
// skewness of 1.8596 and a kurtosis of 6.5411. In phi, without the
// corrections: mean 2.65, sorting sqrt(2.0475) = 1.4309, skewness
// 1.42275 / 2.0475^1.5 = 0.4856, kurtosis 13.32193125 / 2.0475^2 = 3.1777;
// the geometric mean 1000 x 2^-2.65 = 159.3201, sorting 2^1.4309 = 2.6962,
// the skewness turned.
const std::string WorkedLine =
    "AHE001,MEAN_L_E,0.5000,0.8333,1.2333,1.6667,2.5000,3.5000,4.1000,4.5000,5.3333,"
    "44.1942,176.7767,561.2310,2.6111,1.4490,0.1443,1.0805,"
    "fine sand,poorly sorted,fine skewed,mesokurtic,2.6500,1.4015,0.2584,0.1953,"
    "0.00,90.00,10.00,sand,88.3883,314.9803,12.6992,517.0369,3.5636,226.5919,"
    "243.0469,227.4575,1.8596,6.5411,159.3201,2.6962,-0.4856,3.1777,2.6500,1.4309,0.4856,3.1777";
}  // namespace

TEST(StatisticsLine, HeaderHas48TitlesTheFirst26AsBefore) {
  EXPECT_EQ(std::string(StatisticsHeader), Header);
  EXPECT_TRUE(std::string(StatisticsHeader).starts_with(FirstTitles + ","));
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
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), Commas) << line;
  }
}

// A running sum of 94 has no phi 95, and so no sorting, skewness or
// kurtosis, nor their terms; the moments that round to zero have no sign.
TEST(StatisticsLine, FieldsThatCannotBeFormedAreEmpty) {
  RecordAnalysis analysis = AnalysisOf(CurveOf({5, 15, 30, 25, 15, 4}));
  analysis.statistics = {2.5, -0.00004, 0.00001, -1e-9, -0.0};
  EXPECT_EQ(LineOf(RecordOf("AHE002"), analysis),
            "AHE002,MEAN_L_E,0.5000,0.8333,1.2333,1.6667,2.5000,3.5000,4.1000,4.5000,,"
            "44.1942,176.7767,561.2310,2.6111,,,,fine sand,,,,0.0000,0.0000,0.0000,0.0000,"
            "0.00,90.00,4.00,sand,88.3883,314.9803,12.6992,517.0369,3.5636,226.5919,"
            "257.3138,227.2487,1.8562,6.4341,183.4160,2.3106,-0.0342,2.5243,2.4468,1.2083,0.0342,2.5243");
  // An empty curve: the laboratory number, the method, the report's mean,
  // the percentages (each the guarded 0) and the group of no sand and no mud.
  const RecordAnalysis empty = AnalysisOf(CurveOf({}));
  EXPECT_EQ(LineOf(RecordOf("AHE003"), empty),
            "AHE003,MEAN_L_E,,,,,,,,,,,,,,,,,,,,,0.0000,,,,0.00,0.00,0.00,sand,,,,,,,,,,,,,,,,,,");
}

// All in one class: the corrected variance is below 0, so the report's
// standard deviation, skewness and kurtosis are empty (where the result file
// has 0.00), and no moment form has a spread; the means are the class's
// midpoint, 3 phi or 125 micrometres. Its percentiles run evenly through
// the class, 2.5 + p / 100 phi.
TEST(StatisticsLine, OneClassHasNoSpread) {
  const RecordAnalysis analysis = AnalysisOf(CurveOf({0, 0, 0, 100}));
  EXPECT_LT(analysis.statistics.mean, 3.0001);
  EXPECT_EQ(analysis.statistics.standardDeviation, 0);
  EXPECT_EQ(LineOf(RecordOf("AHE004"), analysis),
            "AHE004,MEAN_L_E,2.5500,2.6000,2.6600,2.7500,3.0000,3.2500,3.3400,3.4000,3.4500,"
            "94.7323,125.0000,164.9385,3.0000,0.3064,0.0000,0.7377,"
            "very fine sand,very well sorted,symmetrical,platykurtic,3.0000,,,,"
            "0.00,100.00,0.00,sand,105.1121,148.6509,1.7411,70.2062,1.4142,43.5388,"
            "125.0000,,,,125.0000,,,,3.0000,,,");
}

// 30 % in the open class coarser than -5 phi: the 5 to 25 % points lie in
// it and are empty, with D75, D90, their ratios and spreads and every
// graphic measure and term; the 50 % point and those finer are measured.
// The moments take the class at its midpoint, -5.5 phi. By hand: 30 of
// gravel, 65 of sand, 5 of mud, a ratio of 13: "sandy gravel"; phi 50 = 1
// (35 % reached at 0 phi, 50 at 1), phi 75 = 3 - 10/15, phi 84 = 3 - 1/15,
// phi 90 = 4 - 5/10, phi 95 = 4.
TEST(StatisticsLine, ThirtyPercentCoarserThanMinusFivePhi) {
  const RecordAnalysis analysis = AnalysisOf(StandardCurveOf({30, 0, 0, 0, 0, 5, 15, 20, 15, 10, 5}));
  EXPECT_EQ(LineOf(RecordOf("AHE005"), analysis),
            "AHE005,MEAN_L_E,,,,,1.0000,2.3333,2.9333,3.5000,4.0000,88.3883,500.0000,,"
            ",,,,,,,,-0.3500,3.5418,-0.2784,-1.3051,"
            "30.00,65.00,5.00,sandy gravel,198.4251,,,,,,"
            "13861.5026,20553.9366,0.8722,1.7617,1274.5606,11.7413,0.5513,1.7120,-0.3500,3.5535,-0.5513,1.7120");
}

// The percentages are the result file's text without its field's blanks:
// the same rounding of the value's decimal form (a 5 after the places
// rounds up, so 2.345 is 2.35 where printf's "%.2f" gives 2.34), "-0.00" for
// a small negative one; a value the result file's field cannot hold is
// empty, and so is the group.
TEST(StatisticsLine, PercentagesAreTheResultFilesText) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.001, "0.00"},     {0.004999, "0.00"},  {0.005, "0.01"},     {2.345, "2.35"},
      {12.345, "12.35"},   {99.995, "100.00"},  {100, "100.00"},     {-0.001, "-0.00"},
      {-12.3449, "-12.34"}, {-99.994, "-99.99"}, {999.994, "999.99"}, {999.995, ""},
      {-99.996, ""},       {1e9, ""},           {NAN, ""},           {INFINITY, ""},
  };
  for (const auto& c : cases) {
    RecordAnalysis analysis = AnalysisOf(CurveOf({5, 15, 30, 25, 15, 6, 3, 1}));
    analysis.percentages = {c.value, 50, 30, 20};
    const std::vector<std::string> fields = FieldsOf(LineOf(RecordOf("AHE006"), analysis));
    ASSERT_EQ(fields.size(), static_cast<std::size_t>(Commas + 1));
    EXPECT_EQ(fields[GravelColumn], c.text) << c.value;
    EXPECT_EQ(fields[GroupColumn].empty(), std::string(c.text).empty()) << c.value;
    // The result line's own field.
    std::string written = PictureText("###.##", {NumberItem(c.value)});
    if (written.find('%') != std::string::npos) written.clear();
    written.erase(0, written.find_first_not_of(' '));
    EXPECT_EQ(written, c.text) << c.value;
  }
}

// The group's bounds are met by the written percents, not the values
// before rounding; mud is silt and clay summed before the rounding; a
// negative percent counts as 0.
TEST(StatisticsLine, TexturalGroupOfTheWrittenPercentages) {
  const struct {
    ClassPercentages percentages;  // gravel, sand, silt, clay
    const char* fields;            // gravel, sand, mud, group as written
  } cases[] = {
      {{79.996, 20.004, 0, 0}, "80.00,20.00,0.00,gravel"},
      {{79.994, 20.006, 0, 0}, "79.99,20.01,0.00,sandy gravel"},
      {{4.994, 90, 5.006, 0}, "4.99,90.00,5.01,slightly gravelly sand"},
      {{0.005, 90, 10, 0}, "0.01,90.00,10.00,slightly gravelly sand"},
      {{0.004, 89.996, 10, 0.004}, "0.00,90.00,10.00,sand"},
      {{0, 2.07, 0.23, 0}, "0.00,2.07,0.23,sand"},
      {{0, 0.08, 0.004, 0.004}, "0.00,0.08,0.01,muddy sand"},
      {{-0.004, 20, 40, 40}, "-0.00,20.00,80.00,sandy mud"},
      {{-2, -1, 60, 40}, "-2.00,-1.00,100.00,mud"},
      {{40, 60, -0.001, 0}, "40.00,60.00,-0.00,sandy gravel"},
      {{10, 1000, 5, 5}, "10.00,,10.00,"},
  };
  for (const auto& c : cases) {
    RecordAnalysis analysis = AnalysisOf(CurveOf({5, 15, 30, 25, 15, 6, 3, 1}));
    analysis.percentages = c.percentages;
    const std::vector<std::string> f = FieldsOf(LineOf(RecordOf("AHE007"), analysis));
    ASSERT_EQ(f.size(), static_cast<std::size_t>(Commas + 1));
    EXPECT_EQ(f[GravelColumn] + "," + f[SandColumn] + "," + f[MudColumn] + "," + f[GroupColumn], c.fields);
  }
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

// A line whose every number is the widest a double can be written (309
// digits before the point) is whole: each field written in full, in its place.
TEST(StatisticsLine, EveryNumberAtItsWidest) {
  RecordAnalysis analysis = AnalysisOf(CurveOf({5, 15, 30, 25, 15, 6, 3, 1}));
  GraphicStatistics& graphic = analysis.graphic;
  for (std::optional<double>& phi : graphic.phi) phi = -DBL_MAX;
  for (std::optional<double>* value : {&graphic.d10, &graphic.d25, &graphic.d50, &graphic.d75, &graphic.d90,
                                       &graphic.d90OverD10, &graphic.d90LessD10, &graphic.d75OverD25,
                                       &graphic.d75LessD25, &graphic.mean, &graphic.sorting, &graphic.skewness,
                                       &graphic.kurtosis})
    *value = -DBL_MAX;
  analysis.statistics.mean = analysis.statistics.standardDeviation = analysis.statistics.skewness =
      analysis.statistics.kurtosis = DBL_MAX;
  for (MomentMeasures* form : {&analysis.usual.arithmetic, &analysis.usual.geometric, &analysis.usual.logarithmic})
    form->mean = form->sorting = form->skewness = form->kurtosis = -DBL_MAX;
  const std::vector<std::string> fields = FieldsOf(LineOf(RecordOf("AHE008"), analysis));
  ASSERT_EQ(fields.size(), static_cast<std::size_t>(Commas + 1));
  const std::vector<std::string> titles = FieldsOf(Header);
  for (std::size_t k = 2; k < fields.size(); ++k) {
    const bool percent = k == GravelColumn || k == SandColumn || k == MudColumn;
    const bool term = k == GroupColumn || (k >= 18 && k <= 21);
    if (percent || term) continue;
    EXPECT_EQ(fields[k], FourDecimals(k >= 22 && k <= 25 ? DBL_MAX : -DBL_MAX)) << titles[k];
  }
  EXPECT_EQ(fields[GroupColumn], "sand");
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
