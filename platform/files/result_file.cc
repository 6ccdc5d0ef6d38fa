// The result file: whole lines written as they are sent, and a file cut back
// to its last whole line when a write gets only part of one in.
#include "platform/result_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/captured_output.h"
#include "platform/dos_names.h"
#include "platform/files/system_error_text.h"
#include "platform/files/whole_lines.h"
#include "platform/output_files.h"
#include "platform/program_stop.h"

namespace {
struct ResultFileState {
  bool open = false;
  int descriptor = -1;
  off_t committed = 0;  // bytes the file holds from completed writes
  bool standardOutput = false;
  std::string path;  // as the caller named it, for the stop
};
ResultFileState result;
bool guardWrites = false;

void CloseDescriptor() {
  // Standard output stays open for whatever the program still writes there.
  if (!result.standardOutput) CloseOutput(result.descriptor);
  result = ResultFileState{};
}

// Writes `bytes` out; on failure cuts off the part of a line that got in
// (where the file allows it), closes the file and stops the program naming
// it. The path is copied only then: the write runs for every line of the
// dialogue.
void WriteOut(std::string_view bytes) {
  const int errorNumber = WriteWholeLines(result.descriptor, result.committed, bytes, guardWrites);
  if (errorNumber == 0) return;
  const std::string path = result.path;
  CloseDescriptor();
  StopProgramAt(path, SystemErrorText(errorNumber));
}
}  // namespace

void ResultFileCreate(std::string_view dosName) {
  ResultFileClose();
  ResolvedName name = ResolveDosName(dosName, false);
  if (!name.ok) StopProgram(name.error);
  if (const std::string error = ResultFileOpenPath(name.path); !error.empty()) StopProgram(error);
}

std::string ResultFileOpenPath(const std::string& path) {
  ResultFileClose();
  // A file-size limit would otherwise kill the program in the middle of a
  // line; ignored, the write fails ("File too large") and the line is cut off.
  signal(SIGXFSZ, SIG_IGN);
  // The file is cut to nothing only once this run holds it alone: another
  // run reading it as its sample file, or writing it, keeps it whole.
  std::string error;
  const int descriptor = OpenOutputLocked(path, OutputOpening::Create, error);
  if (descriptor < 0) return error;
  int errorNumber = CutToNothing(descriptor);
  if (errorNumber == 0 && IsRegularFile(descriptor) && lseek(descriptor, 0, SEEK_SET) < 0) errorNumber = errno;
  if (errorNumber != 0) {
    CloseOutput(descriptor);
    return SystemErrorText(errorNumber);
  }
  result = ResultFileState{};
  result.open = true;
  result.descriptor = descriptor;
  result.path = path;
  return "";
}

void ResultFileGuardWritesFromSignals() { guardWrites = true; }

void ResultFileUseStandardOutput() {
  ResultFileClose();
  signal(SIGXFSZ, SIG_IGN);
  result = ResultFileState{};
  result.open = true;
  result.descriptor = STDOUT_FILENO;
  result.standardOutput = true;
  result.path = "standard output";
}

void ResultFileSend(std::string_view bytes) {
  if (CapturedOutput* capture = ThisThreadsCapture()) return CapturePiece(*capture, CapturedStream::ResultFile, bytes);
  if (!result.open || bytes.empty()) return;
  WriteOut(bytes);
}

void ResultFileClose() {
  if (result.open) CloseDescriptor();
}

bool ResultFileIsOpen() { return result.open; }
