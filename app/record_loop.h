// The dialogue's record loop of a pass, its end, and what the operator sees
// of each record: the pass runner with the dialogue's hooks.
#pragma once
#include <string>

#include "analysis/pass_context.h"
#include "pass/pass_runner.h"
#include "pass/run.h"

// The pause question: true unless the answer begins with "N".
bool AskPause();
// The dialogue's hooks: an accepted record's reports on the screen (and the
// printer) with the key waits of a paused pass; a rejected record's message
// and its key wait; the program stopped at a record that stops the pass
// (after the misplaced end marker's report, or the reports shown up to an
// extension that failed), naming it on standard error.
extern const PassHooks DialogueHooks;
// Processes every record from the one whose first field is `firstField`,
// beginning at `firstPlace`, to the end of the file, closes the files and
// shows "End of File". A stop inside a record names it on standard error:
// "FILE:LINE: LABNUMBER: message".
void RecordLoop(Run& run, const PassContext& pass, std::string firstField, const SampleFilePlace& firstPlace);
// Asks whether to continue with a new pass; true for "C".
bool AskContinue();
