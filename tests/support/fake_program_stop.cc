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
RunToEnd runInHand{};
StopPlace stopPlace;

std::string PlaceOf(std::string_view message) {
  return runInHand.recordLine ? runInHand.recordLine(runInHand.run, message) : "";
}
}  // namespace

void FakeReset() {
  FakeResetConsole();
  FakeResetPrinter();
}

void SetHeldOutput(const HeldOutput& output) { held = output; }
// The tests end the run's files themselves; a stop only names the record
// and throws.
void SetRunToEnd(const RunToEnd& run) { runInHand = run; }

void StopProgram(std::string_view message, int status) {
  // As the program hands them over first, whatever a test called before.
  if (held.showStopMessage == nullptr) HandHeldOutputToTheStop();
  held.showStopMessage(message);
  stopPlace = {};
  throw ProgramStopped{status, std::string(message), PlaceOf(message)};
}

// A test sees the place of the last stop.
void StopProgramAt(std::string_view place, std::string_view message, int status) {
  if (held.showStopMessage == nullptr) HandHeldOutputToTheStop();
  held.showStopMessage(message);
  stopPlace = {true, std::string(place)};
  throw ProgramStopped{status, std::string(message), PlaceOf(message)};
}

const StopPlace& PlaceOfStop() { return stopPlace; }

void StopProgramAfterReport(std::string_view message) { throw ProgramStopped{1, std::string(message), PlaceOf(message)}; }

void EndProgram(int status) { throw ProgramStopped{status, "", ""}; }
