// The pictures' files: safe names, new names for repeated ones, whole writes.
#include "drawing/picture_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "platform/descriptor_write.h"
#include "platform/file_identity.h"
#include "platform/output_files.h"
#include "platform/program_stop.h"

namespace {
constexpr std::size_t LongestName = 64;

bool IsKept(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.';
}

[[noreturn]] void PictureFailed(const std::string& path, int error) {
  StopProgramAt("", "Picture " + path + ": " + std::strerror(error), 1);
}

// Writes the bytes to an open file and closes it; a failure removes the file
// and gives the system's error number, else 0.
int WriteAndClose(int fd, const std::string& path, std::string_view bytes) {
  int error = WriteAllBytes(fd, bytes);
  if (CloseOutput(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error != 0) unlink(path.c_str());
  return error;
}

// The names the run's other outputs will take, which no picture takes.
std::unordered_set<FileIdentity, FileIdentityHash, FileIdentityEqual> namesLeft;
// For each name that was taken when a picture wanted it, the copy number to
// try next: so many pictures of one name each take one step, and a name
// that never collided costs no memory.
std::unordered_map<std::string, long> nextCopy;

// Whether DIRECTORY/NAME is a name left to another output.
bool IsLeftToAnotherOutput(const FileIdentity& directory, const std::string& name) {
  if (namesLeft.empty() || directory.kind != FileKind::Directory) return false;
  FileIdentity place = directory;
  place.kind = FileKind::NotYetMade;
  place.lastName = name;
  return namesLeft.count(place) != 0;
}
}  // namespace

std::string SafeFileName(std::string_view text) {
  std::string name;
  for (std::size_t k = 0; k < text.size() && name.size() < LongestName; ++k) {
    name += IsKept(text[k]) ? text[k] : '_';
  }
  if (name.empty()) return "_";
  if (name.front() == '.') name.front() = '_';
  return name;
}

void LeavePictureNamesTo(const std::vector<std::string>& paths) {
  namesLeft.clear();
  for (const std::string& path : paths) {
    const FileIdentity identity = IdentityOf(path);
    if (identity.kind == FileKind::NotYetMade) namesLeft.insert(identity);
  }
}

std::string WriteNewPictureFile(const std::string& directory, const std::string& name, const char* extension,
                                std::string_view bytes) {
  const std::string stem = directory + "/" + name;
  const std::string key = stem + "." + extension;
  const FileIdentity folder = namesLeft.empty() ? FileIdentity{} : IdentityOf(directory);
  const auto known = nextCopy.find(key);
  long copy = known == nextCopy.end() ? 1 : known->second;
  for (;; ++copy) {
    const std::string last = name + (copy == 1 ? "" : "-" + std::to_string(copy)) + "." + extension;
    if (IsLeftToAnotherOutput(folder, last)) continue;
    const std::string path = directory + "/" + last;
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0) {
      if (copy > 1) nextCopy[key] = copy + 1;
      // Locked while it is written, as every output is (platform/output_files.h).
      flock(fd, LOCK_EX | LOCK_NB);
      if (const int error = WriteAndClose(fd, path, bytes)) PictureFailed(path, error);
      return path;
    }
    if (errno != EEXIST) PictureFailed(path, errno);
  }
}

std::string WriteWholeFile(const std::string& path, std::string_view bytes) {
  std::string error;
  const int fd = OpenOutputLocked(path, OutputOpening::CreateWhole, error);
  if (fd < 0) return error;
  if (ftruncate(fd, 0) != 0) {
    const int failure = errno;
    CloseOutput(fd);
    return std::strerror(failure);
  }
  if (const int failure = WriteAndClose(fd, path, bytes)) return std::strerror(failure);
  return "";
}

std::string PictureDirectoryProblem(const std::string& directory) {
  struct stat status;
  if (stat(directory.c_str(), &status) != 0) return std::strerror(errno);
  if (!S_ISDIR(status.st_mode)) return std::strerror(ENOTDIR);
  if (access(directory.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
  return "";
}
