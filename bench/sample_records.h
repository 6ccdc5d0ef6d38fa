// Sample-file bytes for the benchmarks: the records of the example file,
// repeated with new laboratory numbers, so a benchmark never reads past the end.
#pragma once
#include <string>

// `count` records, one per line, each accepted by the size table.
std::string RepeatedExampleRecords(int count);
