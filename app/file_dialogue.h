// The choice of the sample file, the laboratory number, and the search for
// the first record to process.
#pragma once
#include <string>
#include <string_view>

// Whether a search item matches the laboratory number (upper case), and the
// item as the first field of the record: a leading "$" is cut off together
// with everything after the number.
bool MatchLabNumber(const std::string& item, const std::string& labNumber, std::string& firstField);
// Asks drive, path and file name (listing the directory for an empty name),
// then laboratory numbers until one is found; leaves the sample file open
// right after the matching item, with Files.NextFirstField set.
void FileDialogue();
