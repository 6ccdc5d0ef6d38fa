// The extrapolation report (screen, and printer when printed output is on)
// and the hand-over of the revised distribution.
#pragma once
#include "extrapolation/working_curve.h"
#include "samples/sample_record.h"
#include "samples/size_table.h"

// Shows and prints the report, then fills `curve` and overwrites
// table.FREQ(1..20) with table.RevisedFrequency(1..20).
void ExtrapolationReport(const SampleRecord& record, SizeTable& table, WorkingCurve& curve);
