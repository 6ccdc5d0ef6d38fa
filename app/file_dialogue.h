// The choice of the sample file, the laboratory number, and the search for
// the first record to process.
#pragma once
#include <string>
#include <string_view>

#include "analysis/pass_context.h"

// Whether a search item matches the laboratory number (upper case), and the
// item as the first field of the record: a leading "$" is cut off together
// with everything after the number.
bool MatchLabNumber(const std::string& item, const std::string& labNumber, std::string& firstField);

// What the search of the open sample file found.
struct SearchResult {
  bool found = false;
  bool pastEnd = false;    // the file ends in blanks where an item was to be
  std::string firstField;  // of the record found, as MatchLabNumber gives it
};
// Reads items from the current place of the open sample file until one
// matches the laboratory number, or the file ends.
SearchResult SearchLabNumber(const std::string& labNumber);

// Asks drive, path and file name (listing the directory for an empty name),
// then laboratory numbers until one is found; leaves the sample file open
// right after the matching item and returns the first field of its record.
std::string FileDialogue(PassFiles& files);
