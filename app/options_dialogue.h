// The start of a pass: banner, the three option questions, and the values
// derived from the smallest measured diameter.
#pragma once
#include "analysis/pass_context.h"

// Clears the screen, asks the options and shows the derived values; ends
// after the key wait and a blank line. The pass's other choices and its
// files are left at their defaults for the later dialogues.
PassContext OptionsDialogue();
