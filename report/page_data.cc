// The report page's data: rows, details and entries as JSON, every text from
// a sample file escaped for a script element.
#include "report/page_data.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "classification/textural_group.h"
#include "results/written_percentages.h"
#include "samples/suspicious_values.h"
#include "text/fixed_decimals.h"
#include "text/markup.h"

// Builds the report page's data as JSON text, appended to the string the caller hands in. A sample
// row is an array without keys, so a value is known by its place alone: these names must keep the
// order in which AppendSampleRow writes. Measured values are shortened to two decimals at most,
// record texts are trimmed and escaped, and terms become places in their tables. A value that is
// missing still fills its place, as null or an empty string. Entries are objects with keys
// instead.
const char* const RowFieldNames[RowFieldCount] = {
    "lab",           "field",         "depth",         "latitude",     "longitude",     "gravel",
    "sand",          "silt",          "clay",          "class",        "recorded",      "texturalGroup",
    "median",        "mean",          "deviation",     "skewness",     "kurtosis",      "graphicMean",
    "graphicSorting", "graphicSkewness", "graphicKurtosis", "meanSizeTerm", "sortingTerm", "skewnessTerm",
    "kurtosisTerm",  "logMean",       "logSorting",    "logSkewness",  "logKurtosis",   "warnings",
    "detail",
};

// The places in the array AppendDetail writes; a change of order there has to be made here too.
const char* const DetailFieldNames[DetailFieldCount] = {
    "title", "caption", "top", "step", "filled", "raised", "original", "revised", "cumulative", "fields", "warnings",
};

namespace {
using Value = std::optional<double>;

// The result is a view into the caller's text and lives no longer than it. An all-blank text
// returns early, so the search from the end always finds a character.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void Comma(std::string& out) { out += ','; }

// A 64-bit long needs at most 20 characters with its sign, so the conversion cannot run out of
// room and its error is not looked at.
void AppendWhole(std::string& out, long value) {
  char text[24];
  const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
  out.append(text, static_cast<std::size_t>(written.ptr - text));
}

void AppendValue(std::string& out, const Value& value) {
  if (value) {
    AppendDataNumber(out, *value, 2);
  } else {
    out += "null";
  }
}

// The place of a term in its table, found by the pointer the table gave.
void AppendTermPlace(std::string& out, const TermTable& table, const char* term) {
  for (int k = 0; term != nullptr && k < table.count; ++k) {
    // Compares addresses, not letters: a copy of the term with the same spelling would not be
    // found and would give null.
    if (table.rows[k].term == term) {
      AppendWhole(out, k);
      return;
    }
  }
  out += "null";
}

void AppendTexturalGroupPlace(std::string& out, const char* group) {
  for (int k = 0; group != nullptr && k < TexturalGroups.count; ++k) {
    if (TexturalGroups.rows[k].group == group) {
      AppendWhole(out, k);
      return;
    }
  }
  out += "null";
}

// Changes ASCII letters only, whatever the locale.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The detail's array: the picture's model and the record's other fields.
void AppendDetail(std::string& out, const SampleRecord& record, const GraphicStatistics& graphic, int warnings,
                  const DistributionPicture& picture) {
  out += '[';
  AppendScriptString(out, picture.title);
  Comma(out);
  AppendScriptString(out, picture.caption);
  Comma(out);
  AppendDataNumber(out, picture.top, 2);
  Comma(out);
  AppendDataNumber(out, picture.step, 2);
  long filled = 0, raised = 0;
  for (const DistributionBar& bar : picture.bars) {
    // Class 1 is bit 0, so classes 1 and 3 filled give 1 + 4 = 5. The index must be at least 1 and
    // within the bits of a long.
    if (bar.filled) filled |= 1L << (bar.classIndex - 1);
    if (bar.raised) raised |= 1L << (bar.classIndex - 1);
  }
  Comma(out);
  AppendWhole(out, filled);
  Comma(out);
  AppendWhole(out, raised);
  // Three arrays in the same bar order: original, revised, cumulative. Equal places belong to the
  // same bar.
  for (const int part : {0, 1, 2}) {
    out += ",[";
    for (std::size_t k = 0; k < picture.bars.size(); ++k) {
      const DistributionBar& bar = picture.bars[k];
      if (k > 0) Comma(out);
      AppendDataNumber(out, part == 0 ? bar.originalFrequency : part == 1 ? bar.revisedFrequency : bar.cumulative, 2);
    }
    out += ']';
  }
  out += ",[";
  bool first = true;
  for (const int field : DetailRecordFields) {
    if (!first) Comma(out);
    first = false;
    AppendDataText(out, record.field[field]);
  }
  out += "],";
  if (warnings & WarnUnmeasuredPercentile) {
    AppendScriptString(out, UnmeasuredPercentilesWarning(graphic));
  } else {
    out += "\"\"";
  }
  out += ']';
}

// Indexed by the numeric value of EntryKind, so the words depend on the order of that enumeration.
constexpr const char* EntryKindWords[] = {"rejected", "stopped", "skipped"};

// The hundredths of a value as printf rounds it at two decimals, from a
// product and a round wherever no tie is near: below a million the product
// is within 1e-8 of the exact one, so a fraction not within 1e-6 of a half
// rounds the same way as the exact value. False near a tie, or for a value
// too large.
bool QuickHundredths(double value, long long& hundredths) {
  // Written as a negated comparison so that a NaN is turned away too.
  if (!(std::fabs(value) < 1e6)) return false;
  const double scaled = value * 100;
  // The cast cuts toward zero, so the half is added away from zero: -3.07 becomes about -307.5 and
  // then -307. For 12.345 the scaled value lies about 0.5 from either neighbour, and the next test
  // leaves it to the slower path.
  const long long whole = static_cast<long long>(scaled + (scaled < 0 ? -0.5 : 0.5));
  if (std::fabs(scaled - static_cast<double>(whole)) > 0.5 - 1e-6) return false;
  hundredths = whole;
  return true;
}

// Hundredths as "-12.5", "3.07", "100", "0".
void AppendHundredths(std::string& out, long long hundredths) {
  // Filled from the back, since the digits come out lowest first: -1250 puts down 5, the point, 2,
  // 1 and the sign, giving "-12.5".
  char text[32];
  char* end = text + sizeof text;
  char* at = end;
  const bool negative = hundredths < 0;
  // Negated as unsigned, because the smallest long long has no positive counterpart.
  unsigned long long rest = negative ? 0ULL - static_cast<unsigned long long>(hundredths)
                                     : static_cast<unsigned long long>(hundredths);
  const int cents = static_cast<int>(rest % 100);
  rest /= 100;
  if (cents != 0) {
    if (cents % 10 != 0) *--at = static_cast<char>('0' + cents % 10);
    *--at = static_cast<char>('0' + cents / 10);
    *--at = '.';
  }
  // Runs at least once, so 5 hundredths give "0.05" and not ".05".
  do {
    *--at = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  if (negative) *--at = '-';
  out.append(at, static_cast<std::size_t>(end - at));
}
}  // namespace

void AppendDataNumber(std::string& out, double value, int decimals) {
  // The empty classes of a distribution are many, and exactly 0.
  if (value == 0) {
    out += '0';
    return;
  }
  // JSON has no notation for infinity or NaN.
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  long long hundredths = 0;
  if (decimals == 2 && QuickHundredths(value, hundredths)) {
    AppendHundredths(out, hundredths);
    return;
  }
  AppendFixed(out, value, decimals);
  // A finite value has its `decimals` digits after the point, if any.
  if (decimals <= 0) return;
  // Takes off trailing zeros, but no more than there are decimals, so zeros before the point
  // survive: "1500000.00" loses two zeros and then its point, leaving "1500000".
  std::size_t end = out.size();
  int dropped = 0;
  while (dropped < decimals && out[end - 1] == '0') {
    --end;
    ++dropped;
  }
  if (dropped == decimals) --end;
  out.resize(end);
}

void AppendDataText(std::string& out, std::string_view text) { AppendScriptString(out, Trimmed(text)); }

bool RecordedClassDiffers(const std::string& recorded, const char* revised) {
  // Blanks around the names and the case of ASCII letters do not count as a difference; a null
  // revised name compares as an empty one.
  const std::string_view a = Trimmed(recorded), b = Trimmed(revised == nullptr ? "" : revised);
  if (a.size() != b.size()) return true;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (Upper(a[k]) != Upper(b[k])) return true;
  }
  return false;
}

int RecordWarnings(const SampleRecord& record, const RecordAnalysis& analysis) {
  const SuspiciousValues found = FindSuspiciousValues(record, analysis.table);
  int warnings = 0;
  if (found.negativeClasses > 0) warnings |= WarnNegativeClass;
  if (found.cumulativeAboveHundred) warnings |= WarnCumulativeAboveHundred;
  // One percentile that is not Measured is enough to set the bit, which later makes AppendDetail
  // write the warning's text.
  for (const PercentileState state : analysis.graphic.state) {
    if (state != PercentileState::Measured) warnings |= WarnUnmeasuredPercentile;
  }
  return warnings;
}

void AppendSampleRow(std::string& out, const SampleRecord& record, const RecordAnalysis& analysis, int warnings,
                     const DistributionPicture* picture) {
  const ClassPercentages& p = analysis.percentages;
  const GrainSizeStatistics& m = analysis.statistics;
  const GraphicStatistics& g = analysis.graphic;
  const MomentMeasures& log = analysis.usual.logarithmic;
  out += '[';
  // Record field numbers in the order of the first five row names: lab, field, depth, latitude,
  // longitude.
  for (const int field : {1, 2, 13, 9, 10}) {
    AppendDataText(out, record.field[field]);
    Comma(out);
  }
  for (const double share : {p.gravel, p.sand, p.silt, p.clay}) {
    AppendDataNumber(out, share, 2);
    Comma(out);
  }
  AppendWhole(out, analysis.classCode);
  Comma(out);
  // The recorded class is written only where it disagrees with the computed one; an empty string
  // stands for agreement.
  if (RecordedClassDiffers(record.field[21], analysis.verbalEquivalent)) {
    AppendDataText(out, record.field[21]);
  } else {
    out += "\"\"";
  }
  Comma(out);
  AppendTexturalGroupPlace(out, WrittenTexturalGroup(p));
  Comma(out);
  AppendDataNumber(out, m.median, 2);
  Comma(out);
  AppendDataNumber(out, m.mean, 2);
  // The reports give 0 where the corrected variance is 0 or less; a variance
  // above 0 always has a standard deviation above 0.
  const bool spread = m.standardDeviation > 0;
  for (const double moment : {m.standardDeviation, m.skewness, m.kurtosis}) {
    Comma(out);
    // Without spread all three moments are null, the deviation included, so the page can tell them
    // from a measured 0.
    AppendValue(out, spread ? Value(moment) : std::nullopt);
  }
  for (const Value& measure : {g.mean, g.sorting, g.skewness, g.kurtosis}) {
    Comma(out);
    AppendValue(out, measure);
  }
  Comma(out);
  AppendTermPlace(out, MeanSizeTerms, g.meanSize);
  Comma(out);
  AppendTermPlace(out, SortingTerms, g.sortingTerm);
  Comma(out);
  AppendTermPlace(out, SkewnessTerms, g.skewnessTerm);
  Comma(out);
  AppendTermPlace(out, KurtosisTerms, g.kurtosisTerm);
  for (const Value& moment : {log.mean, log.sorting, log.skewness, log.kurtosis}) {
    Comma(out);
    AppendValue(out, moment);
  }
  Comma(out);
  AppendWhole(out, warnings);
  // Without a picture the row simply ends one place earlier; no null is written for the detail.
  if (picture != nullptr) {
    Comma(out);
    AppendDetail(out, record, g, warnings, *picture);
  }
  out += ']';
}

void AppendEntry(std::string& out, const PageEntry& entry) {
  out += "{\"kind\":\"";
  out += EntryKindWords[static_cast<int>(entry.kind)];
  out += "\",\"lab\":";
  AppendDataText(out, entry.labNumber);
  out += ",\"line\":" + std::to_string(entry.line);
  // Only a skipped entry has this key, so a reader must not expect it on the other kinds.
  if (entry.kind == EntryKind::Skipped) out += ",\"lastLine\":" + std::to_string(entry.lastLine);
  out += ",\"reason\":";
  AppendDataText(out, entry.reason);
  out += '}';
}
