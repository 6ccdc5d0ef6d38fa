// Blocks of whole lines written out, and a file cut back to its last whole
// line when a write gets only part of one in.
#include "platform/files/whole_lines.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/descriptor_write.h"

namespace {
// The file's length to keep after a failed write of `bytes`: the whole lines
// of them that got in stay, the part of a line after them goes.
off_t KeptLength(int descriptor, off_t committed, std::string_view bytes) {
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return committed;
  const off_t gotIn = status.st_size - committed;
  if (gotIn <= 0) return committed;
  const std::string_view in = bytes.substr(0, std::min(bytes.size(), static_cast<std::size_t>(gotIn)));
  const std::size_t lastLineEnd = in.rfind('\n');
  return lastLineEnd == std::string_view::npos ? committed : committed + static_cast<off_t>(lastLineEnd + 1);
}
}  // namespace

int WriteWholeLines(int descriptor, off_t& committed, std::string_view bytes, bool guardFromSignals) {
  // A signal that ends the program in the middle of a write could leave part
  // of a line in the file; held off, it ends the program right after, once
  // the file holds whole lines again.
  sigset_t ending, before;
  if (guardFromSignals) {
    sigemptyset(&ending);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&ending, signal);
    sigprocmask(SIG_BLOCK, &ending, &before);
  }
  const int errorNumber = WriteAllBytes(descriptor, bytes);
  if (errorNumber == 0) {
    committed += static_cast<off_t>(bytes.size());
  } else if (ftruncate(descriptor, KeptLength(descriptor, committed, bytes)) != 0) {
    // A device or pipe cannot be cut back; what it took stays taken.
  }
  if (guardFromSignals) sigprocmask(SIG_SETMASK, &before, nullptr);
  return errorNumber;
}
