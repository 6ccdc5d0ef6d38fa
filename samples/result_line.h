// The lines of the result file: the header, and one line per processed record.
#pragma once
#include <string_view>

#include "classification/class_percentages.h"
#include "classification/grain_size_statistics.h"
#include "samples/sample_record.h"
#include "samples/size_table.h"

// Writes the header line of 46 titles.
void WriteResultHeader();
// Writes the record's line (46 comma-terminated items, "$", CR LF) and flushes
// it to the file, so the line is whole before the next record is read. A value
// that is not a finite number stops the program before any of the line is
// written (the stages before guarantee finite values).
void WriteResultLine(const SampleRecord& record, const ClassPercentages& percentages,
                     std::string_view verbalEquivalent, const GrainSizeStatistics& statistics,
                     const SizeTable& table);
