// The two readers of the sample file: ReadItem for a record's first field and
// the search, ReadRecord for fields 2 to 68.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "samples/sample_record.h"

// The most characters kept of one item or field (the longest text the system
// holds); the rest of a longer one is read and dropped.
constexpr std::size_t LongestStoredText = 32767;

// The stop of a read that runs into the end of the file.
inline constexpr char PastEndText[] = "Input past end of file";
// The message of a record whose end marker is not its 68th field.
inline constexpr char MisplacedEndMarkerText[] = "End of Record Character ($) NOT IN PROPER LOCATION";

// One comma-separated item at the current position of the sample file.
// The caller tests for the end of the file first; an item of nothing but
// blanks up to the end is no item (the program then stops with PastEndText).
std::optional<std::string> ReadItem();

// After a record: the empty items passed over to the first field of the
// next record (Found, with it in `firstField` and, when asked, the line it
// begins on in `line`), or the end of the file, or an item of nothing but
// blanks up to the end (PastEnd).
enum class NextRecord { Found, EndOfFile, PastEnd };
NextRecord ReadNextFirstField(std::string& firstField, long* line = nullptr);

// How a record read ended: whole (its "$" in field 68), with its "$" in
// another field (the program then ends after MisplacedEndMarkerReport), or
// at the end of the file inside the record (it stops with PastEndText).
enum class RecordRead { Whole, MisplacedEndMarker, PastEnd };

// Reads fields 2 to 68 after `firstField`. Prints nothing.
RecordRead ReadRecord(const std::string& firstField, SampleRecord& record);
