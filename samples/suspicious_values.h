// Values of an accepted record that the size table's checks let through but
// that no real analysis holds: the checks look only at the last cumulative
// percent and the phi spacing, so a percent that falls somewhere (a negative
// class) or rises far above 100 in the middle (a typing slip such as 1E30
// for 10.30) still reaches the results. They are processed as they stand; a
// front end may warn of them.
#pragma once
#include "samples/sample_record.h"
#include "samples/size_table.h"

// The record's classes are the first 17 of the size table.
constexpr int RecordClassCount = 17;

struct SuspiciousValues {
  int negativeClasses = 0;                    // how many classes hold less than 0
  int negativeClass[RecordClassCount] = {};   // their size-table indexes, coarsest first
  double largestCumulative = 0;               // the largest cumulative percent, when one may pass 101
  bool cumulativeAboveHundred = false;        // it is above 101, the sum check's bound
  bool Any() const { return negativeClasses > 0 || cumulativeAboveHundred; }
};

// Looks at the built table's FREQ(1..17) and the record's cumulative percents.
SuspiciousValues FindSuspiciousValues(const SampleRecord& record, const SizeTable& table);
