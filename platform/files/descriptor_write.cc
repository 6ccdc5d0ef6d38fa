// Writing bytes out to a file descriptor whole.
#include "platform/descriptor_write.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

int WriteAllBytes(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor, bytes.data(), bytes.size());
    if (count > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(count));
    } else if (count == 0) {
      return ENOSPC;  // a device that accepts nothing more is full
    } else if (errno == EAGAIN) {
      struct pollfd out {descriptor, POLLOUT, 0};
      poll(&out, 1, -1);
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}
