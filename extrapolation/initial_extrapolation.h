// The first step of the extrapolation: the working copy of the frequencies,
// the finest non-zero class, and the raise of the smallest measurable class
// for its undetected share. Messages go to the screen only.
#pragma once
#include <cstdint>

#include "samples/size_table.h"

// Fills table.WorkingFrequency(1..N) and returns FinestNonZeroClass (NZ).
int16_t InitialExtrapolation(SizeTable& table);
