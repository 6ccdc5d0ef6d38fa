// The result file's sink: the line being written and its column. The file
// (platform/result_file.h) gets each line whole at its line end, so an abort
// never leaves half a line in it; a line never ended is never sent.
#pragma once
#include <string>
#include <string_view>

struct ResultFileSink {
  std::string held;  // the line being written
  int column = 0;    // 0 at the start of a line; the result file has no width
};
extern ResultFileSink TheResultFile;

// Bytes as they stand, counted in the column.
void ResultFileWrite(std::string_view bytes);
// After the line end written last: the line goes to the file, and the column
// is back at 0.
void ResultFileLineEnded();
// A file opened anew starts at column 0 with no line begun: an unfinished
// line of the file before is dropped.
void ResultFileStartAgain();
