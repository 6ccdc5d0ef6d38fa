// The result file of the output tests: bytes kept in memory, so the channel
// tests link without the real file platform.
#pragma once
#include <string>

void ResultFileStubReset();
const std::string& ResultFileStubBytes();
// The sends: one per line, at its line end.
int ResultFileStubSends();
