// The printer: a character stream to the system's print spooler (`lp`), to a
// file (appended to) or to a command's standard input (`|command`). It is
// opened at the first byte of a pass and closed at the end of the pass, so
// each pass is one print job. Any failure stops the program with a message
// naming the printer and the reason; printed output is never dropped.
#pragma once
#include <string>
#include <string_view>

// DEST from --printer: a file name, or "|command". Empty means `lp`.
void PrinterSetDestination(const std::string& destination);
// Writes bytes as they stand (the caller supplies CR LF and form feeds).
void PrinterWrite(std::string_view bytes);
// The same without a copy: the bytes not yet sent, for the caller to append
// to, and PrinterWritten() after each statement appended, which opens the
// job at the first byte and sends the bytes on when they fill the buffer.
std::string& PrinterBuffer();
void PrinterWritten();
// Ends the print job of this pass, if one was started.
void PrinterClose();
