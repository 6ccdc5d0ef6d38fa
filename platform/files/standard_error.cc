// Standard error and the monotonic clock.
#include "platform/standard_error.h"

#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

#include "platform/captured_output.h"

// Sends bytes straight to descriptor 2, or to the calling thread's capture when it has one, and
// answers questions about the terminal and the clock.
void WriteStandardError(std::string_view bytes) {
  if (CapturedOutput* capture = ThisThreadsCapture())
    return CapturePiece(*capture, CapturedStream::StandardError, bytes);
  while (!bytes.empty()) {
    const ssize_t n = write(STDERR_FILENO, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    // A write may take only part: if 4 of 10 bytes go out, the next turn sends the other 6.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

bool StandardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

int StandardErrorWidth() {
  struct winsize size {};
  // A pipe or a file fails the ioctl and a terminal may report 0 columns; both give 80, so the
  // width is never zero.
  if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return 80;
  return size.ws_col;
}

double MonotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // 2 s and 500000000 ns give 2.5; only differences between two readings mean anything.
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}
