// The in-memory printer: every byte the printer's sink sends to an open job is
// kept for the test to compare. As on the real printer, bytes sent with no
// job open are dropped, so a sink that starts its job late loses them.
#include <string>

#include "output/printer_sink.h"
#include "platform/printer.h"
#include "tests/support/fake_platform.h"

namespace {
std::string printed;
bool jobOpen = false;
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
void PrinterCheck() {}
std::string PrinterProblem() { return ""; }
std::string PrinterFile() { return ""; }
void PrinterOpen() {
  if (jobOpen) return;
  jobOpen = true;
  ++jobsOpened;
}
void PrinterSend(std::string_view bytes) {
  if (jobOpen) printed.append(bytes);
}
void PrinterClose() {
  if (!jobOpen) return;
  jobOpen = false;
  ++jobsClosed;
}
