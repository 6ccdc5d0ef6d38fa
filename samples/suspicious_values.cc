// Values of an accepted record that the size table's checks let through.
#include "samples/suspicious_values.h"

namespace {
// The sum check lets the last cumulative percent reach 101.
constexpr double LargestAcceptedCumulative = 101;
}  // namespace

// Each running sum of the table's frequencies is its cumulative percent to
// the nearest hundredth. With no class below 0 they rise to the last, so
// while that is below 100.99 no cumulative percent can pass 101, and the
// record's fields need not be read again (the usual record).
SuspiciousValues FindSuspiciousValues(const SampleRecord& record, const SizeTable& table) {
  SuspiciousValues found;
  double sum = 0;
  for (int i = 1; i <= RecordClassCount; ++i) {
    if (table.FREQ[i] < 0) found.negativeClass[found.negativeClasses++] = i;
    sum += table.FREQ[i];
  }
  if (found.negativeClasses == 0 && sum < LargestAcceptedCumulative - 0.01) return found;
  for (int i = 1; i <= RecordClassCount; ++i) {
    const double cumulative = FieldValue(record.field[69 - 2 * i]);
    if (i == 1 || cumulative > found.largestCumulative) found.largestCumulative = cumulative;
  }
  found.cumulativeAboveHundred = found.largestCumulative > LargestAcceptedCumulative;
  return found;
}
