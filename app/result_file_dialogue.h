// The result-file dialogue: whether to write results, the name, and the
// creation of the file with its header.
#pragma once
#include <string>

#include "analysis/pass_context.h"
#include "pass/run.h"

// The proposed name: drive, path, the prefix of the pass's method, file name.
std::string DefaultOutputFileName(const PassFiles& files, ExtrapolationMethod method);
// Asks the questions and sets pass.WriteResults and the result file's name;
// when results are wanted, holds the name against the run's other files,
// creates the file (replacing one of that name) and writes the header.
void ResultFileDialogue(Run& run, PassContext& pass);
