// The size of a stretch under --jobs for the jobs tests' own program: the
// bytes GRAINSIZE_TEST_STRETCH_BYTES names (1 cuts at every line from which
// a whole record reads), so that small files are cut in many places. It
// takes the place of batch/stretch_size.cc in that program.
#include <cstdlib>

#include "batch/stretch_size.h"

long long StretchBytesOf(const BatchOptions&) {
  const char* bytes = std::getenv("GRAINSIZE_TEST_STRETCH_BYTES");
  return bytes != nullptr && std::atoll(bytes) > 0 ? std::atoll(bytes) : 1;
}
