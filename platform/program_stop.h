// Ending the program: every way out closes the files, ends the print job and
// restores the terminal first.
#pragma once
#include <string>
#include <string_view>

// Stops with a failure: the message is shown on the screen as a line of its
// own and on standard error; exit status `status` (non-zero). Inside a
// record (SetRunToEnd) the line on standard error names it, and is written
// even when standard error is the screen's terminal; outside one the message
// goes there only when standard error is not the screen's terminal.
[[noreturn]] void StopProgram(std::string_view message, int status = 1);
// A stop that says where it came from other than the record in hand: as
// StopProgram(message, status), and a front end's stop line that names
// where a failure came from names `place` ("M_S.PG": "M_S.PG: Disk full")
// rather than the sample file in hand; `place` is empty when the message
// says it itself ("Report P: Disk full") or the stop is the run's own (a
// signal).
[[noreturn]] void StopProgramAt(std::string_view place, std::string_view message, int status = 1);
// The place of the stop in hand: `given` once StopProgramAt is called (for
// the first stop), with its place.
struct StopPlace {
  bool given = false;
  std::string name;
};
const StopPlace& PlaceOfStop();
// The same stop after the screen has shown the message in a report of its
// own (the misplaced end marker's): only standard error gets it; status 1.
[[noreturn]] void StopProgramAfterReport(std::string_view message);
// Ends the program after output the caller has already shown.
[[noreturn]] void EndProgram(int status);
// The run in hand, which a stop asks to name its record and to end its own
// files (its page, its pictures). The platform knows nothing of what a run
// holds: the front end's pass runner hands over the run with the two steps.
struct RunToEnd {
  void* run = nullptr;
  // The line standard error shows for a stop's message, "FILE:LINE:
  // LABNUMBER: message", or "" when no record is in hand.
  std::string (*recordLine)(void* run, std::string_view message) = nullptr;
  // Ends the run's files, first of the stop's steps, with the stop's message
  // ("" for an end without one: the operator quit).
  void (*endFiles)(void* run, std::string_view message) = nullptr;
};
// Hands over the run; a RunToEnd{} (the start) has nothing to name or end.
void SetRunToEnd(const RunToEnd& run);

// The screen's, the printer's and the result file's bytes are held by the
// output layer above this one, and only it knows the screen's column; a
// stop, which may come from anywhere, still has to send them. The program
// hands over these steps of the end before it starts (output/held_output.h).
struct HeldOutput {
  // The screen: a stop's message on a line of its own, everything sent.
  void (*showStopMessage)(std::string_view message);
  // The printer: its bytes sent to the job, then the job ended.
  void (*endPrintJob)();
  // The screen: everything sent. It never stops the program.
  void (*sendScreen)();
  // The result file: the whole lines held sent, before the file is closed.
  void (*sendResultLines)();
  // The message shown has gone to standard error already (a front end
  // without a screen), so the stop does not write it there again.
  bool shownOnStandardError = false;
};
void SetHeldOutput(const HeldOutput& held);
