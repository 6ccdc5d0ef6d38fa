// The size table of one sample: per-class frequencies from the record's
// cumulative percents, and the two checks that decide whether it is processed.
#include "samples/size_table.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>


namespace {
constexpr double RoundingOffset = 0.499999999;  // not 0.5: a hundredth half-way rounds down
// The single-precision 0.001 widened to double.
constexpr double IntervalTolerance = 0.0010000000474974513;
static_assert(IntervalTolerance == static_cast<double>(0.001f));
constexpr int RecordClasses = 17;

// The table before a record: every class empty, at its usual phi size. No
// frequency of an earlier record stays.
constexpr SizeTable FreshTable = [] {
  SizeTable table;
  for (int i = 1; i <= SizeTableCapacity; ++i) table.PHI[i] = i - 6;
  return table;
}();

// The phi sizes of the record's classes as the lab writes them, "-5" to "11",
// by length and first two bytes (a text of one byte has its closing null as
// the second). A field of exactly such a text is its class's usual size,
// which the fresh table holds already; only another text needs reading.
struct UsualSizeText {
  std::size_t length;
  char bytes[2];
};
constexpr UsualSizeText UsualSizeTexts[RecordClasses + 1] = {
    {0, ""},   {2, {'-', '5'}}, {2, {'-', '4'}}, {2, {'-', '3'}}, {2, {'-', '2'}}, {2, {'-', '1'}},
    {1, "0"},  {1, "1"},        {1, "2"},        {1, "3"},        {1, "4"},        {1, "5"},
    {1, "6"},  {1, "7"},        {1, "8"},        {1, "9"},        {2, {'1', '0'}}, {2, {'1', '1'}}};

bool HoldsUsualSize(const std::string& text, int i) {
  const UsualSizeText& usual = UsualSizeTexts[i];
  return text.size() == usual.length && std::memcmp(text.c_str(), usual.bytes, 2) == 0;
}

// Each class takes its cumulative percent less the rounded classes before it,
// so the rounding errors do not add up. True when every phi size is the usual
// one.
bool FillRecordClasses(const SampleRecord& record, SizeTable& table) {
  bool usualSizes = true;
  double S = 0;
  for (int i = 1; i <= RecordClasses; ++i) {
    const int c = 69 - 2 * i;
    double D = FieldValue(record.field[c]) - S;
    D = std::floor(D * 100 + RoundingOffset) / 100;
    S = S + D;
    if (!HoldsUsualSize(record.field[c - 1], i)) {
      table.PHI[i] = FieldValue(record.field[c - 1]);
      usualSizes = false;
    }
    table.FREQ[i] = D;
  }
  return usualSizes;
}

// The sum is taken to hundredths first: the frequencies are hundredths, and
// their binary sum may lie a hair outside 99 or 101 (64.6, 81.7, 99.0 give
// 98.99999999999999). A sum that is not a number fails.
bool SumIsHundred(const SizeTable& table) {
  double T = 0;
  for (int i = 1; i <= table.N; ++i) T = T + table.FREQ[i];
  T = std::floor(T * 100 + 0.5) / 100;
  return T >= 99 && T <= 101;
}

// Each interval is compared with the one just before it, not with the first.
bool IntervalsAreEven(const SizeTable& table) {
  double DPHI = table.PHI[2] - table.PHI[1];
  for (int i = 3; i <= table.N; ++i) {
    const double d = table.PHI[i] - table.PHI[i - 1];
    if (!(std::fabs(DPHI - d) <= IntervalTolerance)) return false;
    DPHI = d;
  }
  return true;
}

}  // namespace

SizeTableCheck BuildSizeTable(const SampleRecord& record, SizeTable& table) {
  table = FreshTable;
  const bool usualSizes = FillRecordClasses(record, table);
  table.N = 20;
  if (!SumIsHundred(table)) return SizeTableCheck::SumNotHundred;
  // The usual sizes are one phi apart throughout, up to 14 phi.
  if (!usualSizes && !IntervalsAreEven(table)) return SizeTableCheck::IntervalsNotEven;
  return SizeTableCheck::Accepted;
}

const char* SizeTableCheckMessage(SizeTableCheck check) {
  switch (check) {
    case SizeTableCheck::Accepted: return "";
    case SizeTableCheck::SumNotHundred: return "Cumulative Frequency Percent is not 100 +/- 1";
    case SizeTableCheck::IntervalsNotEven: return " Phi intervals are not even";
  }
  return "";
}
