// The files of a dialogue pass held against each other before any is
// created or cut: the sample file, the printer's file (or this pass's PDF
// print job), the statistics file and the report page once the sample file
// is open, and the result file once it is named.
#pragma once
#include "analysis/pass_context.h"
#include "pass/run.h"

// At the start of a printed pass, before anything is created: the printer
// must be usable (platform/printer.h, PrinterCheck). Nothing for a pass
// without printed output or one typeset as PDF.
void CheckThePrinter(const Run& run, const PassContext& pass);
// Once the sample file is open: the pass's files are each one role. A
// refusal stops the program with its message, and the file it refused is
// not written at the stop either.
void CheckThePassFiles(Run& run, const PassContext& pass);
// The same with the result file named in pass.files, before it is created.
void CheckTheResultFile(Run& run, const PassContext& pass);
