// The lines of the statistics file, and the file that holds them across the
// passes of a run.
#include "results/statistics_file.h"

#include <optional>
#include <string_view>

#include "classification/graphic_statistics.h"
#include "classification/textural_group.h"
#include "classification/usual_moments.h"
#include "output/numeric_field.h"
#include "output/picture.h"
#include "platform/line_file.h"
#include "results/field_text.h"
#include "text/fixed_decimals.h"

const char StatisticsHeader[] =
    "Lab Number,Method,Phi 5,Phi 10,Phi 16,Phi 25,Phi 50,Phi 75,Phi 84,Phi 90,Phi 95,D10 um,D50 um,"
    "D90 um,Graphic Mean,Graphic Sorting,Graphic Skewness,Graphic Kurtosis,Mean Size,Sorting,Skewness,"
    "Kurtosis,Moment Mean,Moment Standard Deviation,Moment Skewness,Moment Kurtosis,Gravel %,Sand %,Mud %,"
    "Textural Group,D25 um,D75 um,D90/D10,D90-D10 um,D75/D25,D75-D25 um,Arithmetic Mean um,"
    "Arithmetic Sorting um,Arithmetic Skewness,Arithmetic Kurtosis,Geometric Mean um,Geometric Sorting,"
    "Geometric Skewness,Geometric Kurtosis,Logarithmic Mean phi,Logarithmic Sorting phi,"
    "Logarithmic Skewness,Logarithmic Kurtosis";

namespace {
using Value = std::optional<double>;

constexpr std::string_view LineEnd = "\r\n";

void AppendNumberField(std::string& line, const std::optional<double>& value) {
  line += ',';
  if (value) AppendFourDecimals(line, *value);
}

void AppendTermField(std::string& line, const char* term) {
  line += ',';
  if (term) line += term;
}

void AppendMomentFields(std::string& line, const MomentMeasures& measures) {
  AppendNumberField(line, measures.mean);
  AppendNumberField(line, measures.sorting);
  AppendNumberField(line, measures.skewness);
  AppendNumberField(line, measures.kurtosis);
}

// The statistics report's moments: the report gives a standard deviation,
// skewness and kurtosis of 0 where the corrected variance is 0 or less, and
// a variance above 0 always has a standard deviation above 0, so a 0 there
// is a measure that could not be formed.
void AppendReportMomentFields(std::string& line, const GrainSizeStatistics& moments) {
  const bool spread = moments.standardDeviation > 0;
  AppendNumberField(line, moments.mean);
  AppendNumberField(line, spread ? Value(moments.standardDeviation) : std::nullopt);
  AppendNumberField(line, spread ? Value(moments.skewness) : std::nullopt);
  AppendNumberField(line, spread ? Value(moments.kurtosis) : std::nullopt);
}

// The result file's percent field: the revised percentages are written with
// its digits, so that both files show the same numbers.
constexpr NumericField ResultPercentField = Picture("###.##").fields[0].numeric;

// Appends a comma and `percent` as the result file writes it, without the
// field's leading blanks ("-0.00" for a small negative percent, as there),
// and gives the value written in hundredths of a percent. False, with only
// the comma appended, where the field would hold an overflow form ("%1000.00",
// "% NAN").
bool AppendWrittenPercent(std::string& line, double percent, int& hundredths) {
  line += ',';
  const std::size_t start = line.size();
  AppendNumericField(line, percent, ResultPercentField);
  if (line.find('%', start) != std::string::npos) {
    line.resize(start);
    return false;
  }
  line.erase(start, line.find_first_not_of(' ', start) - start);
  hundredths = 0;
  for (std::size_t k = start; k < line.size(); ++k) {
    if (line[k] >= '0' && line[k] <= '9') hundredths = hundredths * 10 + (line[k] - '0');
  }
  if (line[start] == '-') hundredths = -hundredths;
  return true;
}

// Gravel, sand and mud (silt and clay summed before the rounding) as
// written, each after a comma, and the textural group of the values written.
// The ratio is taken of the hundredths, whole numbers, so that a written
// ratio of exactly 9, 1 or 1/9 meets its bound exactly.
const char* AppendTexturalPercents(std::string& line, const ClassPercentages& percentages) {
  int gravel = 0, sand = 0, mud = 0;
  const bool gravelWritten = AppendWrittenPercent(line, percentages.gravel, gravel);
  const bool sandWritten = AppendWrittenPercent(line, percentages.sand, sand);
  const bool mudWritten = AppendWrittenPercent(line, percentages.silt + percentages.clay, mud);
  const bool written = gravelWritten && sandWritten && mudWritten;
  return written ? TexturalGroup(gravel / 100.0, SandToMud(sand, mud)) : nullptr;
}

void AppendTexturalFields(std::string& line, const ClassPercentages& percentages) {
  AppendTermField(line, AppendTexturalPercents(line, percentages));
}
}  // namespace

const char* WrittenTexturalGroup(const ClassPercentages& percentages) {
  static std::string scratch;
  scratch.clear();
  return AppendTexturalPercents(scratch, percentages);
}

void AppendFourDecimals(std::string& line, double value) { AppendFixed(line, value, 4); }

void AppendStatisticsLine(std::string& line, const SampleRecord& record, const RecordAnalysis& analysis,
                          ExtrapolationMethod method) {
  const GraphicStatistics& graphic = analysis.graphic;
  const GrainSizeStatistics& moments = analysis.statistics;
  AppendFieldText(line, record.field[1]);
  line += ',';
  line += MethodRowOf(method).resultWord;
  for (const std::optional<double>& phi : graphic.phi) AppendNumberField(line, phi);
  AppendNumberField(line, graphic.d10);
  AppendNumberField(line, graphic.d50);
  AppendNumberField(line, graphic.d90);
  AppendNumberField(line, graphic.mean);
  AppendNumberField(line, graphic.sorting);
  AppendNumberField(line, graphic.skewness);
  AppendNumberField(line, graphic.kurtosis);
  AppendTermField(line, graphic.meanSize);
  AppendTermField(line, graphic.sortingTerm);
  AppendTermField(line, graphic.skewnessTerm);
  AppendTermField(line, graphic.kurtosisTerm);
  AppendReportMomentFields(line, moments);
  AppendTexturalFields(line, analysis.percentages);
  AppendNumberField(line, graphic.d25);
  AppendNumberField(line, graphic.d75);
  AppendNumberField(line, graphic.d90OverD10);
  AppendNumberField(line, graphic.d90LessD10);
  AppendNumberField(line, graphic.d75OverD25);
  AppendNumberField(line, graphic.d75LessD25);
  const UsualMoments& usual = analysis.usual;
  AppendMomentFields(line, usual.arithmetic);
  AppendMomentFields(line, usual.geometric);
  AppendMomentFields(line, usual.logarithmic);
}

void StatisticsFileForPass(const std::string& path) {
  if (LineFileIsOpen()) return;
  LineFileCreate(path);
  LineFileWrite(StatisticsHeader);
  LineFileWrite(LineEnd);
  LineFileFlush();
}

void WriteStatisticsLine(const SampleRecord& record, const RecordAnalysis& analysis, ExtrapolationMethod method) {
  static std::string line;
  line.clear();
  AppendStatisticsLine(line, record, analysis, method);
  line += LineEnd;
  LineFileWrite(line);
  LineFileFlush();
}
