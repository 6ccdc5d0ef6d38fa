// The printer's sink: the bytes held for the print job and their column.
#include "output/printer_sink.h"

#include "text/control_characters.h"
#include "platform/captured_output.h"
#include "platform/printer.h"

namespace {
// The job takes the bytes in large sends, not a system call per line.
constexpr std::size_t LargeBuffer = 1 << 16;

void OpenPrinter(void*) { PrinterOpen(); }
void SendToPrinter(void*, std::string_view bytes) { PrinterSend(bytes); }
void ClosePrinter(void*) { PrinterClose(); }
constexpr PrintJobRoute ThePrintersRoute = {nullptr, OpenPrinter, SendToPrinter, ClosePrinter};

// Each thread starts with the platform's route, so a change made on one thread leaves the others
// as they were.
thread_local constinit PrintJobRoute route = ThePrintersRoute;
// The bytes held that are sent at the end of a statement: a helper thread
// sends every statement.
thread_local constinit std::size_t sendAt = LargeBuffer;

void CaptureStatement(void*, std::string_view bytes) {
  CapturePiece(*ThisThreadsCapture(), CapturedStream::Printer, bytes);
}
void Nothing(void*) {}
constexpr PrintJobRoute CaptureRoute = {nullptr, Nothing, CaptureStatement, Nothing};

PrinterSink programsPrinter;
}  // namespace

thread_local constinit PrinterSink* PrinterSinkOfThread = &programsPrinter;

void PrinterWritePrintable(std::string_view bytes) {
  PrinterSink& ThePrinter = *PrinterSinkOfThread;
  ThePrinter.held.append(bytes);
  ThePrinter.column += static_cast<int>(bytes.size());
  PrinterStatementWritten();
}

void PrinterWriteText(std::string_view text) {
  PrinterSink& ThePrinter = *PrinterSinkOfThread;
  // The size is taken before the append, so that only the new text is blanked and line ends or
  // form feeds already held stay intact. The blanking must come before PrinterStatementWritten,
  // which may send the bytes and empty the buffer.
  const std::size_t from = ThePrinter.held.size();
  ThePrinter.held.append(text);
  ThePrinter.column += static_cast<int>(text.size());
  PrinterBlankControlCharacters(from);
  PrinterStatementWritten();
}

void PrinterBlankControlCharacters(std::size_t from) {
  PrinterSink& ThePrinter = *PrinterSinkOfThread;
  BlankControlCharacters(ThePrinter.held.data() + from, ThePrinter.held.size() - from);
}

void PrinterStatementWritten() {
  PrinterSink& ThePrinter = *PrinterSinkOfThread;
  // With nothing held, no job is opened, so a pass that prints nothing starts none here. Otherwise
  // open comes before the first send of the job.
  if (ThePrinter.held.empty()) return;
  if (!ThePrinter.jobStarted) {
    route.open(route.job);
    ThePrinter.jobStarted = true;
  }
  if (ThePrinter.held.size() >= sendAt) FlushPrinter();
}

void FlushPrinter() {
  PrinterSink& ThePrinter = *PrinterSinkOfThread;
  route.send(route.job, ThePrinter.held);
  // Cleared only after the send, which reads a view of these same bytes. The column stays, since a
  // send may fall in the middle of a line.
  ThePrinter.held.clear();
}

void EndPrintJob() {
  PrinterSink& ThePrinter = *PrinterSinkOfThread;
  FlushPrinter();
  route.close(route.job);
  ThePrinter.jobStarted = false;
}

// The route is copied but the state behind its job pointer is not: that state must live as long as
// this thread prints through the route.
void RoutePrintJobs(const PrintJobRoute& newRoute) { route = newRoute; }

void RoutePrintJobsToThePrinter() { route = ThePrintersRoute; }

// Called on the helper thread itself, since the sink, route and threshold set here are that
// thread's own. A repeated call starts again with an empty sink at column 0. The threshold of 1
// makes PrinterStatementWritten send any statement that has bytes at once, so each becomes a piece
// of its own.
void CapturePrintStatements() {
  thread_local PrinterSink own;
  own = PrinterSink{};
  PrinterSinkOfThread = &own;
  route = CaptureRoute;
  sendAt = 1;
}

// The column is not moved here, and control characters are taken as they stand.
void PrintStatement(std::string_view bytes) {
  PrinterSink& ThePrinter = *PrinterSinkOfThread;
  ThePrinter.held.append(bytes);
  PrinterStatementWritten();
}
