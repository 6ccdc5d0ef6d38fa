// The size table of one sample: per-class frequencies from the record's
// cumulative percents, and the two checks that decide whether it is processed.
#include "samples/size_table.h"

#include <cmath>

#include "app/press_any_key.h"
#include "app/settings.h"
#include "output/channel.h"

namespace {
constexpr double RoundingOffset = 0.499999999;  // not 0.5: a hundredth half-way rounds down
// The single-precision 0.001 widened to double.
constexpr double IntervalTolerance = 0.0010000000474974513;
static_assert(IntervalTolerance == static_cast<double>(0.001f));
constexpr int RecordClasses = 17;

constexpr char SumMessage[] = "Cumulative Frequency Percent is not 100 +/- 1";
constexpr char IntervalMessage[] = " Phi intervals are not even";

void Reset(SizeTable& table) {
  for (int i = 1; i <= SizeTableCapacity; ++i) {
    table.PHI[i] = i - 6;
    table.FREQ[i] = 0;
    table.WorkingFrequency[i] = 0;
    table.RevisedFrequency[i] = 0;
  }
}

// Each class takes its cumulative percent less the rounded classes before it,
// so the rounding errors do not add up.
void FillRecordClasses(const SampleRecord& record, SizeTable& table) {
  double S = 0;
  for (int i = 1; i <= RecordClasses; ++i) {
    const int c = 69 - 2 * i;
    double D = FieldValue(record.field[c]) - S;
    D = std::floor(D * 100 + RoundingOffset) / 100;
    S = S + D;
    table.PHI[i] = FieldValue(record.field[c - 1]);
    table.FREQ[i] = D;
  }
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

bool Reject(const char* message) {
  PrintText(OutputChannel::Screen, message);
  PrintBlankLine(OutputChannel::Screen);
  if (Settings.PrintedOutput) {
    PrintText(OutputChannel::Printer, message);
    PrintBlankLine(OutputChannel::Printer);
  }
  PressAnyKey();
  return false;
}
}  // namespace

bool BuildSizeTable(const SampleRecord& record, SizeTable& table) {
  Reset(table);
  FillRecordClasses(record, table);
  PrintBlankLine(OutputChannel::Screen);
  table.N = 20;
  if (!SumIsHundred(table)) return Reject(SumMessage);
  if (!IntervalsAreEven(table)) return Reject(IntervalMessage);
  return true;
}
