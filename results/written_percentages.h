// The gravel, sand and mud percentages of a record as the result file writes
// them, and the textural group of those written values: the statistics line
// and the gravel-sand-mud diagram both take a record's group from here.
#pragma once
#include <string>

#include "classification/class_percentages.h"

// Gravel, sand and mud (silt and clay, summed before the rounding) as the
// result file's percent fields write them, in hundredths of a percent.
struct WrittenGravelSandMud {
  bool written = false;  // all three written as numbers, none in an overflow form ("%1000.00", "% NAN")
  int gravel = 0, sand = 0, mud = 0;
};

// Appends a comma and each of the three percents as the result file writes
// it, without the field's leading blanks ("-0.00" for a small negative
// percent, as there), and gives what was written. A percent that the field
// would hold in an overflow form is an empty field.
WrittenGravelSandMud AppendGravelSandMudFields(std::string& line, const ClassPercentages& percentages);
// The textural group of written percents, null where they are not all
// written. The ratio is taken of the hundredths, whole numbers, so that a
// written ratio of exactly 9, 1 or 1/9 meets its bound exactly.
const char* WrittenTexturalGroup(const WrittenGravelSandMud& written);
// The textural group of a record's percentages as the result file writes
// them: the group its statistics line names.
const char* WrittenTexturalGroup(const ClassPercentages& percentages);
