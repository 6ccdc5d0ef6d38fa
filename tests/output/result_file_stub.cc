// The result file of the output tests, kept in memory (this test executable
// does not link the file platform).
#include "tests/output/result_file_stub.h"

#include "platform/result_file.h"

namespace {
std::string bytes;
int sends = 0;
bool open = false;
}  // namespace

void ResultFileStubReset() {
  bytes.clear();
  sends = 0;
  open = true;
}
const std::string& ResultFileStubBytes() { return bytes; }
int ResultFileStubSends() { return sends; }

void ResultFileCreate(std::string_view) {
  bytes.clear();
  open = true;
}
void ResultFileSend(std::string_view more) {
  if (!open) return;
  bytes.append(more);
  ++sends;
}
void ResultFileClose() { open = false; }
bool ResultFileIsOpen() { return open; }
