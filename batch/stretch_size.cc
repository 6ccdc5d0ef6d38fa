// How much of a sample file one helper thread takes at a time.
#include "batch/stretch_size.h"

long long StretchBytesOf(const BatchOptions& options) {
  const SharedOptions& shared = options.shared;
  if (!shared.plots.empty()) return shared.plotFormat == PictureFormat::Svg ? 8 << 10 : 2 << 10;
  if (options.printed || !shared.report.empty()) return 32 << 10;
  return 256 << 10;
}
