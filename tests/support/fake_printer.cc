// The in-memory printer: every byte kept for the test to compare.
#include <string>

#include "platform/printer.h"
#include "tests/support/fake_platform.h"

namespace {
std::string printed;
int jobsClosed = 0;
}  // namespace

void FakeResetPrinter() {
  printed.clear();
  jobsClosed = 0;
}
const std::string& FakePrinter() { return printed; }
int FakePrintJobsClosed() { return jobsClosed; }

void PrinterSetDestination(const std::string&) {}
void PrinterWrite(std::string_view bytes) { printed.append(bytes); }
std::string& PrinterBuffer() { return printed; }
void PrinterWritten() {}
void PrinterClose() { ++jobsClosed; }
