// Ending the program: the files are closed, the print job ended, the terminal
// put back and the screen sent, whichever way the program ends.
#include "platform/program_stop.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/console.h"
#include "platform/line_file.h"
#include "platform/printer.h"
#include "platform/result_file.h"
#include "platform/sample_file.h"

namespace {
// A failure while stopping (the print command fails at the end of its job)
// calls StopProgram again; it shows its message and goes on with the steps
// not yet begun, so each step runs at most once.
int nextStep = 0;
int depth = 0;
HeldOutput held{};
RunToEnd runInHand{};
std::string stopMessage;  // the stop's message for the run's files
StopPlace stopPlace;       // the place of the stop in hand, when it gave one

bool StandardErrorIsTheScreen() {
  struct stat out {};
  struct stat error {};
  return isatty(STDOUT_FILENO) && isatty(STDERR_FILENO) && fstat(STDOUT_FILENO, &out) == 0 &&
         fstat(STDERR_FILENO, &error) == 0 && out.st_rdev == error.st_rdev;
}

void WriteToStandardError(std::string_view message) {
  std::string line(message);
  line += '\n';
  std::size_t sent = 0;
  while (sent < line.size()) {
    const ssize_t n = write(STDERR_FILENO, line.data() + sent, line.size() - sent);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

[[noreturn]] void Finish(int status) {
  if (++depth > 5) _exit(status);
  while (nextStep < 6) {
    switch (nextStep++) {
      case 0:
        if (runInHand.endFiles) runInHand.endFiles(runInHand.run, stopMessage);
        break;
      case 1:
        if (held.sendResultLines) held.sendResultLines();
        if (ResultFileIsOpen()) ResultFileClose();
        break;
      case 2:
        if (LineFileIsOpen()) LineFileClose();
        break;
      case 3:
        if (SampleFileIsOpen()) SampleFileClose();
        break;
      case 4:
        if (held.endPrintJob) held.endPrintJob();
        PrinterClose();
        break;
      case 5:
        ConsoleRestore();
        break;
    }
  }
  if (held.sendScreen) held.sendScreen();
  std::exit(status);
}

// The stop's line on standard error: the record's, whatever standard error
// is, so that the record can be found; else the message alone where the
// screen does not show it already.
void SayStopOnStandardError(std::string_view message) {
  const std::string named = runInHand.recordLine ? runInHand.recordLine(runInHand.run, message) : "";
  if (!named.empty()) {
    WriteToStandardError(named);
  } else if (!held.shownOnStandardError && !StandardErrorIsTheScreen()) {
    WriteToStandardError(message);
  }
}

[[noreturn]] void Stop(std::string_view message, int status, const StopPlace& place) {
  if (stopMessage.empty()) stopMessage = message;
  stopPlace = place;
  if (held.showStopMessage) held.showStopMessage(message);
  SayStopOnStandardError(message);
  Finish(status == 0 ? 1 : status);
}
}  // namespace

void StopProgram(std::string_view message, int status) { Stop(message, status, {}); }

void StopProgramAt(std::string_view place, std::string_view message, int status) {
  Stop(message, status, {true, std::string(place)});
}

const StopPlace& PlaceOfStop() { return stopPlace; }

void SetHeldOutput(const HeldOutput& output) { held = output; }
void SetRunToEnd(const RunToEnd& run) { runInHand = run; }

void StopProgramAfterReport(std::string_view message) {
  if (stopMessage.empty()) stopMessage = message;
  stopPlace = {};
  SayStopOnStandardError(message);
  Finish(1);
}

void EndProgram(int status) { Finish(status); }
