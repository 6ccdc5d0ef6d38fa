// The extension of the working distribution from the finest non-zero class to
// 13 phi by the pass's method, and the scaling to 100 %.
#pragma once
#include <cstdint>

#include "extrapolation/method.h"
#include "samples/size_table.h"

// How the extension ended. Only a table with absurd values (which the size
// table's checks keep out) fails: the program then stops with the message.
enum class ExtensionCheck { Extended, NoFinestClass, SumNotFinite };

// Extends table.WorkingFrequency(NZ+1..19) by the method and writes
// table.RevisedFrequency(1..20), which sums to 100. Prints nothing; on a
// failure RevisedFrequency is left as it was.
ExtensionCheck ExtendToThirteenPhi(SizeTable& table, int16_t finestNonZeroClass, ExtrapolationMethod ExType);
// The stop's message for a failed extension; "" for Extended.
const char* ExtensionCheckMessage(ExtensionCheck check);
