// The program stop in tests: the message goes to the screen as it would, and
// the stop is thrown so the test can see it.
#include <string>

#include "platform/console.h"
#include "platform/program_stop.h"
#include "tests/support/fake_platform.h"

void FakeResetConsole();
void FakeResetPrinter();

void FakeReset() {
  FakeResetConsole();
  FakeResetPrinter();
}

void StopProgram(std::string_view message, int status) {
  if (ConsoleColumn() != 0) ConsoleNewLine();
  ConsoleWrite(message);
  ConsoleNewLine();
  throw ProgramStopped{status, std::string(message)};
}

void EndProgram(int status) { throw ProgramStopped{status, ""}; }
