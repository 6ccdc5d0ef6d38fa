// The two readers of the sample file: ReadItem for a record's first field and
// the search, ReadRecord for fields 2 to 68.
#pragma once
#include <cstddef>
#include <string>

#include "samples/sample_record.h"

// The most characters kept of one item or field (the longest text the system
// holds); the rest of a longer one is read and dropped.
constexpr std::size_t LongestStoredText = 32767;

// One comma-separated item at the current position of the sample file.
// The caller tests for the end of the file first; an item of nothing but
// blanks up to the end stops the program with "Input past end of file".
std::string ReadItem();

// Reads fields 2 to 68 after `firstField`. Returns only with a well-formed
// record: a misplaced end marker ends the program after its message and three
// beeps; the end of the file inside the record stops it with
// "Input past end of file".
void ReadRecord(const std::string& firstField, SampleRecord& record);
