// The printer's sink: the bytes held for the print job and their column.
#include "output/printer_sink.h"

#include "text/control_characters.h"
#include "platform/printer.h"

namespace {
// The job takes the bytes in large sends, not a system call per line.
constexpr std::size_t LargeBuffer = 1 << 16;

void OpenPrinter(void*) { PrinterOpen(); }
void SendToPrinter(void*, std::string_view bytes) { PrinterSend(bytes); }
void ClosePrinter(void*) { PrinterClose(); }
constexpr PrintJobRoute ThePrintersRoute = {nullptr, OpenPrinter, SendToPrinter, ClosePrinter};

PrintJobRoute route = ThePrintersRoute;
}  // namespace

PrinterSink ThePrinter;

void PrinterWritePrintable(std::string_view bytes) {
  ThePrinter.held.append(bytes);
  ThePrinter.column += static_cast<int>(bytes.size());
  PrinterStatementWritten();
}

void PrinterWriteText(std::string_view text) {
  const std::size_t from = ThePrinter.held.size();
  ThePrinter.held.append(text);
  ThePrinter.column += static_cast<int>(text.size());
  PrinterBlankControlCharacters(from);
  PrinterStatementWritten();
}

void PrinterBlankControlCharacters(std::size_t from) {
  BlankControlCharacters(ThePrinter.held.data() + from, ThePrinter.held.size() - from);
}

void PrinterStatementWritten() {
  if (ThePrinter.held.empty()) return;
  if (!ThePrinter.jobStarted) {
    route.open(route.job);
    ThePrinter.jobStarted = true;
  }
  if (ThePrinter.held.size() >= LargeBuffer) FlushPrinter();
}

void FlushPrinter() {
  route.send(route.job, ThePrinter.held);
  ThePrinter.held.clear();
}

void EndPrintJob() {
  FlushPrinter();
  route.close(route.job);
  ThePrinter.jobStarted = false;
}

void RoutePrintJobs(const PrintJobRoute& newRoute) { route = newRoute; }

void RoutePrintJobsToThePrinter() { route = ThePrintersRoute; }
