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

// Builds the table from the record's cumulative percents and checks it (sum
// 100 +/- 1, even phi intervals). On a failed check it shows the message on
// the screen (and the printer when printed output is on), waits for a key and
// returns false: the record is skipped.
bool BuildSizeTable(const SampleRecord& record, SizeTable& table);
