// The signals that end a batch run (SIGINT, SIGTERM, SIGHUP), taken at a
// whole line: once they are caught, such a signal only notes that it came,
// and the run stops at its next look (between records, between files),
// through the program stop, so that its files end as at any stop. A second
// such signal ends the program at once, as the system would.
#pragma once

// From here on SIGINT, SIGTERM and SIGHUP are noted instead of ending the
// program; a print command started later does not take SIGINT or SIGHUP
// from the terminal either, so the run ends its job itself.
void CatchEndingSignals();
bool EndingSignalsAreCaught();
// The signal that came since they were caught, or 0.
int EndingSignal();
// "SIGINT", "SIGTERM", "SIGHUP"; "another signal" for any other.
const char* SignalName(int signal);
// When a signal came: stops the program with "stopped by SIGTERM" (the
// name of the signal), as a stop that names no file (StopProgramAt), exit
// status 128 + the signal. Nothing when none came.
void StopIfASignalCame();
// Calls `start` (which starts threads) with the ending signals, and
// SIGQUIT, blocked in this thread, so that every thread it starts keeps
// them blocked and only the program's own thread takes them: a signal
// never lands in a helper thread, and a write held whole against them
// (platform/files/whole_lines.h) stays whole.
void StartThreadsWithoutEndingSignals(void (*start)(void* context), void* context);
