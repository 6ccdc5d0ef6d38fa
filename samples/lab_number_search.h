// The search of a sample file for the record of a laboratory number.
#pragma once
#include <string>

#include "platform/sample_file.h"

// Whether a search item matches the laboratory number (upper case), and the
// item as the first field of the record: a leading "$" is cut off together
// with everything after the number.
bool MatchLabNumber(const std::string& item, const std::string& labNumber, std::string& firstField);

// What the search of the open sample file found.
struct SearchResult {
  bool found = false;
  bool anyRecord = false;  // an item that is not empty was read: the file holds a record
  bool pastEnd = false;    // the file ends in blanks where an item was to be
  std::string firstField;  // of the record found, as MatchLabNumber gives it
  long line = 0;           // the line the matching item begins on, when asked
  SampleFilePlace place;   // where it begins, as ReadItem gives it, when asked
};
// Reads items from the current place of the open sample file until one
// matches the laboratory number, or the file ends. An empty number matches
// the first item that is not empty (the first record's first field). The
// line of the match is counted only when `countLines`.
SearchResult SearchLabNumber(const std::string& labNumber, bool countLines = false);
