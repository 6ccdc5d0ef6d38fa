// The files of a dialogue pass held against each other before any is
// created or cut: the sample file, the printer's file (or this pass's PDF
// print job), the statistics file, the report page and the earlier passes'
// outputs once the sample file is open, and the result file once it is
// named; then the outputs that exist are locked.
#pragma once
#include <string>

#include "analysis/pass_context.h"
#include "options/shared_options.h"
#include "pass/run.h"

// At the run's start, before anything is made beside them: the page and the
// first PDF job are no device or FIFO (the pairs of the run's files are
// each pass's to refuse). "" or the refusal's message.
std::string RefusalOfTheRunsFiles(const SharedOptions& shared);
// At the start of a printed pass, before anything is created: the printer
// must be usable (platform/printer.h, PrinterCheck), its file held. Nothing
// for a pass without printed output or one typeset as PDF.
void CheckThePrinter(const Run& run, const PassContext& pass);
// Once the sample file is open: the pass's files are each one role (this
// pass's PDF job among them, which must not be an earlier pass's result
// file or a picture the run drew), and the statistics file, the page and
// this pass's PDF job, where they exist, are locked ("File is in use by
// another run" when another run holds one; the job's folder must take it).
// A refusal stops the program with its message, and the file it refused is
// not written at the stop either. The pictures take none of these names.
void CheckThePassFiles(Run& run, const PassContext& pass);
// The same with the result file named in pass.files, before it is created:
// it may not be another file of the pass, an earlier pass's PDF job, or a
// picture the run drew (a file of the pictures' extension in their
// directory, changed since the run began). An earlier pass's result file
// may be written again, and an earlier pass's output read as a sample file.
void CheckTheResultFile(Run& run, const PassContext& pass);
