// The size table of one sample: phi size and frequency percent per whole-phi
// class, indexed from 1 (class i is i - 6 phi: 1 is -5 phi, 17 is 11 phi,
// 18 to 20 are 12 to 14 phi).
#pragma once
#include <cstdint>

#include "samples/sample_record.h"

constexpr int SizeTableCapacity = 32;

struct SizeTable {
  int16_t N = 20;
  double PHI[SizeTableCapacity + 1] = {};
  double FREQ[SizeTableCapacity + 1] = {};
  double WorkingFrequency[SizeTableCapacity + 1] = {};
  double RevisedFrequency[SizeTableCapacity + 1] = {};
};

// The outcome of the two checks: a record whose table fails one is skipped.
enum class SizeTableCheck { Accepted, SumNotHundred, IntervalsNotEven };

// Builds the table from the record's cumulative percents (PHI and FREQ of
// classes 1 to 17, N = 20, every other value 0) and checks it: the sum is
// 100 +/- 1, and the phi intervals are even. Prints nothing.
SizeTableCheck BuildSizeTable(const SampleRecord& record, SizeTable& table);
// The message shown for a failed check; "" for an accepted table.
const char* SizeTableCheckMessage(SizeTableCheck check);
