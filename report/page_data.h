// The report page's data: the row of each accepted record, its detail when
// the page keeps one, and the entry of each rejected, stopped or skipped
// record, each a JSON value that stands inside one of the page's script
// elements, which the page's own script draws from. Nothing here keeps
// state or touches a file.
#pragma once
#include <string>
#include <string_view>

#include "analysis/record_analysis.h"
#include "pictures/distribution_picture.h"
#include "samples/sample_record.h"

// The places of a row's values, in the order they are written; the page's
// script finds them by the names of RowFieldNames. A value that cannot be
// formed is null; the texts are the record's, blanks around them dropped.
enum RowField : int {
  RowLabNumber,         // text
  RowFieldId,           // text
  RowDepth,             // text as recorded (field 13)
  RowLatitude,          // text (field 9)
  RowLongitude,         // text (field 10)
  RowGravel,            // the revised percentages, two decimals
  RowSand,
  RowSilt,
  RowClay,
  RowClass,             // the revised class's code, 1 to 12 (ClassName)
  RowRecordedClass,     // the recorded class where it differs from the revised one, else ""
  RowTexturalGroup,     // the place of the statistics file's group in TexturalGroups, or null
  RowMedian,            // the reports' statistics, phi, two decimals
  RowMean,
  RowStandardDeviation, // null where the corrected variance is 0 or less
  RowSkewness,
  RowKurtosis,
  RowGraphicMean,       // Folk and Ward's, null where not formed
  RowGraphicSorting,
  RowGraphicSkewness,
  RowGraphicKurtosis,
  RowMeanSizeTerm,      // the place of each term in its table, or null
  RowSortingTerm,
  RowSkewnessTerm,
  RowKurtosisTerm,
  RowLogarithmicMean,   // the usual moments in phi
  RowLogarithmicSorting,
  RowLogarithmicSkewness,
  RowLogarithmicKurtosis,
  RowWarnings,          // the RecordWarning bits
  RowDetail,            // the detail's array; the row ends before it where there is none
  RowFieldCount,
};
extern const char* const RowFieldNames[RowFieldCount];

// What the page warns of in an accepted record, as bits.
enum RecordWarning : int {
  WarnNegativeClass = 1,       // a class frequency below 0
  WarnCumulativeAboveHundred = 2,  // a cumulative percent above 101
  WarnUnmeasuredPercentile = 4,    // a percentile in the open coarsest class, or never reached
};
// The warnings of an analysed record (its analysis with the graphic statistics).
int RecordWarnings(const SampleRecord& record, const RecordAnalysis& analysis);

// The places of a detail's values: the picture's title and caption, the top
// and step of its frequency axis, the classes filled and raised (bit i - 1
// for class i), the original, revised and cumulative percent of classes 1 to
// 19 (two decimals), the record's other fields, and the warnings' text.
enum DetailField : int {
  DetailTitle,
  DetailCaption,
  DetailTop,
  DetailStep,
  DetailFilled,
  DetailRaised,
  DetailOriginal,
  DetailRevised,
  DetailCumulative,
  DetailFields,    // the texts of DetailRecordFields, in order
  DetailWarnings,  // the unmeasured percentiles' warning, or ""
  DetailFieldCount,
};
extern const char* const DetailFieldNames[DetailFieldCount];
// The record's fields a detail shows besides those of its row.
inline constexpr int DetailRecordFields[] = {3, 4, 5, 6, 7, 8, 11, 12, 14, 15, 16};

// Appends the row of an accepted record, with its detail's array as its last
// value when `picture` is not null.
void AppendSampleRow(std::string& out, const SampleRecord& record, const RecordAnalysis& analysis, int warnings,
                     const DistributionPicture* picture);

// The kinds of the entries of the rejected list.
enum class EntryKind { Rejected, Stopped, Skipped };
struct PageEntry {
  EntryKind kind = EntryKind::Rejected;
  std::string labNumber;  // may be empty
  long line = 0;          // the line the record begins on
  long lastLine = 0;      // a skipped range's last line; 0 for the other kinds
  std::string reason;     // as the batch form names it
};
// Appends an entry as an object: {"kind":"rejected","lab":"AHE012","line":12,
// "reason":"..."}, with "lastLine" for a skipped range.
void AppendEntry(std::string& out, const PageEntry& entry);

// Appends a number with at most `decimals` decimals and no trailing zeros
// (the exact binary value rounded as printf does, "3.4" for 3.40, "0" for a
// value that rounds to zero), or null for one that is not finite.
void AppendDataNumber(std::string& out, double value, int decimals);
// Appends a text from a sample file, the blanks around it dropped, as a
// JSON string safe inside a script element.
void AppendDataText(std::string& out, std::string_view text);

// The recorded verbal class differs from the revised one (blanks around
// either and case aside).
bool RecordedClassDiffers(const std::string& recorded, const char* revised);
