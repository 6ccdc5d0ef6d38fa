// The pictures' files: safe names, new names for repeated ones, whole writes.
#include "drawing/picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/descriptor_write.h"
#include "platform/program_stop.h"

namespace {
constexpr std::size_t LongestName = 64;

bool IsKept(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.';
}

[[noreturn]] void PictureFailed(const std::string& path, int error) {
  StopProgram("Picture " + path + ": " + std::strerror(error), 1);
}

// Writes the bytes to an open file and closes it; a failure removes the file
// and gives the system's error number, else 0.
int WriteAndClose(int fd, const std::string& path, std::string_view bytes) {
  int error = WriteAllBytes(fd, bytes);
  if (close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error != 0) unlink(path.c_str());
  return error;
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

std::string WriteNewPictureFile(const std::string& directory, const std::string& name, const char* extension,
                                std::string_view bytes) {
  const std::string stem = directory + "/" + name;
  for (long copy = 1;; ++copy) {
    const std::string path = stem + (copy == 1 ? "" : "-" + std::to_string(copy)) + "." + extension;
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      if (const int error = WriteAndClose(fd, path, bytes)) PictureFailed(path, error);
      return path;
    }
    if (errno != EEXIST) PictureFailed(path, errno);
  }
}

std::string WriteWholeFile(const std::string& path, std::string_view bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return std::strerror(errno);
  if (const int error = WriteAndClose(fd, path, bytes)) return std::strerror(error);
  return "";
}

std::string PictureDirectoryProblem(const std::string& directory) {
  struct stat status;
  if (stat(directory.c_str(), &status) != 0) return std::strerror(errno);
  if (!S_ISDIR(status.st_mode)) return std::strerror(ENOTDIR);
  if (access(directory.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
  return "";
}
