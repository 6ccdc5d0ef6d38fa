// Ending the program: every way out closes the files, ends the print job and
// restores the terminal first.
#pragma once
#include <string_view>

// Stops with a failure: the message is shown on the screen as a line of its
// own and on standard error; exit status `status` (non-zero).
[[noreturn]] void StopProgram(std::string_view message, int status = 1);
// Ends the program after output the caller has already shown.
[[noreturn]] void EndProgram(int status);

// The screen's and the printer's bytes are held by the output layer above
// this one, and only it knows the screen's column; a stop, which may come
// from anywhere, still has to send them. The output layer hands over its
// three steps of the end before the program starts (output/held_output.cc).
struct HeldOutput {
  // The screen: a stop's message on a line of its own, everything sent.
  void (*showStopMessage)(std::string_view message);
  // The printer: its bytes sent to the job, then the job ended.
  void (*endPrintJob)();
  // The screen: everything sent. It never stops the program.
  void (*sendScreen)();
};
void SetHeldOutput(const HeldOutput& held);
