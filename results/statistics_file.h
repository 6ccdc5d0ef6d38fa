// The statistics file: a header and one line per accepted record with its
// percentiles, D10, D50 and D90, the graphic measures and their terms, and
// the moment measures; comma-separated, four decimals, lines end with CR LF.
#pragma once
#include <string>

#include "analysis/record_analysis.h"
#include "extrapolation/method.h"
#include "samples/sample_record.h"

// The header line of 26 titles, without its line end.
extern const char StatisticsHeader[];

// Appends `value` with four decimals ("%.4f"); a value that rounds to zero
// is "0.0000", never "-0.0000".
void AppendFourDecimals(std::string& line, double value);
// Appends the line of an analysed record, without its line end: the
// laboratory number (commas and line ends as blanks), the method's result
// word, the graphic statistics of its analysis (which must have them; a
// value that cannot be formed is an empty field) and its moment measures.
void AppendStatisticsLine(std::string& line, const SampleRecord& record, const RecordAnalysis& analysis,
                          ExtrapolationMethod method);

// Readies the statistics file at `path` (a name of this system, which the
// caller has held against the run's other files) for a pass: the first call
// creates or replaces it and writes its header, later calls keep it open
// for the pass to append to.
void StatisticsFileForPass(const std::string& path);
// Writes the line of an analysed record to the statistics file and writes
// it out, so the line is whole before the next record is read.
void WriteStatisticsLine(const SampleRecord& record, const RecordAnalysis& analysis, ExtrapolationMethod method);
