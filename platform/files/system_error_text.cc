// The operator's text for a failed system call on a file.
#include "platform/files/system_error_text.h"

#include <cerrno>
#include <cstring>

std::string SystemErrorText(int errorNumber) {
  switch (errorNumber) {
    case ENOENT: return FileNotFoundText;
    case ENOTDIR: return PathNotFoundText;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return DiskFullText;
    default: return std::strerror(errorNumber);
  }
}
