// The batch front end: every record of each sample file analysed and its
// result line written as an operator's pass with the same answers writes it,
// with the rejections, stops and warnings named on standard error.
#pragma once
#include <string>

#include "batch/batch_options.h"
#include "pass/run.h"

// The summary line of a file: "FILE: 32 records read, 30 written, 2
// rejected, 0 skipped, 0 warnings"; the records read are those written,
// rejected and skipped.
std::string SummaryLine(const std::string& file, const PassCounts& counts);
// The run's totals over its `files`: "grainsize batch: 2 files, 64 records
// read, 60 written, 4 rejected, 0 skipped, 0 warnings".
std::string TotalLine(long files, const PassCounts& counts);

// Runs over the sample files; the exit status: 0 when every file was read
// to its end, 1 when one could not be read or written or held a malformed
// record, 2 when the run's files cannot be used (two roles on one file, a
// destination whose folder is missing or that may not be written, an
// output another run holds: nothing is then made or cut), 128 + the signal
// for a run stopped by SIGINT, SIGTERM or SIGHUP.
int RunBatch(const BatchOptions& options);

// The whole front end: the command line after "batch", then the run.
int BatchMain(int argc, const char* const argv[]);
