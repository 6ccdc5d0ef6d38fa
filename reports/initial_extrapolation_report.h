// What the screen shows of the first step of the extrapolation.
#pragma once
#include "extrapolation/initial_extrapolation.h"

// Shows the raise on the screen: "Doing the initial Extrapolation", the
// change (or that the class was zero) and the finest non-zero class.
void InitialExtrapolationReport(const SizeTable& table, const SmallestClassRaise& raise,
                                const SmallestMeasurableClass& smallest);
