// The extrapolation report (screen, and printer when printed output is on),
// and the announcement of the extension that comes before it.
#pragma once
#include "extrapolation/method.h"
#include "output/key_wait.h"
#include "samples/sample_record.h"
#include "samples/size_table.h"

// The method's announcement and "Extrapolation will now be performed to 13
// Phi.(14 Phi Fraction=0)", then a blank line. Screen only.
void ExtensionAnnouncement(ExtrapolationMethod method);
// The record's identity and position, and the original (FREQ) and revised
// (RevisedFrequency) distribution of classes 1 to 20, on the screen and,
// when printed, on the printer. `wait` is called at the report's three pauses.
void ExtrapolationReport(const SampleRecord& record, const SizeTable& table, ExtrapolationMethod method,
                         bool printed, KeyWait wait);
// The printer's part alone, as the report prints it.
void ExtrapolationPrinterReport(const SampleRecord& record, const SizeTable& table, ExtrapolationMethod method);
