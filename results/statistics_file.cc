// The lines of the statistics file, and the file that holds them across the
// passes of a run.
#include "results/statistics_file.h"

#include <cstring>
#include <optional>
#include <string_view>

#include "classification/graphic_statistics.h"
#include "classification/usual_moments.h"
#include "platform/line_file.h"
#include "results/field_text.h"
#include "results/written_percentages.h"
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

// The fields after the method word are composed in one buffer and appended
// to the line at once, rather than number by number: a line holds 38
// numbers. The buffer has room for every one of its 46 fields at the
// widest a number can be written, which no term and no percent reaches.
constexpr int ComposedFields = 46;
constexpr std::size_t ComposedRoom = ComposedFields * (1 + MostNumberCharacters);

// A comma, then the value with four decimals or nothing.
void NumberField(char*& at, const Value& value) {
  *at++ = ',';
  if (value) at = WriteFixed(at, *value, 4);
}

// A comma, then the term or nothing.
void TermField(char*& at, const char* term) {
  *at++ = ',';
  if (term == nullptr) return;
  const std::size_t length = std::strlen(term);
  std::memcpy(at, term, length);
  at += length;
}

void MomentFields(char*& at, const MomentMeasures& measures) {
  NumberField(at, measures.mean);
  NumberField(at, measures.sorting);
  NumberField(at, measures.skewness);
  NumberField(at, measures.kurtosis);
}

// The statistics report's moments: the report gives a standard deviation,
// skewness and kurtosis of 0 where the corrected variance is 0 or less, and
// a variance above 0 always has a standard deviation above 0, so a 0 there
// is a measure that could not be formed.
void ReportMomentFields(char*& at, const GrainSizeStatistics& moments) {
  const bool spread = moments.standardDeviation > 0;
  NumberField(at, moments.mean);
  NumberField(at, spread ? Value(moments.standardDeviation) : std::nullopt);
  NumberField(at, spread ? Value(moments.skewness) : std::nullopt);
  NumberField(at, spread ? Value(moments.kurtosis) : std::nullopt);
}

// Gravel, sand and mud as written, and the textural group of the values
// written (results/written_percentages.h, the one route of both the file
// and the diagram), composed in a buffer kept from line to line.
void TexturalFields(char*& at, const ClassPercentages& percentages) {
  thread_local std::string fields;
  fields.clear();
  const WrittenGravelSandMud written = AppendGravelSandMudFields(fields, percentages);
  std::memcpy(at, fields.data(), fields.size());
  at += fields.size();
  TermField(at, WrittenTexturalGroup(written));
}

// The 46 fields after the method word, each with the comma before it.
char* ComposeFields(char* at, const RecordAnalysis& analysis) {
  const GraphicStatistics& graphic = analysis.graphic;
  for (const Value& phi : graphic.phi) NumberField(at, phi);
  NumberField(at, graphic.d10);
  NumberField(at, graphic.d50);
  NumberField(at, graphic.d90);
  NumberField(at, graphic.mean);
  NumberField(at, graphic.sorting);
  NumberField(at, graphic.skewness);
  NumberField(at, graphic.kurtosis);
  TermField(at, graphic.meanSize);
  TermField(at, graphic.sortingTerm);
  TermField(at, graphic.skewnessTerm);
  TermField(at, graphic.kurtosisTerm);
  ReportMomentFields(at, analysis.statistics);
  TexturalFields(at, analysis.percentages);
  NumberField(at, graphic.d25);
  NumberField(at, graphic.d75);
  NumberField(at, graphic.d90OverD10);
  NumberField(at, graphic.d90LessD10);
  NumberField(at, graphic.d75OverD25);
  NumberField(at, graphic.d75LessD25);
  const UsualMoments& usual = analysis.usual;
  MomentFields(at, usual.arithmetic);
  MomentFields(at, usual.geometric);
  MomentFields(at, usual.logarithmic);
  return at;
}
}  // namespace

void AppendFourDecimals(std::string& line, double value) { AppendFixed(line, value, 4); }

void AppendStatisticsLine(std::string& line, const SampleRecord& record, const RecordAnalysis& analysis,
                          ExtrapolationMethod method) {
  AppendFieldText(line, record.field[1]);
  line += ',';
  line += MethodRowOf(method).resultWord;
  char fields[ComposedRoom];
  line.append(fields, static_cast<std::size_t>(ComposeFields(fields, analysis) - fields));
}

void StatisticsFileForPass(const std::string& path) {
  if (LineFileIsOpen()) return;
  LineFileCreate(path);
  LineFileWrite(StatisticsHeader);
  LineFileWrite(LineEnd);
  LineFileFlush();
}

void WriteStatisticsLine(const SampleRecord& record, const RecordAnalysis& analysis, ExtrapolationMethod method) {
  thread_local std::string line;
  line.clear();
  AppendStatisticsLine(line, record, analysis, method);
  line += LineEnd;
  LineFileWrite(line);
  LineFileFlush();
}
