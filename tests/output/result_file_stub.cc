// The result file of the output tests, kept in memory (this test executable
// does not link the file platform).
#include "tests/output/result_file_stub.h"

#include "platform/result_file.h"

namespace {
std::string bytes;
int flushes = 0;
bool open = false;
}  // namespace

void ResultFileStubReset() {
  bytes.clear();
  flushes = 0;
  open = false;
}
const std::string& ResultFileStubBytes() { return bytes; }
int ResultFileStubFlushes() { return flushes; }

void ResultFileCreate(std::string_view) {
  bytes.clear();
  open = true;
}
void ResultFileWrite(std::string_view more) { bytes.append(more); }
std::string& ResultFileBuffer() { return bytes; }
void ResultFileFlush() { ++flushes; }
void ResultFileClose() { open = false; }
bool ResultFileIsOpen() { return open; }
