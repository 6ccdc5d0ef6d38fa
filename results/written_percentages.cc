// The gravel, sand and mud percentages as the result file writes them, and
// the textural group of the written values.
#include "results/written_percentages.h"

#include "classification/textural_group.h"
#include "output/numeric_field.h"
#include "output/picture.h"

namespace {
// The result file's percent field: the revised percentages are written with
// its digits, so that the statistics file and the diagram hold the same
// numbers as the result file.
constexpr NumericField ResultPercentField = Picture("###.##").fields[0].numeric;

// Appends a comma and `percent` as the result file writes it, blanks
// dropped, and gives the value written in hundredths of a percent. False,
// with only the comma appended, where the field would hold an overflow form.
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
}  // namespace

WrittenGravelSandMud AppendGravelSandMudFields(std::string& line, const ClassPercentages& percentages) {
  WrittenGravelSandMud written;
  const bool gravel = AppendWrittenPercent(line, percentages.gravel, written.gravel);
  const bool sand = AppendWrittenPercent(line, percentages.sand, written.sand);
  const bool mud = AppendWrittenPercent(line, percentages.silt + percentages.clay, written.mud);
  written.written = gravel && sand && mud;
  return written;
}

const char* WrittenTexturalGroup(const WrittenGravelSandMud& written) {
  if (!written.written) return nullptr;
  return TexturalGroup(written.gravel / 100.0, SandToMud(written.sand, written.mud));
}

const char* WrittenTexturalGroup(const ClassPercentages& percentages) {
  thread_local std::string scratch;  // reused: the diagram asks for every record's group
  scratch.clear();
  return WrittenTexturalGroup(AppendGravelSandMudFields(scratch, percentages));
}
