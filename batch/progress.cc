// The progress of a run over one sample file, on standard error.
#include "batch/progress.h"

#include "platform/sample_file.h"
#include "platform/standard_error.h"
#include "text/fixed_decimals.h"

namespace {
constexpr double RedrawInterval = 0.1;  // seconds: at most ten lines a second
constexpr long RecordsBetweenLooks = 64;  // the clock is read only now and then
}  // namespace

std::string ProgressLine(const std::string& file, long long read, long long size, long records, double seconds) {
  const double perSecond = seconds > 0 ? static_cast<double>(records) / seconds : 0;
  std::string line = file + ": ";
  if (size > 0) {
    line += FixedText(static_cast<double>(read) / 1e6, 1) + " of " + FixedText(static_cast<double>(size) / 1e6, 1) +
            " MB, ";
  }
  line += std::to_string(records) + " records, " + FixedText(perSecond, 0) + " records/s";
  if (size > 0 && read > 0 && seconds > 0) {
    const double left = seconds * static_cast<double>(size - read) / static_cast<double>(read);
    line += ", " + FixedText(left, 0) + " s left";
  }
  return line;
}

Progress StartProgress(const std::string& file, bool wanted) {
  Progress progress;
  progress.shown = wanted && StandardErrorIsTerminal();
  progress.file = file;
  if (progress.shown) progress.started = progress.lastDrawn = MonotonicSeconds();
  return progress;
}

void NoteProgress(Progress& progress, long records) {
  if (!progress.shown || ++progress.sinceLook < RecordsBetweenLooks) return;
  progress.sinceLook = 0;
  const double now = MonotonicSeconds();
  if (now - progress.lastDrawn < RedrawInterval) return;
  progress.lastDrawn = now;
  const SampleFileProgress at = SampleFileProgressNow();
  std::string line = ProgressLine(progress.file, at.read, at.size, records, now - progress.started);
  // A line that wrapped could not be drawn over: it is cut to the width.
  const std::size_t width = static_cast<std::size_t>(StandardErrorWidth());
  if (line.size() >= width) line.resize(width > 1 ? width - 1 : 0);
  // Drawn over the last one from its start; what stood beyond its end is cleared.
  WriteStandardError("\r" + line + "\x1b[K");
  progress.drawn = true;
}

void NoteProgressOfMany(Progress& progress, long records) {
  progress.sinceLook = RecordsBetweenLooks - 1;
  NoteProgress(progress, records);
}

void EraseProgress(Progress& progress) {
  if (!progress.drawn) return;
  WriteStandardError("\r\x1b[K");
  progress.drawn = false;
}
