// The result file's sink: the line being written and its column. The file
// (platform/result_file.h) gets each line whole at its line end, so an abort
// never leaves half a line in it; a line never ended is never sent.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

struct ResultFileSink {
  std::string held;  // the line being written, after the whole lines held
  int column = 0;    // 0 at the start of a line; the result file has no width
  // When set, whole lines are held until they fill a block and sent together
  // (a run over whole files, where no one watches the file line by line);
  // else each line is sent at its line end.
  bool holdWholeLines = false;
  std::size_t wholeLines = 0;  // the bytes of `held` that are whole lines, when held
};
// The sink of this thread: the program's own, or a helper thread's, whose
// lines go to its capture (platform/captured_output.h) line by line.
extern thread_local constinit ResultFileSink* ResultFileSinkOfThread;
inline ResultFileSink& TheResultFile() { return *ResultFileSinkOfThread; }

// Bytes as they stand, counted in the column.
void ResultFileWrite(std::string_view bytes);
// After the line end written last: the line goes to the file, and the column
// is back at 0.
void ResultFileLineEnded();
// A file opened anew starts at column 0 with no line begun: an unfinished
// line of the file before is dropped.
void ResultFileStartAgain();
// Sends the whole lines held (before the file is closed, or at a stop).
void ResultFileSendWholeLines();
// A helper thread's own sink, which sends each line at its line end: to the
// thread's capture (platform/captured_output.h), one piece a line.
void UseOwnResultFileSink();
