// Values of an accepted record that the size table's checks let through.
#include "samples/suspicious_values.h"

namespace {
// The sum check lets the last cumulative percent reach 101.
constexpr double LargestAcceptedCumulative = 101;
}  // namespace

SuspiciousValues FindSuspiciousValues(const SampleRecord& record, const SizeTable& table) {
  SuspiciousValues found;
  for (int i = 1; i <= RecordClassCount; ++i) {
    if (table.FREQ[i] < 0) found.negativeClass[found.negativeClasses++] = i;
    const double cumulative = FieldValue(record.field[69 - 2 * i]);
    if (i == 1 || cumulative > found.largestCumulative) found.largestCumulative = cumulative;
  }
  found.cumulativeAboveHundred = found.largestCumulative > LargestAcceptedCumulative;
  return found;
}
