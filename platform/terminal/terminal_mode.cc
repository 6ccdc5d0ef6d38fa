// The keyboard's terminal modes and the signal handlers that put the terminal
// back as it was found before the program dies of a signal.
#include "platform/terminal/terminal_mode.h"

#include <cerrno>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

namespace {
// Plain globals: the signal handlers read them.
bool haveTerminal = false;
struct termios savedState;
struct termios keyState;
struct termios lineState;
// The mode in effect, so that a continued program (after Ctrl-Z) takes it up again.
volatile sig_atomic_t currentMode = 0;  // 0 found state, 1 key mode, 2 line mode

// Signals that end the program at once. The terminal is put back, then the
// signal is raised again with its default action so the exit status shows it.
// A signal the program was started with ignored stays ignored, and a handler
// already in place (a sanitizer's) is left alone.
constexpr int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT,
                                 SIGSEGV, SIGBUS, SIGFPE, SIGILL};

void SetMode(const struct termios& state, int mode) {
  if (!haveTerminal) return;
  while (tcsetattr(STDIN_FILENO, TCSANOW, &state) != 0) {
    if (errno != EINTR) break;
  }
  currentMode = mode;
}

void EndingSignal(int signal) {
  // The handler was installed with SA_RESETHAND: the default action is back,
  // and the signal raised here is taken as soon as the handler returns.
  if (haveTerminal) tcsetattr(STDIN_FILENO, TCSANOW, &savedState);
  raise(signal);
}

void StopSignal(int) {
  const int errnoBefore = errno;
  const sig_atomic_t mode = currentMode;
  if (haveTerminal) tcsetattr(STDIN_FILENO, TCSANOW, &savedState);
  // Stop with the default action, then take the mode up again when continued.
  signal(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(SIGTSTP);
  struct sigaction action {};
  action.sa_handler = StopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTSTP, &action, nullptr);
  if (haveTerminal && mode == 1) tcsetattr(STDIN_FILENO, TCSANOW, &keyState);
  if (haveTerminal && mode == 2) tcsetattr(STDIN_FILENO, TCSANOW, &lineState);
  errno = errnoBefore;
}

void InstallHandlers() {
  for (int signal : EndingSignals) {
    struct sigaction before {};
    if (sigaction(signal, nullptr, &before) != 0) continue;
    if (before.sa_handler != SIG_DFL || (before.sa_flags & SA_SIGINFO)) continue;
    struct sigaction action {};
    action.sa_handler = EndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(signal, &action, nullptr);
  }
  struct sigaction before {};
  if (sigaction(SIGTSTP, nullptr, &before) == 0 && before.sa_handler == SIG_DFL) {
    struct sigaction action {};
    action.sa_handler = StopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTSTP, &action, nullptr);
  }
}
}  // namespace

bool TerminalModeStart() {
  if (haveTerminal) return true;
  if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &savedState) != 0) return false;
  haveTerminal = true;
  keyState = savedState;
  keyState.c_lflag &= ~(ICANON | ECHO);
  keyState.c_lflag |= ISIG;
  keyState.c_cc[VMIN] = 1;
  keyState.c_cc[VTIME] = 0;
  keyState.c_oflag |= OPOST | ONLCR;  // the screen's line end is "\n"
  lineState = savedState;
  lineState.c_lflag |= ICANON | ECHO | ECHOE | ECHOK | ISIG;
  lineState.c_iflag |= ICRNL;
  lineState.c_oflag |= OPOST | ONLCR;
  InstallHandlers();
  TerminalKeyMode();
  return true;
}

void TerminalKeyMode() { SetMode(keyState, 1); }
void TerminalLineMode() { SetMode(lineState, 2); }
void TerminalModeRestore() { SetMode(savedState, 0); }
