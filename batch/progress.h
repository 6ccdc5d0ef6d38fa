// The progress of a run over one sample file, as one line on standard error
// redrawn in place: bytes read of the file's size, records done, records per
// second and the time left. Shown only on a terminal.
#pragma once
#include <string>

struct Progress {
  bool shown = false;        // standard error is a terminal and progress was asked for
  std::string file;          // as named on the command line
  double started = 0;        // seconds, of the monotonic clock
  double lastDrawn = 0;
  long sinceLook = 0;        // records since the clock was last read
  bool drawn = false;        // a line stands on the terminal
};

// Starts the progress of a file; `wanted` false (or standard error not a
// terminal) shows nothing at all.
Progress StartProgress(const std::string& file, bool wanted);
// After each record: redraws the line when a tenth of a second has passed.
void NoteProgress(Progress& progress, long records);
// The same after many records at once (a stretch of them written under
// --jobs): the clock is read now.
void NoteProgressOfMany(Progress& progress, long records);
// Erases the line, before any other line is written to standard error.
void EraseProgress(Progress& progress);
// The line itself, for a run so far (pure, for the tests): "FILE: 1.2 of
// 25.7 MB, 4567 records, 98000 records/s, 12 s left".
std::string ProgressLine(const std::string& file, long long read, long long size, long records, double seconds);
