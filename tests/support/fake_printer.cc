// The in-memory printer: every byte the printer's sink sends is kept for the
// test to compare.
#include <string>

#include "output/printer_sink.h"
#include "platform/printer.h"
#include "tests/support/fake_platform.h"

namespace {
std::string printed;
int jobsOpened = 0;
int jobsClosed = 0;
}  // namespace

void FakeResetPrinter() {
  EndPrintJob();
  printed.clear();
  jobsOpened = 0;
  jobsClosed = 0;
}
const std::string& FakePrinter() {
  FlushPrinter();
  return printed;
}
int FakePrintJobsOpened() { return jobsOpened; }
int FakePrintJobsClosed() { return jobsClosed; }

void PrinterSetDestination(const std::string&) {}
void PrinterOpen() { ++jobsOpened; }
void PrinterSend(std::string_view bytes) { printed.append(bytes); }
void PrinterClose() { ++jobsClosed; }
