// The statistics file: a header and one line per accepted record with its
// percentiles and diameters, the graphic measures and their terms, the
// moment measures, the textural group and the moments in their usual forms;
// comma-separated, four decimals, lines end with CR LF.
#pragma once
#include <string>

#include "analysis/record_analysis.h"
#include "extrapolation/method.h"
#include "samples/sample_record.h"

// The header line of 48 titles, without its line end: the 26 the file first
// had, then those of the textural group, the diameters' ratios and the
// usual moments, after them so that a reader of the first 26 is unchanged.
extern const char StatisticsHeader[];

// Appends `value` with four decimals ("%.4f"); a value that rounds to zero
// is "0.0000", never "-0.0000".
void AppendFourDecimals(std::string& line, double value);
// Appends the line of an analysed record, without its line end: the
// laboratory number (commas and line ends as blanks), the method's result
// word, the graphic statistics of its analysis (which must have them), its
// moment measures (the standard deviation, skewness and kurtosis empty
// where the corrected variance is 0 or less), the gravel, sand and mud percentages as the result
// file writes them (two decimals, blanks dropped) with the textural group of
// those written values, D25, D75 and the diameters' ratios and spreads, and
// the arithmetic, geometric and logarithmic moments. A value that cannot be
// formed is an empty field, and so is a percentile in the open coarsest
// class, with everything formed from it.
void AppendStatisticsLine(std::string& line, const SampleRecord& record, const RecordAnalysis& analysis,
                          ExtrapolationMethod method);

// Readies the statistics file at `path` (a name of this system, which the
// caller has held against the run's other files) for a pass: the first call
// creates or replaces it and writes its header, later calls keep it open
// for the pass to append to.
void StatisticsFileForPass(const std::string& path);
// Writes the line of an analysed record to the statistics file: out at once,
// so that the line is whole before the next record is read, or, where the
// file holds whole lines (the batch form), with the block it fills.
void WriteStatisticsLine(const SampleRecord& record, const RecordAnalysis& analysis, ExtrapolationMethod method);
