// The plot tests link the output layer without the file platform: the plot
// never writes to the result file, so its entry points do nothing here.
#include "platform/result_file.h"

void ResultFileCreate(std::string_view) {}
void ResultFileSend(std::string_view) {}
void ResultFileClose() {}
bool ResultFileIsOpen() { return false; }
