// The report page's file: an unnamed file beside the page, locked, given a
// name and renamed to the page's once it is whole, under the page's lock.
#include "platform/report_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/descriptor_write.h"
#include "platform/files/system_error_text.h"
#include "platform/output_files.h"
#include "platform/path_parts.h"
#include "platform/program_stop.h"

namespace {
constexpr std::size_t HeldBytes = 64 * 1024;

// The name a new page takes beside the page before it is put in place. It
// tells what it is and which run made it, ".PAGE.grainsize-PID-XXXXXX", for
// a user to remove after a run that was killed outright (SIGKILL): a
// temporary whose process is gone.
std::string TemporaryPattern(const std::string& pagePath) {
  return FolderOfPath(pagePath) + "/." + LastNameOfPath(pagePath) + ".grainsize-" + std::to_string(getpid()) +
         "-XXXXXX";
}

// The new page is dropped (its name, if it has one, removed) and the program
// stopped.
[[noreturn]] void Fail(ReportFile& file, const std::string& reason) {
  if (file.descriptor >= 0) close(file.descriptor);
  if (!file.temporaryName.empty()) unlink(file.temporaryName.c_str());
  file.descriptor = -1;
  file.temporaryName.clear();
  file.held.clear();
  file.failed = true;
  StopProgramAt("", "Report " + file.pagePath + ": " + reason);
}

[[noreturn]] void Fail(ReportFile& file, int errorNumber) { Fail(file, SystemErrorText(errorNumber)); }

// A new file in the page's directory, open for reading and writing: without
// a name where the file system allows it (it then vanishes with the program
// if it never gets one), else under a temporary name.
// It is locked, so that no other run takes it, once named, for one of its
// files.
int NewFileBeside(ReportFile& file) {
  const int unnamed = open(FolderOfPath(file.pagePath).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
  if (unnamed >= 0) {
    flock(unnamed, LOCK_EX | LOCK_NB);
    return unnamed;
  }
  std::string name = TemporaryPattern(file.pagePath);
  const int named = mkostemp(name.data(), O_CLOEXEC);
  if (named < 0) return -1;
  file.temporaryName = name;
  flock(named, LOCK_EX | LOCK_NB);
  // mkstemp makes the file for its owner alone; the page is read like any other.
  const mode_t mask = umask(0);
  umask(mask);
  if (fchmod(named, 0666 & ~mask) != 0) {
    const int failure = errno;
    close(named);
    unlink(name.c_str());
    file.temporaryName.clear();
    errno = failure;
    return -1;
  }
  return named;
}

// Copies the first `count` bytes of `from` to the end of `to`.
int CopyBytes(int from, int to, long long count) {
  off_t offset = 0;
  while (count > 0) {
    const ssize_t n = copy_file_range(from, &offset, to, nullptr, static_cast<std::size_t>(count), 0);
    if (n > 0) {
      count -= n;
      continue;
    }
    if (n == 0) return EIO;  // the page to copy from is shorter than it was written
    if (errno == EINTR) continue;
    if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) return errno;
    // A file system that cannot copy between these files: by reading and writing.
    std::string block(HeldBytes, '\0');
    while (count > 0) {
      const std::size_t want = count < static_cast<long long>(block.size()) ? static_cast<std::size_t>(count)
                                                                             : block.size();
      const ssize_t got = pread(from, block.data(), want, offset);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return errno;
      if (got == 0) return EIO;
      if (const int failure = WriteAllBytes(to, std::string_view(block.data(), static_cast<std::size_t>(got))))
        return failure;
      offset += got;
      count -= got;
    }
  }
  return 0;
}

void SendHeld(ReportFile& file) {
  if (file.held.empty() || file.descriptor < 0) return;
  const int failure = WriteAllBytes(file.descriptor, file.held);
  file.held.clear();
  if (failure != 0) Fail(file, failure);
}

// Gives the unnamed file a name beside the page: linked through its entry
// in /proc, under a name no other file has.
int LinkBeside(ReportFile& file) {
  const std::string source = "/proc/self/fd/" + std::to_string(file.descriptor);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = TemporaryPattern(file.pagePath);
    const int probe = mkstemp(name.data());
    if (probe < 0) return errno;
    close(probe);
    unlink(name.c_str());
    if (linkat(AT_FDCWD, source.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      file.temporaryName = name;
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

// Where the unnamed file cannot be given a name (no /proc), its bytes are
// copied to a named one, which takes its place.
int CopyToNamed(ReportFile& file) {
  std::string name = TemporaryPattern(file.pagePath);
  const int named = mkostemp(name.data(), O_CLOEXEC);
  if (named < 0) return errno;
  flock(named, LOCK_EX | LOCK_NB);
  const mode_t mask = umask(0);
  umask(mask);
  int failure = fchmod(named, 0666 & ~mask) != 0 ? errno : 0;
  if (failure == 0) failure = CopyBytes(file.descriptor, named, file.size);
  if (failure != 0) {
    close(named);
    unlink(name.c_str());
    return failure;
  }
  close(file.descriptor);
  file.descriptor = named;
  file.temporaryName = name;
  return 0;
}
}  // namespace

void ReportFileBegin(ReportFile& file, const std::string& pagePath, long long kept) {
  if (file.failed) return;
  ReportFileClose(file);
  file.pagePath = pagePath;
  file.size = 0;
  file.descriptor = NewFileBeside(file);
  if (file.descriptor < 0) Fail(file, errno);
  if (kept > 0 && file.lastPage >= 0) {
    if (const int failure = CopyBytes(file.lastPage, file.descriptor, kept)) Fail(file, failure);
    file.size = kept;
  }
}

bool ReportFileIsOpen(const ReportFile& file) { return file.descriptor >= 0; }

void ReportFileWrite(ReportFile& file, std::string_view bytes) {
  if (file.descriptor < 0) return;
  file.held.append(bytes);
  file.size += static_cast<long long>(bytes.size());
  if (file.held.size() >= HeldBytes) SendHeld(file);
}

void ReportFileFinish(ReportFile& file) {
  if (file.descriptor < 0) return;
  SendHeld(file);
  if (file.temporaryName.empty() && LinkBeside(file) != 0) {
    if (const int failure = CopyToNamed(file)) Fail(file, failure);
  }
  // The page before, if any, is taken under this run's lock first: another
  // run reading or writing it keeps it, and a device or FIFO is never
  // renamed over.
  if (const std::string reason = ReportPageHold(file.pagePath); !reason.empty()) Fail(file, reason);
  if (rename(file.temporaryName.c_str(), file.pagePath.c_str()) != 0) Fail(file, errno);
  file.temporaryName.clear();
  // The new page is held as the old one was, to the run's end.
  HoldOutputFile(file.descriptor);
  LetGoOfUnnamedFiles();
  if (file.lastPage >= 0) close(file.lastPage);
  file.lastPage = file.descriptor;
  file.descriptor = -1;
}

void ReportFileClose(ReportFile& file) {
  if (file.descriptor >= 0) close(file.descriptor);
  if (!file.temporaryName.empty()) unlink(file.temporaryName.c_str());
  file.descriptor = -1;
  file.temporaryName.clear();
  file.held.clear();
}

std::string ReportPathProblem(const std::string& pagePath) {
  if (pagePath.empty() || pagePath.back() == '/') return "not a file name";
  const std::string directory = FolderOfPath(pagePath);
  struct stat status {};
  if (stat(directory.c_str(), &status) != 0) return errno == ENOENT ? PathNotFoundText : SystemErrorText(errno);
  if (!S_ISDIR(status.st_mode)) return SystemErrorText(ENOTDIR);
  if (access(directory.c_str(), W_OK | X_OK) != 0) return SystemErrorText(errno);
  if (stat(pagePath.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return SystemErrorText(EISDIR);
  return "";
}

std::string ReportPageHold(const std::string& pagePath) {
  struct stat status {};
  if (stat(pagePath.c_str(), &status) != 0) return "";
  if (S_ISDIR(status.st_mode)) return SystemErrorText(EISDIR);
  if (!S_ISREG(status.st_mode)) return NotARegularFileText;
  return HoldExistingOutput(pagePath);
}
