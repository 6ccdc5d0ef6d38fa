// The listing of a directory's files for the screen.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// The names in the directory named in DOS form ("C:\DATA\"), sorted without
// regard to case, laid out row by row in columns as wide as the longest name
// plus 2, as many as fit 80 characters (the last name of a line is not padded):
// one text per screen line. Subdirectories are shown with a trailing "\";
// control characters in a name show as "?". A directory with nothing in it
// gives the one line "File not found". Stops the program with "Path not found"
// when the directory does not exist, or with the system's text when it cannot
// be read.
std::vector<std::string> DirectoryListingLines(std::string_view dosDirectory);
