// The record loop of a pass and the end of the pass.
#pragma once

// Asks the pause question, processes every record from the one found by the
// search to the end of the file, closes the files and shows "End of File".
void RecordLoop();
// Asks whether to continue with a new pass; true for "C".
bool AskContinue();
