// The lines of the statistics file, and the file that holds them across the
// passes of a run.
#include "results/statistics_file.h"

#include <optional>
#include <string_view>

#include "classification/graphic_statistics.h"
#include "platform/line_file.h"
#include "platform/program_stop.h"
#include "platform/sample_file.h"
#include "results/field_text.h"
#include "text/fixed_decimals.h"

const char StatisticsHeader[] =
    "Lab Number,Method,Phi 5,Phi 10,Phi 16,Phi 25,Phi 50,Phi 75,Phi 84,Phi 90,Phi 95,D10 um,D50 um,"
    "D90 um,Graphic Mean,Graphic Sorting,Graphic Skewness,Graphic Kurtosis,Mean Size,Sorting,Skewness,"
    "Kurtosis,Moment Mean,Moment Standard Deviation,Moment Skewness,Moment Kurtosis";

namespace {
constexpr std::string_view LineEnd = "\r\n";

void AppendNumberField(std::string& line, const std::optional<double>& value) {
  line += ',';
  if (value) AppendFourDecimals(line, *value);
}

void AppendTermField(std::string& line, const char* term) {
  line += ',';
  if (term) line += term;
}
}  // namespace

void AppendFourDecimals(std::string& line, double value) { AppendFixed(line, value, 4); }

void AppendStatisticsLine(std::string& line, const SampleRecord& record, const RecordAnalysis& analysis,
                          ExtrapolationMethod ExType) {
  const GraphicStatistics graphic = ComputeGraphicStatistics(analysis.curve);
  const GrainSizeStatistics& moments = analysis.statistics;
  AppendFieldText(line, record.field[1]);
  line += ',';
  line += MethodRowOf(ExType).resultWord;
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
  AppendNumberField(line, moments.mean);
  AppendNumberField(line, moments.standardDeviation);
  AppendNumberField(line, moments.skewness);
  AppendNumberField(line, moments.kurtosis);
}

void StatisticsFileForPass(const std::string& path) {
  // Replacing the sample file would destroy the records being read.
  if (SampleFileIsAt(path)) StopProgram(StatisticsOverSampleFileText);
  if (LineFileIsOpen()) return;
  LineFileCreate(path);
  LineFileWrite(StatisticsHeader);
  LineFileWrite(LineEnd);
  LineFileFlush();
}

void WriteStatisticsLine(const SampleRecord& record, const RecordAnalysis& analysis, ExtrapolationMethod ExType) {
  static std::string line;
  line.clear();
  AppendStatisticsLine(line, record, analysis, ExType);
  line += LineEnd;
  LineFileWrite(line);
  LineFileFlush();
}

bool StatisticsFileIsAt(const std::string& path) { return LineFileIsAt(path); }
