// The ending signals noted by a handler and acted on where the run looks.
#include "platform/ending_signals.h"

#include <pthread.h>
#include <signal.h>

#include <string>

#include "platform/program_stop.h"

namespace {
volatile sig_atomic_t arrived = 0;
bool caught = false;

void Note(int signal) {
  if (arrived == 0) arrived = signal;
}
}  // namespace

void CatchEndingSignals() {
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  // Taken once: the next one has the system's way, and ends the program.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
  arrived = 0;
  caught = true;
}

bool EndingSignalsAreCaught() { return caught; }

int EndingSignal() { return arrived; }

const char* SignalName(int signal) {
  switch (signal) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    default: return "another signal";
  }
}

void StopIfASignalCame() {
  const int signal = arrived;
  if (signal == 0) return;
  StopProgramAt("", std::string("stopped by ") + SignalName(signal), 128 + signal);
}

void StartThreadsWithoutEndingSignals(void (*start)(void* context), void* context) {
  sigset_t ending, before;
  sigemptyset(&ending);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&ending, signal);
  pthread_sigmask(SIG_BLOCK, &ending, &before);
  start(context);
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}
