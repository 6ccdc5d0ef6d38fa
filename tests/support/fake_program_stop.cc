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
  throw ProgramStopped{status, std::string(message), PlaceOf(message)};
}

namespace {
FailedFile failedFile;
}  // namespace

// A test sees the file of the last such stop.
void StopAtFailedFile(std::string_view fileName, std::string_view message, int status) {
  failedFile = {true, std::string(fileName)};
  StopProgram(message, status);
}

const FailedFile& StoppedFile() { return failedFile; }

void StopProgramAfterReport(std::string_view message) { throw ProgramStopped{1, std::string(message), PlaceOf(message)}; }

void EndProgram(int status) { throw ProgramStopped{status, "", ""}; }
