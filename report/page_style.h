// The report page's style sheet (screen and print) and its script, each
// inlined into the page.
#pragma once

extern const char PageStyle[];
extern const char PageScript[];
