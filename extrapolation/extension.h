// The extension of the working distribution from the finest non-zero class to
// 13 phi by the pass's method, and the scaling to 100 %.
#pragma once
#include <cstdint>

#include "samples/size_table.h"

// Announces the method, extends table.WorkingFrequency(NZ+1..19) and writes
// table.RevisedFrequency(1..20). An ExType other than 1, 3 or 4 ends the
// program with "error at ExType. Program halted.".
void ExtendToThirteenPhi(SizeTable& table, int16_t finestNonZeroClass);
