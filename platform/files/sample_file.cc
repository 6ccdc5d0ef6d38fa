// The sample file, read sequentially as bytes through a buffer of its own, so
// memory stays the same for a file of any size; a Ctrl-Z is its end.
#include "platform/sample_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
  char* buffer = nullptr;    // the read buffer, or all the bytes in memory (new[])
  std::size_t capacity = 0;  // its size
  std::size_t filled = 0;    // bytes of `buffer` that hold data
  std::size_t position = 0;  // the next byte in `buffer`
  std::size_t endMark = 0;   // the first Ctrl-Z of `buffer`, else `filled`
  bool ended = false;        // the end of the file has been read
  // Where the lines are counted up to: the line ends before `lineCursor` of
  // `buffer` (and in the blocks before it) number `linesBefore`. A carriage
  // return that ends a block is counted when the next block shows whether a
  // line feed follows it (`returnAtBlockEnd`).
  std::size_t lineCursor = 0;
  long linesBefore = 0;
  bool returnAtBlockEnd = false;
  int byteBeforeBlock = -1;   // the last byte of the block before, -1 when none
  long long blockStart = 0;   // the file's byte at buffer[0]
  long long textStart = 0;    // 3 after a byte-order mark, else 0
  long long size = 0;         // the file's size when it was opened; 0 in memory or unknown
  // A helper thread's reading of the program's open file: the descriptor
  // is not its own to close, and a read error ends its reading instead of
  // the program.
  bool shared = false;
  int readError = 0;
};
// Each thread's reading: the program's own, or a helper thread's of the
// program's file. Nothing in it needs destroying, so that a thread finds it
// without a look whether it was made yet.
thread_local constinit SampleFileState sample;

void HoldBuffer(std::size_t size) {
  delete[] sample.buffer;
  sample.buffer = new char[size];
  sample.capacity = size;
}

[[noreturn]] void StopOnSystemError(int errorNumber) {
  SampleFileClose();
  StopProgram(SystemErrorText(errorNumber));
}

// Once per block read: the waiting bytes stop before a Ctrl-Z.
void FindEndMark() {
  const char* from = sample.buffer;
  const void* mark = sample.filled > 0 ? std::memchr(from, EndOfFileCharacter, sample.filled) : nullptr;
  sample.endMark = mark ? static_cast<std::size_t>(static_cast<const char*>(mark) - from) : sample.filled;
}

// The line ends of buffer[lineCursor, to) counted, and the cursor moved
// there: each line feed, and each carriage return that no line feed follows.
// Two scans of the library's, one for each byte, cost less than one of our
// own that looks at every byte.
void CountLinesUpTo(std::size_t to) {
  if (to <= sample.lineCursor) return;
  const char* const base = sample.buffer;
  const char* const end = base + to;
  long count = 0;
  for (const char* at = base + sample.lineCursor; at < end; ++at) {
    at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
    if (at == nullptr) break;
    ++count;
  }
  for (const char* at = base + sample.lineCursor; at < end; ++at) {
    at = static_cast<const char*>(std::memchr(at, '\r', static_cast<std::size_t>(end - at)));
    if (at == nullptr) break;
    const std::size_t next = static_cast<std::size_t>(at - base) + 1;
    if (next < sample.filled) {
      if (base[next] != '\n') ++count;
    } else if (sample.descriptor < 0) {
      ++count;  // the last byte in memory: nothing follows it
    } else {
      sample.returnAtBlockEnd = true;
    }
  }
  sample.linesBefore += count;
  sample.lineCursor = to;
}

// The byte before buffer[at], -1 at the start of the text.
int ByteBefore(std::size_t at) {
  if (sample.blockStart + static_cast<long long>(at) == sample.textStart) return -1;
  if (at > 0) return static_cast<unsigned char>(sample.buffer[at - 1]);
  return sample.byteBeforeBlock;
}

// A UTF-8 byte-order mark, which spreadsheets and editors put before the
// text of "CSV UTF-8": the first field does not begin with it.
void PassOverByteOrderMark() {
  if (sample.blockStart != 0 || sample.filled < 3 || std::memcmp(sample.buffer, "\xEF\xBB\xBF", 3) != 0) return;
  sample.textStart = 3;
  sample.position = sample.lineCursor = 3;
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
  if (sample.filled > 0) sample.byteBeforeBlock = static_cast<unsigned char>(sample.buffer[sample.filled - 1]);
  sample.lineCursor = 0;
  sample.blockStart += static_cast<long long>(sample.filled);
  // Read at its place, not at the descriptor's offset, which helper threads
  // reading the same file would move.
  ssize_t count;
  do {
    count = pread(sample.descriptor, sample.buffer, sample.capacity, sample.blockStart);
  } while (count < 0 && errno == EINTR);
  if (count < 0 && sample.shared) {
    sample.readError = errno;
    count = 0;
  }
  if (count < 0) StopOnSystemError(errno);
  sample.filled = static_cast<std::size_t>(count);
  sample.position = 0;
  FindEndMark();
  if (sample.returnAtBlockEnd) {
    sample.returnAtBlockEnd = false;
    if (count == 0 || sample.buffer[0] != '\n') ++sample.linesBefore;
  }
  PassOverByteOrderMark();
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
  HoldBuffer(ReadBufferSize);
  return "";
}

void SampleFileOpenBytes(std::string bytes) {
  SampleFileClose();
  sample = SampleFileState{};
  sample.open = true;
  sample.filled = bytes.size();
  HoldBuffer(bytes.size());
  if (!bytes.empty()) std::memcpy(sample.buffer, bytes.data(), bytes.size());
  FindEndMark();
  PassOverByteOrderMark();
}

int SampleFilePeekChar() {
  if (!sample.open || !Refill()) return -1;
  int c = static_cast<unsigned char>(sample.buffer[sample.position]);
  // Nothing after it is ever read: the reading stays on it.
  if (c == EndOfFileCharacter) return -1;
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
  return {sample.buffer + sample.position, sample.endMark - sample.position};
}

void SampleFileTake(std::size_t count) {
  const std::size_t waiting = sample.position < sample.endMark ? sample.endMark - sample.position : 0;
  sample.position += count < waiting ? count : waiting;
}

long SampleFileLine() { return SampleFileHere().line; }

bool SampleFileAtLineStart() {
  if (!sample.open) return false;
  const int before = ByteBefore(sample.position);
  if (before == '\r') return SampleFilePeekChar() != '\n';
  return before == -1 || before == '\n';
}

SampleFilePlace SampleFileHere() {
  SampleFilePlace place;
  if (!sample.open) return place;
  // A byte waiting, so that the first block has been read (and a
  // byte-order mark passed over) and a carriage return at the end of a
  // block is counted or not.
  if (sample.position >= sample.filled) SampleFilePeekChar();
  const std::size_t at = sample.position;
  CountLinesUpTo(at);
  place.offset = sample.blockStart + static_cast<long long>(at);
  place.line = sample.linesBefore + 1;
  place.before = ByteBefore(at);
  return place;
}

void SampleFileReturnTo(const SampleFilePlace& place) {
  if (!sample.open) return;
  sample.returnAtBlockEnd = false;
  sample.ended = false;
  const long long inBlock = place.offset - sample.blockStart;
  if (inBlock >= 0 && inBlock <= static_cast<long long>(sample.filled)) {
    sample.position = static_cast<std::size_t>(inBlock);
  } else {
    sample.blockStart = place.offset;
    sample.filled = sample.endMark = sample.position = 0;
    sample.byteBeforeBlock = place.before;
  }
  sample.lineCursor = sample.position;
  sample.linesBefore = place.line - 1;
}

std::string SampleFileFirstBytes(std::size_t most) {
  if (!sample.open) return "";
  if (sample.descriptor < 0) return std::string(sample.buffer, std::min(most, sample.filled));
  std::string bytes(most, '\0');
  ssize_t count;
  do {
    count = pread(sample.descriptor, bytes.data(), most, 0);
  } while (count < 0 && errno == EINTR);
  bytes.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
  return bytes;
}

SampleFileProgress SampleFileProgressNow() {
  SampleFileProgress progress;
  progress.read = sample.blockStart + static_cast<long long>(sample.position);
  progress.size = sample.size;
  return progress;
}

void SampleFileClose() {
  if (sample.descriptor >= 0 && !sample.shared) close(sample.descriptor);
  delete[] sample.buffer;
  sample = SampleFileState{};
}

bool SampleFileIsOpen() { return sample.open; }

SampleFileShare SampleFileShared() {
  SampleFileShare share;
  share.descriptor = sample.descriptor;
  share.size = sample.size;
  share.textStart = sample.textStart;
  if (sample.descriptor < 0) share.bytes.assign(sample.buffer, sample.filled);
  return share;
}

void SampleFileOpenShared(const SampleFileShare& share) {
  SampleFileClose();
  sample.open = true;
  sample.shared = true;
  sample.descriptor = share.descriptor;
  sample.size = share.size;
  if (share.descriptor < 0) {
    sample.filled = share.bytes.size();
    HoldBuffer(share.bytes.size());
    if (!share.bytes.empty()) std::memcpy(sample.buffer, share.bytes.data(), share.bytes.size());
    FindEndMark();
  } else {
    HoldBuffer(ReadBufferSize);
  }
  // The text begins where the program's reading found it begins, after a
  // byte-order mark; the thread goes to its first place with ReturnTo.
  sample.textStart = share.textStart;
}

int SampleFileReadError() { return sample.readError; }
