// The sample file, read sequentially as bytes through a buffer of its own, so
// memory stays the same for a file of any size; a Ctrl-Z is its end.
#include "platform/sample_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/dos_names.h"
#include "platform/files/system_error_text.h"
#include "platform/output_files.h"
#include "platform/program_stop.h"

namespace {
constexpr std::size_t ReadBufferSize = 64 * 1024;
constexpr int EndOfFileCharacter = 26;  // Ctrl-Z

struct SampleFileState {
  bool open = false;
  int descriptor = -1;       // -1 when the bytes are in memory
  std::string buffer;        // the read buffer, or all the bytes in memory
  std::size_t filled = 0;    // bytes of `buffer` that hold data
  std::size_t position = 0;  // the next byte in `buffer`
  std::size_t endMark = 0;   // the first Ctrl-Z of `buffer` from `position` on, else `filled`
  bool ended = false;        // a Ctrl-Z or the end of the file has been reached
  // Where the lines are counted up to: the line ends before `lineCursor` of
  // `buffer` (and in the blocks before it) number `linesBefore`.
  std::size_t lineCursor = 0;
  long linesBefore = 0;
  long long blockStart = 0;  // the file's byte at buffer[0]
  long long size = 0;        // the file's size when it was opened; 0 in memory or unknown
};
SampleFileState sample;

[[noreturn]] void StopOnSystemError(int errorNumber) {
  SampleFileClose();
  StopProgram(SystemErrorText(errorNumber));
}

// Once per block read: the waiting bytes stop before a Ctrl-Z.
void FindEndMark() {
  const char* from = sample.buffer.data();
  const void* mark = sample.filled > 0 ? std::memchr(from, EndOfFileCharacter, sample.filled) : nullptr;
  sample.endMark = mark ? static_cast<std::size_t>(static_cast<const char*>(mark) - from) : sample.filled;
}

// The line ends of buffer[lineCursor, to) counted, and the cursor moved there.
void CountLinesUpTo(std::size_t to) {
  const char* at = sample.buffer.data() + sample.lineCursor;
  const char* const end = sample.buffer.data() + to;
  while (at < end) {
    const void* lineEnd = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
    if (lineEnd == nullptr) break;
    ++sample.linesBefore;
    at = static_cast<const char*>(lineEnd) + 1;
  }
  sample.lineCursor = to;
}

// True when a byte is waiting at `position`, reading the next block if needed.
bool Refill() {
  if (sample.position < sample.filled) return true;
  if (sample.ended || sample.descriptor < 0) {
    sample.ended = true;
    return false;
  }
  // The block read over this one takes its lines with it.
  CountLinesUpTo(sample.filled);
  sample.lineCursor = 0;
  sample.blockStart += static_cast<long long>(sample.filled);
  ssize_t count;
  do {
    count = read(sample.descriptor, sample.buffer.data(), sample.buffer.size());
  } while (count < 0 && errno == EINTR);
  if (count < 0) StopOnSystemError(errno);
  sample.filled = static_cast<std::size_t>(count);
  sample.position = 0;
  FindEndMark();
  if (count == 0) sample.ended = true;
  return count > 0;
}

// Why the file just opened cannot be read as a sample file, or 0: it must
// be a regular file (a directory, a FIFO or a device is refused before any
// read, which could block or never end), and no other run may be writing it.
int RefusalOfOpenFile(int descriptor, struct stat& status) {
  if (fstat(descriptor, &status) != 0) return errno;
  if (S_ISDIR(status.st_mode)) return EISDIR;
  if (!S_ISREG(status.st_mode)) return -1;
  // The shared lock keeps another run from writing its outputs over the
  // records being read; a file system without locks reads as before. A lock
  // this run holds itself on one of its outputs is for the roles' check to
  // name.
  if (flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK && !ThisRunLocks(descriptor))
    return EWOULDBLOCK;
  return 0;
}

std::string RefusalText(int refusal) {
  if (refusal == -1) return NotARegularFileText;
  if (refusal == EWOULDBLOCK) return InUseByAnotherRunText;
  return SystemErrorText(refusal);
}
}  // namespace

void SampleFileOpen(std::string_view dosName) {
  SampleFileClose();
  ResolvedName name = ResolveDosName(dosName, true);
  if (!name.ok) StopProgram(name.error);
  const std::string error = SampleFileOpenPath(name.path);
  if (!error.empty()) StopProgram(error);
}

std::string SampleFileOpenPath(const std::string& path) {
  SampleFileClose();
  int descriptor;
  // Not blocking, so that a FIFO without a writer does not hold the open.
  do {
    descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) return SystemErrorText(errno);
  struct stat status;
  if (const int refusal = RefusalOfOpenFile(descriptor, status)) {
    close(descriptor);
    return RefusalText(refusal);
  }
  fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  sample = SampleFileState{};
  sample.open = true;
  sample.descriptor = descriptor;
  sample.size = static_cast<long long>(status.st_size);
  sample.buffer.assign(ReadBufferSize, '\0');
  return "";
}

void SampleFileOpenBytes(std::string bytes) {
  SampleFileClose();
  sample = SampleFileState{};
  sample.open = true;
  sample.filled = bytes.size();
  sample.buffer = std::move(bytes);
  FindEndMark();
}

int SampleFilePeekChar() {
  if (!sample.open || !Refill()) return -1;
  int c = static_cast<unsigned char>(sample.buffer[sample.position]);
  if (c == EndOfFileCharacter) {
    sample.ended = true;  // nothing after it is ever read
    sample.position = sample.filled;
    return -1;
  }
  return c;
}

int SampleFileGetChar() {
  int c = SampleFilePeekChar();
  if (c >= 0) ++sample.position;
  return c;
}

bool SampleFileAtEnd() { return SampleFilePeekChar() < 0; }

std::string_view SampleFileWaitingBytes() {
  if (!sample.open || sample.position >= sample.endMark) return {};
  return {sample.buffer.data() + sample.position, sample.endMark - sample.position};
}

void SampleFileTake(std::size_t count) {
  const std::size_t waiting = sample.position < sample.endMark ? sample.endMark - sample.position : 0;
  sample.position += count < waiting ? count : waiting;
}

long SampleFileLine() {
  if (!sample.open) return 0;
  CountLinesUpTo(sample.position < sample.filled ? sample.position : sample.filled);
  return sample.linesBefore + 1;
}

SampleFileProgress SampleFileProgressNow() {
  SampleFileProgress progress;
  progress.read = sample.blockStart + static_cast<long long>(sample.position);
  progress.size = sample.size;
  return progress;
}

void SampleFileClose() {
  if (sample.descriptor >= 0) close(sample.descriptor);
  sample = SampleFileState{};
}

bool SampleFileIsOpen() { return sample.open; }

