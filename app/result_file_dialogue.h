// The result-file dialogue: whether to write results, the name, and the
// creation of the file with its header.
#pragma once
#include <string>

#include "analysis/pass_context.h"

// The proposed name: drive, path, the prefix of the pass's method, file name.
std::string DefaultOutputFileName(const PassFiles& files, ExtrapolationMethod ExType);
// Asks the questions and sets pass.WriteResults and the result file's name;
// when results are wanted, creates the file (replacing one of that name)
// and writes the header.
void ResultFileDialogue(PassContext& pass);
