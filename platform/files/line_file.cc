// The line file: buffered in memory and written out whole line by whole
// line, so that an abort never leaves half a line in the file.
#include "platform/line_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/descriptor_write.h"
#include "platform/files/system_error_text.h"
#include "platform/output_files.h"
#include "platform/program_stop.h"

namespace {
struct LineFileState {
  bool open = false;
  int descriptor = -1;
  std::string buffer;   // written since the last flush
  off_t committed = 0;  // bytes the file holds from completed writes
  std::string path;     // as the caller named it, for the stop
};
LineFileState line;

void CloseDescriptor() {
  CloseOutput(line.descriptor);
  line = LineFileState{};
}

// Writes `bytes` out; on failure cuts off what part of them got in (where
// the file allows it), closes the file and returns the system's error number.
int WriteOut(std::string_view bytes) {
  const int failure = WriteAllBytes(line.descriptor, bytes);
  if (failure == 0) {
    line.committed += static_cast<off_t>(bytes.size());
    return 0;
  }
  if (ftruncate(line.descriptor, line.committed) != 0) {
    // A device or pipe cannot be cut back; what it took stays taken.
  }
  CloseDescriptor();
  return failure;
}

// The length of the buffer's whole lines: up to and including its last line feed.
std::size_t WholeLinesLength() {
  const std::size_t lastLineEnd = line.buffer.rfind('\n');
  return lastLineEnd == std::string::npos ? 0 : lastLineEnd + 1;
}
}  // namespace

void LineFileCreate(const std::string& path) {
  LineFileClose();
  // A file-size limit would otherwise kill the program in the middle of a
  // line; ignored, the write fails ("File too large") and the line is cut off.
  signal(SIGXFSZ, SIG_IGN);
  // Cut only once this run holds it alone (platform/output_files.h); a
  // device or a FIFO is written in place.
  std::string error;
  const int descriptor = OpenOutputLocked(path, OutputOpening::Create, error);
  if (descriptor < 0) StopProgram(error);
  if (IsRegularFile(descriptor) && ftruncate(descriptor, 0) != 0) {
    const int errorNumber = errno;
    CloseOutput(descriptor);
    StopProgram(SystemErrorText(errorNumber));
  }
  line = LineFileState{};
  line.open = true;
  line.descriptor = descriptor;
  line.path = path;
}

void LineFileWrite(std::string_view bytes) {
  if (line.open) line.buffer.append(bytes);
}

void LineFileFlush() {
  const std::size_t length = line.open ? WholeLinesLength() : 0;
  if (length == 0) return;
  const std::string path = line.path;
  if (int errorNumber = WriteOut(std::string_view(line.buffer).substr(0, length))) {
    StopProgramAt(path, SystemErrorText(errorNumber));
  }
  line.buffer.erase(0, length);
}

void LineFileClose() {
  if (!line.open) return;
  LineFileFlush();
  CloseDescriptor();
}

bool LineFileIsOpen() { return line.open; }

