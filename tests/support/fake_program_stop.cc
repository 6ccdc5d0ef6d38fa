// The program stop in tests: the message goes to the screen as it would,
// through the steps the output layer hands over, and the stop is thrown so
// the test can see it.
#include <string>

#include "output/held_output.h"
#include "platform/program_stop.h"
#include "tests/support/fake_platform.h"

void FakeResetConsole();
void FakeResetPrinter();

namespace {
HeldOutput held{};
}  // namespace

void FakeReset() {
  FakeResetConsole();
  FakeResetPrinter();
}

void SetHeldOutput(const HeldOutput& output) { held = output; }

void StopProgram(std::string_view message, int status) {
  // As the program hands them over first, whatever a test called before.
  if (held.showStopMessage == nullptr) HandHeldOutputToTheStop();
  held.showStopMessage(message);
  throw ProgramStopped{status, std::string(message)};
}

void EndProgram(int status) { throw ProgramStopped{status, ""}; }
