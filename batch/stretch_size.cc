// How much of a sample file one helper thread takes at a time.
#include "batch/stretch_size.h"

long long StretchBytesOf(const BatchOptions& options) {
  const SharedOptions& shared = options.shared;
  if (!shared.plots.empty() && shared.plotFormat != PictureFormat::Svg) return 8 << 10;
  if (options.printed || !shared.plots.empty() || !shared.report.empty()) return 64 << 10;
  return 256 << 10;
}
