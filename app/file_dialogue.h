// The choice of the sample file, the laboratory number, and the search for
// the first record to process.
#pragma once
#include <string>
#include <string_view>

#include "analysis/pass_context.h"
#include "samples/lab_number_search.h"

// The stop for a sample file that holds no record (nothing, or only blanks
// and line ends), named as the dialogue opened it.
std::string NoRecordsText(const std::string& sampleName);

// Asks drive, path and file name (listing the directory for an empty name),
// then laboratory numbers until one is found; leaves the sample file open
// right after the matching item and returns the first field of its record;
// where the record begins (its line) goes to `place` when asked. A file
// without a record stops the program with NoRecordsText.
std::string FileDialogue(PassFiles& files, SampleFilePlace* place = nullptr);
