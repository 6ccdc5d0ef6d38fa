// The record loop of a pass and the end of the pass.
#pragma once
#include <string>

#include "analysis/pass_context.h"
#include "analysis/record_analysis.h"
#include "samples/sample_record.h"

// The pause question: true unless the answer begins with "N".
bool AskPause();
// Processes every record from the one whose first field is `firstField`,
// beginning on the line `firstLine`, to the end of the file, closes the
// files and shows "End of File". A stop inside a record names it on
// standard error: "FILE:LINE: LABNUMBER: message".
void RecordLoop(const PassContext& pass, std::string firstField, long firstLine);
// One record: read, analysed, shown, its result line written, and the wait
// for the next one when pausing.
void ProcessRecord(const PassContext& pass, const std::string& firstField, RecordRoom& room);
// Passes over empty items to the first field of the next record; false at
// the end of the file.
bool NextRecordStart(std::string& firstField);
// Asks whether to continue with a new pass; true for "C".
bool AskContinue();
