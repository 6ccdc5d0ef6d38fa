// The result-file dialogue: whether to write results, the name, and the
// creation of the file with its header.
#pragma once
#include <string>

// The proposed name: drive, path, the prefix of the pass's method, file name.
std::string DefaultOutputFileName();
// Asks the questions; when results are wanted, creates the file (replacing
// one of that name) and writes the header.
void ResultFileDialogue();
