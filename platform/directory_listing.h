// The listing of a directory's files for the screen.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// The files of the directory named in DOS form ("C:\DATA\"), sorted, laid out
// in columns that fit 80 characters: one text per screen line. Stops the
// program with the system's text when the directory cannot be read.
std::vector<std::string> DirectoryListingLines(std::string_view dosDirectory);
