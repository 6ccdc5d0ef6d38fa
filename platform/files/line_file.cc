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

#include "platform/captured_output.h"
#include "platform/files/system_error_text.h"
#include "platform/files/whole_lines.h"
#include "platform/output_files.h"
#include "platform/program_stop.h"

namespace {
// Held lines go out once they fill this much: the result file's block.
constexpr std::size_t HeldBlock = 1 << 16;

struct LineFileState {
  bool open = false;
  int descriptor = -1;
  std::string buffer;   // written since the last write out
  off_t committed = 0;  // bytes the file holds from completed writes
  std::string path;     // as the caller named it, for the stop
};
// The program's file, and the one a helper thread writes its lines into
// for the capture of its output.
LineFileState programsLine;
thread_local constinit LineFileState* lineOfThread = &programsLine;
thread_local constinit bool holdWholeLines = false;

void CloseDescriptor() {
  LineFileState& line = *lineOfThread;
  if (line.descriptor >= 0) CloseOutput(line.descriptor);
  line = LineFileState{};
}

// The length of the buffer's whole lines: up to and including its last line feed.
std::size_t WholeLinesLength() {
  const LineFileState& line = *lineOfThread;
  const std::size_t lastLineEnd = line.buffer.rfind('\n');
  return lastLineEnd == std::string::npos ? 0 : lastLineEnd + 1;
}

// Writes the whole lines of the buffer out; a failure closes the file and stops.
void SendWholeLines() {
  LineFileState& line = *lineOfThread;
  const std::size_t length = WholeLinesLength();
  if (length == 0) return;
  const std::string_view lines = std::string_view(line.buffer).substr(0, length);
  if (CapturedOutput* capture = ThisThreadsCapture()) {
    CapturePiece(*capture, CapturedStream::LineFile, lines);
    line.buffer.erase(0, length);
    return;
  }
  if (const int errorNumber = WriteWholeLines(line.descriptor, line.committed, lines, holdWholeLines)) {
    const std::string path = line.path;
    CloseDescriptor();
    StopProgramAt(path, SystemErrorText(errorNumber));
  }
  line.buffer.erase(0, length);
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
  if (const int errorNumber = CutToNothing(descriptor); errorNumber != 0) {
    CloseOutput(descriptor);
    StopProgram(SystemErrorText(errorNumber));
  }
  LineFileState& line = *lineOfThread;
  line = LineFileState{};
  line.open = true;
  line.descriptor = descriptor;
  line.path = path;
}

void LineFileCaptureInMemory() {
  thread_local LineFileState own;
  own = LineFileState{};
  own.open = true;
  lineOfThread = &own;
}

void LineFileHoldWholeLines(bool hold) { holdWholeLines = hold; }

void LineFileWrite(std::string_view bytes) {
  LineFileState& line = *lineOfThread;
  if (line.open) line.buffer.append(bytes);
}

void LineFileFlush() {
  const LineFileState& line = *lineOfThread;
  if (!line.open || (holdWholeLines && line.buffer.size() < HeldBlock)) return;
  SendWholeLines();
}

void LineFileClose() {
  if (!lineOfThread->open) return;
  SendWholeLines();
  CloseDescriptor();
}

bool LineFileIsOpen() { return lineOfThread->open; }
