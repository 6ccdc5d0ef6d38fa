// The lines of the result file: the header of 46 titles and one line per
// processed record, each built from several statements on one open line.
#include "results/result_line.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "output/channel.h"
#include "platform/result_file.h"
#include "results/field_text.h"
#include "samples/field_names.h"

namespace {
constexpr int DescriptiveFields = 16;
constexpr int TitledFields = 26;
constexpr int16_t FinestWrittenPhi = 13;
constexpr int16_t CoarsestWrittenPhi = -5;
constexpr int FinestWrittenClass = 19;  // 13 phi; the 14 phi class is never written
// The percent field and its comma for each value of a group, one pass for
// the group: the same text as the field's picture repeated for each.
constexpr Picture SharesPicture = "###.##," "###.##," "###.##," "###.##,";
constexpr Picture MeasuresPicture = "###.##," "###.##," "###.##," "###.##," "###.##,";
constexpr Picture FrequenciesPicture =
    "###.##," "###.##," "###.##," "###.##," "###.##," "###.##," "###.##,"
    "###.##," "###.##," "###.##," "###.##," "###.##," "###.##," "###.##,"
    "###.##," "###.##," "###.##," "###.##," "###.##,";
static_assert(SharesPicture.fieldCount == 4 && MeasuresPicture.fieldCount == 5 &&
              FrequenciesPicture.fieldCount == FinestWrittenClass);

// A text and its comma, one statement each ("text; ","; "), its commas and
// line ends written as blanks.
void AppendTextItem(std::string& items, std::string_view text) {
  AppendFieldText(items, text);
  items += ',';
}

// Texts and their commas written in one go from a reused buffer: a record
// line has 17 of them.
std::string& TextItems() {
  thread_local std::string items;
  items.clear();
  return items;
}

void WriteTextItem(std::string_view text) {
  std::string& items = TextItems();
  AppendTextItem(items, text);
  PrintText(OutputChannel::ResultFile, items, false);
}

// A word of the program's own, which holds no comma or line end, and its comma.
void WriteOwnWordItem(std::string_view word) {
  std::string& items = TextItems();
  items.append(word);
  items += ',';
  PrintText(OutputChannel::ResultFile, items, false);
}

// The header's title of a phi column: the whole number in its plain form.
void WritePhiTitle(int16_t phi, bool lastTitle) {
  PrintPlain(OutputChannel::ResultFile,
             {{WholeItem(phi), Separator::Semicolon},
              {TextItem(" Phi Fq. %,"), lastTitle ? Separator::EndOfLine : Separator::Semicolon}});
}

bool AllFinite(const PrintItem* items, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (!std::isfinite(items[i].number)) return false;
  }
  return true;
}
}  // namespace

void WriteResultHeader() {
  for (int i = 1; i <= TitledFields; ++i) WriteTextItem(FieldNames[i]);
  WriteTextItem("Extrapolation Method");
  for (int16_t phi = FinestWrittenPhi; phi >= CoarsestWrittenPhi; --phi) {
    WritePhiTitle(phi, phi == CoarsestWrittenPhi);
  }
}

bool WriteResultLine(const SampleRecord& record, const RecordAnalysis& analysis, ExtrapolationMethod method) {
  const ClassPercentages& percentages = analysis.percentages;
  const GrainSizeStatistics& statistics = analysis.statistics;
  const SizeTable& table = analysis.table;
  const PrintItem shares[] = {NumberItem(percentages.sand), NumberItem(percentages.gravel),
                              NumberItem(percentages.silt), NumberItem(percentages.clay)};
  const PrintItem measures[] = {NumberItem(statistics.median), NumberItem(statistics.mean),
                                NumberItem(statistics.standardDeviation),
                                NumberItem(statistics.skewness), NumberItem(statistics.kurtosis)};
  PrintItem frequencies[FinestWrittenClass] = {};
  for (int i = FinestWrittenClass; i >= 1; --i) {
    frequencies[FinestWrittenClass - i] = NumberItem(table.RevisedFrequency[i]);
  }
  // Checked before the first byte, so that no half line is left in the file.
  if (!AllFinite(shares, 4) || !AllFinite(measures, 5) || !AllFinite(frequencies, FinestWrittenClass)) {
    return false;
  }

  std::string& descriptive = TextItems();
  for (int i = 1; i <= DescriptiveFields; ++i) AppendTextItem(descriptive, record.field[i]);
  PrintText(OutputChannel::ResultFile, descriptive, false);
  PrintPicture(OutputChannel::ResultFile, SharesPicture, shares, 4, false);
  WriteTextItem(analysis.verbalEquivalent);
  PrintPicture(OutputChannel::ResultFile, MeasuresPicture, measures, 5, false);
  WriteOwnWordItem(MethodRowOf(method).resultWord);
  PrintPicture(OutputChannel::ResultFile, FrequenciesPicture, frequencies, FinestWrittenClass, false);
  PrintText(OutputChannel::ResultFile, "$");
  return true;
}
