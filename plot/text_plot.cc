// The character plot of a curve on the screen: the value under "##.##### "
// and an asterisk as many spaces further on as its scale column.
#include "plot/text_plot.h"

#include <cmath>
#include <string_view>

#include "output/channel.h"
#include "platform/console.h"

namespace {
constexpr int ScaleWidth = 70;
// A constant of its own, not a temporary made at every line.
constexpr Picture ValuePicture = "##.##### ";
constexpr int LinesBetweenWaits = 20;
constexpr PrintableText LineOfBlanks =
    "                                                                                ";  // ScreenWidth
static_assert(LineOfBlanks.text.size() == ScreenWidth);
constexpr PrintableText BlanksAndAsterisk =
    "                                                                                *";
static_assert(BlanksAndAsterisk.text.size() == ScreenWidth + 1);

// The spaces before the asterisk run on over the line end like the screen's
// own spacing: each piece fills at most the rest of the current line, so
// the layer never moves a piece to a fresh line before its time.
void WriteSpaces(int count) {
  while (count > 0) {
    int rest = ScreenWidth - ChannelColumn(OutputChannel::Screen);
    if (rest <= 0) rest = ScreenWidth;
    const int piece = count < rest ? count : rest;
    PrintText(OutputChannel::Screen, LineOfBlanks.Part(0, piece), false);
    count -= piece;
  }
}
// The spaces, the asterisk and the line end. Where both fit the rest of the
// line they go as one text, which writes the same as the two statements:
// the plot has a line per class and every record has a plot.
void WriteAsterisk(int spaces) {
  const int column = ChannelColumn(OutputChannel::Screen);
  if (column + spaces + 1 <= ScreenWidth) {
    PrintText(OutputChannel::Screen, BlanksAndAsterisk.Part(ScreenWidth - spaces));
    return;
  }
  WriteSpaces(spaces);
  PrintText(OutputChannel::Screen, "*");
}
}  // namespace

int16_t PlotColumn(double value, double lo, double hi) {
  const double unit = (hi - lo) / ScaleWidth;
  const double column = std::nearbyint((value - lo) / unit);  // halves to even
  if (std::isnan(column)) return 0;
  if (column > INT16_MAX) return ScaleWidth;
  if (column < INT16_MIN) return 0;
  return static_cast<int16_t>(column);
}

void TextPlot(double lo, double hi, const double curve[], int16_t points, KeyWait wait) {
  int lineCounter = 0;
  for (int i = 1; i <= points; ++i) {
    if (++lineCounter == LinesBetweenWaits) {
      lineCounter = 0;
      WaitIfAsked(wait);
    }
    const int column = PlotColumn(curve[i], lo, hi);
    PrintPicture(OutputChannel::Screen, ValuePicture, {NumberItem(curve[i])}, false);
    WriteAsterisk(column < 0 ? 0 : column % ScreenWidth);
  }
  PrintBlankLine(OutputChannel::Screen);
}
