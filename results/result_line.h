// The lines of the result file: the header, and one line per analysed record.
#pragma once
#include "analysis/record_analysis.h"
#include "extrapolation/method.h"
#include "samples/sample_record.h"

// The stop's message for a record whose line cannot be written.
inline constexpr char ResultNotFiniteText[] =
    "A result of the record is not a number: its result line is not written";

// Writes the header line of 46 titles.
void WriteResultHeader();
// Writes the line of an analysed record (46 comma-terminated items, "$",
// CR LF) and flushes it to the file, so the line is whole before the next
// record is read. False, with nothing written, when a value is not a finite
// number (the stages before guarantee finite values; the program then stops
// with ResultNotFiniteText).
bool WriteResultLine(const SampleRecord& record, const RecordAnalysis& analysis, ExtrapolationMethod method);
