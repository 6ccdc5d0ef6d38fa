// The printer's sink: the bytes printed and not yet sent, the column, the
// control characters printed as blanks, and when the bytes go to the print
// job (platform/printer.h): the job is started at the first byte of a pass,
// the bytes are sent when they fill the buffer and at the end of the job.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

struct PrinterSink {
  std::string held;         // printed, not yet sent
  int column = 0;           // 0 at the start of a line
  bool jobStarted = false;  // this pass's job has had its first byte
};
// The sink of this thread: the program's own, or a helper thread's.
extern thread_local constinit PrinterSink* PrinterSinkOfThread;
inline PrinterSink& ThePrinter() { return *PrinterSinkOfThread; }

// Bytes as they stand (line ends, form feeds, texts known to hold no control
// character), counted in the column.
void PrinterWritePrintable(std::string_view bytes);
// A text that may hold control characters, which a printer would take as
// commands (a form feed, an escape sequence): each is printed as a blank.
void PrinterWriteText(std::string_view text);
// The same for the text a statement appended to ThePrinter().held from `from` on.
void PrinterBlankControlCharacters(std::size_t from);
// After each statement: starts the job at its first byte, and sends the bytes
// when they fill the buffer.
void PrinterStatementWritten();
// Sends the bytes held to the job.
void FlushPrinter();
// Sends the bytes held, then ends the print job of this pass (if it started).
void EndPrintJob();

// Where the jobs go: the platform's printer (PrinterOpen, PrinterSend,
// PrinterClose of platform/printer.h) unless a front end routes them to
// another typesetter of the job (a PDF of its pages), whose state `job`
// each step is given.
struct PrintJobRoute {
  void* job = nullptr;
  void (*open)(void* job) = nullptr;
  void (*send)(void* job, std::string_view bytes) = nullptr;
  void (*close)(void* job) = nullptr;
};
void RoutePrintJobs(const PrintJobRoute& route);
// The jobs back to the platform's printer.
void RoutePrintJobsToThePrinter();
// Each thread has its own route. A helper thread's statements go one by one
// to its capture (platform/captured_output.h), for the program's thread to
// print them in order with PrintStatement, which the job takes as it took
// them from that statement.
void CapturePrintStatements();
void PrintStatement(std::string_view bytes);
