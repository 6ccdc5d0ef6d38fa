// The printer: a character stream to the system's print spooler (`lp`), to a
// file (appended to) or to a command's standard input (`|command`), one print
// job per pass. The output layer (output/printer_sink.h) holds the printed
// bytes, their column and their control characters; this layer starts the
// job, sends bytes to it and ends it. Any failure stops the program with a
// message naming the printer and the reason; printed output is never dropped.
#pragma once
#include <string>
#include <string_view>

// DEST from --printer: a file name, or "|command". Empty means `lp`.
void PrinterSetDestination(const std::string& destination);
// Checks, before the pass changes any file, that its job can be started:
// a file destination opens for appending (one that does not exist yet is
// made, empty, so that it can be told apart from the pass's other files)
// under the run's lock, which it holds from here to the program's end
// (platform/output_files.h); a command is found: `lp` on the search path,
// or the shell that runs "|command". Stops as a failed job does, with
// "Printer DEST: reason"; starts no job.
void PrinterCheck();
// The same check without the stop: "" or the stop's message.
std::string PrinterProblem();
// The printer's file, a name of this system; "" when it is a command.
std::string PrinterFile();
// Starts the print job of this pass: called at its first printed byte, so a
// pass that prints nothing starts no job.
void PrinterOpen();
// Sends bytes to the job as they stand (the caller supplies CR LF and form
// feeds). With no job (one that failed) they are dropped.
void PrinterSend(std::string_view bytes);
// Ends the print job of this pass, if one was started.
void PrinterClose();
