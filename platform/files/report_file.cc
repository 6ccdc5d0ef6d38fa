// The report page's parts and the page: temporary files beside the page,
// joined into it at the end, the page renamed into place under its lock.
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
#include "platform/program_stop.h"

namespace {
constexpr std::size_t HeldBytes = 64 * 1024;

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

[[noreturn]] void StopFor(const std::string& pagePath, const std::string& reason) {
  StopProgramAt("", "Report " + pagePath + ": " + reason);
}

[[noreturn]] void StopFor(const std::string& pagePath, int errorNumber) {
  StopFor(pagePath, SystemErrorText(errorNumber));
}

std::string LastNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A new file beside the page, open for reading and writing and locked, so
// that no other run takes it for one of its files; its name, left in
// `name`, is the caller's to remove. The name tells what it is and which
// run made it, ".PAGE.grainsize-PID-XXXXXX", for a user to remove after a
// run that was killed outright (SIGKILL): a temporary whose process is gone.
int NewFileBeside(const std::string& pagePath, std::string& name) {
  name = DirectoryOf(pagePath) + "/." + LastNameOf(pagePath) + ".grainsize-" + std::to_string(getpid()) + "-XXXXXX";
  const int descriptor = mkostemp(name.data(), O_CLOEXEC);
  if (descriptor < 0) StopFor(pagePath, errno);
  flock(descriptor, LOCK_EX | LOCK_NB);
  return descriptor;
}

void SendHeld(ReportPart& part) {
  if (part.held.empty()) return;
  const int failure = WriteAllBytes(part.descriptor, part.held);
  part.held.clear();
  if (failure != 0) StopFor(part.pagePath, failure);
}

// Copies the whole of `part`'s file to `descriptor`.
int CopyPart(ReportPart& part, int descriptor) {
  SendHeld(part);
  if (lseek(part.descriptor, 0, SEEK_SET) < 0) return errno;
  std::string block(HeldBytes, '\0');
  for (;;) {
    const ssize_t n = read(part.descriptor, block.data(), block.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) break;
    if (const int failure = WriteAllBytes(descriptor, std::string_view(block.data(), static_cast<std::size_t>(n))))
      return failure;
  }
  return lseek(part.descriptor, 0, SEEK_END) < 0 ? errno : 0;
}
}  // namespace

void ReportPartOpen(ReportPart& part, const std::string& pagePath) {
  ReportPartClose(part);
  part.pagePath = pagePath;
  std::string name;
  part.descriptor = NewFileBeside(pagePath, name);
  unlink(name.c_str());
}

void ReportPartWrite(ReportPart& part, std::string_view bytes) {
  part.held.append(bytes);
  if (part.held.size() >= HeldBytes) SendHeld(part);
}

void ReportPartMove(ReportPart& from, ReportPart& to) {
  SendHeld(to);
  if (const int failure = CopyPart(from, to.descriptor)) StopFor(to.pagePath, failure);
  if (ftruncate(from.descriptor, 0) != 0 || lseek(from.descriptor, 0, SEEK_SET) < 0) StopFor(from.pagePath, errno);
}

void ReportPartClose(ReportPart& part) {
  if (part.descriptor >= 0) close(part.descriptor);
  part.descriptor = -1;
  part.held.clear();
}

void ReportPageWrite(const std::string& pagePath, std::string_view head, ReportPart& body, std::string_view tail) {
  std::string name;
  const int descriptor = NewFileBeside(pagePath, name);
  int failure = WriteAllBytes(descriptor, head);
  if (failure == 0) failure = CopyPart(body, descriptor);
  if (failure == 0) failure = WriteAllBytes(descriptor, tail);
  // mkstemp makes the file for its owner alone; the page is read like any other.
  const mode_t mask = umask(0);
  umask(mask);
  if (failure == 0 && fchmod(descriptor, 0666 & ~mask) != 0) failure = errno;
  std::string reason = failure != 0 ? SystemErrorText(failure) : ReportPageHold(pagePath);
  if (reason.empty() && rename(name.c_str(), pagePath.c_str()) != 0) reason = SystemErrorText(errno);
  if (reason.empty()) {
    // The new page is held as the old one was, to the run's end.
    HoldOutputFile(descriptor);
    LetGoOfUnnamedFiles();
  } else {
    unlink(name.c_str());
  }
  close(descriptor);
  if (!reason.empty()) StopFor(pagePath, reason);
}

std::string ReportPageHold(const std::string& pagePath) {
  struct stat status {};
  if (stat(pagePath.c_str(), &status) != 0) return "";
  if (S_ISDIR(status.st_mode)) return SystemErrorText(EISDIR);
  if (!S_ISREG(status.st_mode)) return NotARegularFileText;
  return HoldExistingOutput(pagePath);
}

std::string ReportPathProblem(const std::string& pagePath) {
  if (pagePath.empty() || pagePath.back() == '/') return "not a file name";
  const std::string directory = DirectoryOf(pagePath);
  struct stat status {};
  if (stat(directory.c_str(), &status) != 0) return errno == ENOENT ? PathNotFoundText : SystemErrorText(errno);
  if (!S_ISDIR(status.st_mode)) return SystemErrorText(ENOTDIR);
  if (access(directory.c_str(), W_OK | X_OK) != 0) return SystemErrorText(errno);
  if (stat(pagePath.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return SystemErrorText(EISDIR);
  return "";
}
