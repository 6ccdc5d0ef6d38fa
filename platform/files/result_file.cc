// The result file: whole lines written as they are sent, and a file cut back
// to its last whole line when a write gets only part of one in.
#include "platform/result_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/dos_names.h"
#include "platform/files/system_error_text.h"
#include "platform/files/whole_lines.h"
#include "platform/program_stop.h"

namespace {
struct ResultFileState {
  bool open = false;
  int descriptor = -1;
  off_t committed = 0;  // bytes the file holds from completed writes
  bool standardOutput = false;
};
ResultFileState result;
bool guardWrites = false;

void CloseDescriptor() {
  // Standard output stays open for whatever the program still writes there.
  if (!result.standardOutput) close(result.descriptor);
  result = ResultFileState{};
}

// Writes `bytes` out; on failure cuts off the part of a line that got in
// (where the file allows it), closes the file and returns the system's error
// number.
int WriteOut(std::string_view bytes) {
  const int errorNumber = WriteWholeLines(result.descriptor, result.committed, bytes, guardWrites);
  if (errorNumber != 0) CloseDescriptor();
  return errorNumber;
}
}  // namespace

void ResultFileCreate(std::string_view dosName) {
  ResultFileClose();
  // A file-size limit would otherwise kill the program in the middle of a
  // line; ignored, the write fails ("File too large") and the line is cut off.
  signal(SIGXFSZ, SIG_IGN);
  ResolvedName name = ResolveDosName(dosName, false);
  if (!name.ok) StopProgram(name.error);
  int descriptor;
  do {
    descriptor = open(name.path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) {
    // The directories were found a moment ago; a missing part now is a path.
    StopProgram(errno == ENOENT ? PathNotFoundText : SystemErrorText(errno));
  }
  // The file is cut to nothing only once this run holds it alone: another
  // run reading it as its sample file, or writing it as its result file,
  // keeps it whole. A file system without locks is written as before.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor);
    StopProgram(InUseByAnotherRunText);
  }
  struct stat status {};
  if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && ftruncate(descriptor, 0) != 0) {
    const int errorNumber = errno;
    close(descriptor);
    StopProgram(SystemErrorText(errorNumber));
  }
  result = ResultFileState{};
  result.open = true;
  result.descriptor = descriptor;
}

void ResultFileGuardWritesFromSignals() { guardWrites = true; }

void ResultFileUseStandardOutput() {
  ResultFileClose();
  signal(SIGXFSZ, SIG_IGN);
  result = ResultFileState{};
  result.open = true;
  result.descriptor = STDOUT_FILENO;
  result.standardOutput = true;
}

void ResultFileSend(std::string_view bytes) {
  if (!result.open || bytes.empty()) return;
  if (int errorNumber = WriteOut(bytes)) StopProgram(SystemErrorText(errorNumber));
}

void ResultFileClose() {
  if (result.open) CloseDescriptor();
}

bool ResultFileIsOpen() { return result.open; }
