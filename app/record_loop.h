// The record loop of a pass and the end of the pass.
#pragma once

// Asks the pause question, processes every record from the one found by the
// search to the end of the file, closes the files and shows "End of File".
void RecordLoop();
// Steps 1 to 10.1 for the record whose first field is Files.NextFirstField.
void ProcessRecord();
// Step 10.2: passes over empty items to the first field of the next record,
// kept in Files.NextFirstField; false at the end of the file.
bool NextRecordStart();
// Asks whether to continue with a new pass; true for "C".
bool AskContinue();
