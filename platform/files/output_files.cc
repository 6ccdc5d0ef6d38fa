// The outputs' places and locks: the files a run holds, by device and inode,
// each with the descriptor that keeps its lock.
#include "platform/output_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <utility>

#include "platform/file_identity.h"
#include "platform/files/system_error_text.h"
#include "platform/path_parts.h"

namespace {
using DeviceAndInode = std::pair<unsigned long long, unsigned long long>;
std::map<DeviceAndInode, int> held;  // the descriptor that keeps each held file's lock
// The descriptors this run locked as it opened them, with their files, to
// CloseOutput; an entry whose descriptor was closed otherwise (and reused
// for another file) is dropped when it is next looked at.
std::map<int, DeviceAndInode> locked;

DeviceAndInode Of(const struct stat& status) {
  return {static_cast<unsigned long long>(status.st_dev), static_cast<unsigned long long>(status.st_ino)};
}

// A run holding many files (the PDF jobs of many sample files) may keep as
// many descriptors as the system allows it.
void AllowEveryDescriptor() {
  static bool done = false;
  if (done) return;
  done = true;
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

// The reason an open failed: with O_CREAT only a missing folder gives ENOENT.
std::string OpenFailureText(int errorNumber, OutputOpening opening) {
  if (errorNumber == ENOENT && opening != OutputOpening::ExistingOnly) return PathNotFoundText;
  return SystemErrorText(errorNumber);
}
}  // namespace

std::string OutputPlaceProblem(const std::string& path) {
  if (path.empty()) return SystemErrorText(ENOENT);
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return SystemErrorText(EISDIR);
    return access(path.c_str(), W_OK) == 0 ? "" : SystemErrorText(errno);
  }
  if (errno != ENOENT) return errno == ENOTDIR ? PathNotFoundText : SystemErrorText(errno);
  // Not there yet (or a dangling symlink, whose target is made): its folder
  // must take a new file.
  const std::string target = FinalTarget(path);
  if (target.empty()) return SystemErrorText(ELOOP);
  const std::string folder = FolderOfPath(target);
  if (target.back() == '/') return SystemErrorText(EISDIR);
  if (stat(folder.c_str(), &status) != 0) return errno == ENOENT || errno == ENOTDIR ? PathNotFoundText
                                                                                      : SystemErrorText(errno);
  if (!S_ISDIR(status.st_mode)) return PathNotFoundText;
  return access(folder.c_str(), W_OK | X_OK) == 0 ? "" : SystemErrorText(errno);
}

int OpenOutputLocked(const std::string& path, OutputOpening opening, std::string& error) {
  int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY;
  if (opening != OutputOpening::ExistingOnly) flags |= O_CREAT;
  if (opening == OutputOpening::CreateToAppend) flags |= O_APPEND;
  // Not waiting for the reader of a FIFO that is to be refused.
  if (opening == OutputOpening::CreateWhole) flags |= O_NONBLOCK;
  int descriptor;
  do {
    descriptor = open(path.c_str(), flags, 0666);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) {
    error = opening == OutputOpening::CreateWhole && errno == ENXIO ? NotARegularFileText
                                                                     : OpenFailureText(errno, opening);
    return -1;
  }
  if (opening == OutputOpening::CreateWhole) {
    if (!IsRegularFile(descriptor)) {
      close(descriptor);
      error = NotARegularFileText;
      return -1;
    }
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  }
  return LockOutput(descriptor, error) ? descriptor : -1;
}

bool LockOutput(int descriptor, std::string& error) {
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return true;
  // A file this run locks already keeps its lock through that descriptor: a
  // lock taken on this one too would be refused as another holder's.
  if (ThisRunLocks(descriptor)) return true;
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      close(descriptor);
      error = InUseByAnotherRunText;
      return false;
    }
    return true;  // a file system without locks
  }
  locked[descriptor] = Of(status);
  return true;
}

bool ThisRunLocks(int descriptor) {
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return false;
  const DeviceAndInode file = Of(status);
  if (held.count(file) != 0) return true;
  bool found = false;
  for (auto entry = locked.begin(); entry != locked.end();) {
    struct stat now {};
    if (entry->first != descriptor && fstat(entry->first, &now) == 0 && Of(now) == entry->second) {
      found = found || entry->second == file;
      ++entry;
    } else {
      entry = locked.erase(entry);
    }
  }
  return found;
}

int CloseOutput(int descriptor) {
  locked.erase(descriptor);
  return close(descriptor);
}

void HoldOutputFile(int descriptor) {
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || held.count(Of(status)) != 0) return;
  AllowEveryDescriptor();
  // The copy shares the open file, so the lock stays when `descriptor` closes.
  const int kept = fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
  if (kept >= 0) held[Of(status)] = kept;
}

std::string HoldExistingOutput(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || held.count(Of(status)) != 0) return "";
  AllowEveryDescriptor();
  // Opened only to be locked: for reading where it may be (a page replaced
  // by a rename need not be writable itself), not blocking (were it a FIFO
  // by now, its open would wait for a writer).
  int descriptor;
  do {
    descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0 && errno == EACCES)
      descriptor = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) return errno == ENOENT ? "" : SystemErrorText(errno);
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor);
    return "";
  }
  if (!ThisRunLocks(descriptor) && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor);
    return InUseByAnotherRunText;
  }
  held[Of(status)] = descriptor;
  return "";
}

void LetGoOfUnnamedFiles() {
  for (auto file = held.begin(); file != held.end();) {
    struct stat status {};
    if (fstat(file->second, &status) == 0 && status.st_nlink == 0) {
      close(file->second);
      file = held.erase(file);
    } else {
      ++file;
    }
  }
}

void ReleaseHeldFiles() {
  for (const auto& [file, descriptor] : held) close(descriptor);
  held.clear();
}

bool IsRegularFile(int descriptor) {
  struct stat status {};
  return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

int CutToNothing(int descriptor) {
  struct stat status {};
  if (fstat(descriptor, &status) != 0) return errno;
  if (!S_ISREG(status.st_mode) || status.st_size == 0) return 0;
  return ftruncate(descriptor, 0) == 0 ? 0 : errno;
}
