// The line file: buffered in memory and written out whole line by whole
// line, or in blocks of whole lines, so that an abort never leaves half a
// line in the file.
#include "platform/line_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/files/system_error_text.h"
#include "platform/files/whole_lines.h"
#include "platform/program_stop.h"

namespace {
// Held lines go out once they fill this much: the result file's block.
constexpr std::size_t HeldBlock = 1 << 16;

struct LineFileState {
  bool open = false;
  int descriptor = -1;
  std::string buffer;   // written since the last write out
  off_t committed = 0;  // bytes the file holds from completed writes
};
LineFileState line;
bool holdWholeLines = false;

void CloseDescriptor() {
  close(line.descriptor);
  line = LineFileState{};
}

// The length of the buffer's whole lines: up to and including its last line feed.
std::size_t WholeLinesLength() {
  const std::size_t lastLineEnd = line.buffer.rfind('\n');
  return lastLineEnd == std::string::npos ? 0 : lastLineEnd + 1;
}

// Writes the whole lines of the buffer out; a failure closes the file and stops.
void SendWholeLines() {
  const std::size_t length = WholeLinesLength();
  if (length == 0) return;
  const std::string_view lines = std::string_view(line.buffer).substr(0, length);
  if (const int errorNumber = WriteWholeLines(line.descriptor, line.committed, lines, holdWholeLines)) {
    CloseDescriptor();
    StopProgram(SystemErrorText(errorNumber));
  }
  line.buffer.erase(0, length);
}
}  // namespace

void LineFileCreate(const std::string& path) {
  LineFileClose();
  // A file-size limit would otherwise kill the program in the middle of a
  // line; ignored, the write fails ("File too large") and the line is cut off.
  signal(SIGXFSZ, SIG_IGN);
  int descriptor;
  do {
    descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) {
    // With O_CREAT only a missing directory gives ENOENT.
    StopProgram(errno == ENOENT ? PathNotFoundText : SystemErrorText(errno));
  }
  line = LineFileState{};
  line.open = true;
  line.descriptor = descriptor;
}

void LineFileHoldWholeLines(bool hold) { holdWholeLines = hold; }

void LineFileWrite(std::string_view bytes) {
  if (line.open) line.buffer.append(bytes);
}

void LineFileFlush() {
  if (!line.open || (holdWholeLines && line.buffer.size() < HeldBlock)) return;
  SendWholeLines();
}

void LineFileClose() {
  if (!line.open) return;
  SendWholeLines();
  CloseDescriptor();
}

bool LineFileIsOpen() { return line.open; }
