// The distribution picture: its list of bars from the analysis, then the
// frame, the ranges, the bars, the cumulative curve and the legend.
#include "pictures/distribution_picture.h"

#include <cmath>
#include <cstdio>

#include "extrapolation/method.h"

const Colour OriginalBarColour = {0.62, 0.62, 0.62};
const Colour RevisedBarColour = {0.16, 0.40, 0.70};
const Colour MarkedBarColour = {0.90, 0.45, 0.05};

namespace {
constexpr double PlotLeft = 64, PlotRight = 652, PlotTop = 80, PlotBottom = 346;
constexpr double FirstPhi = -6, LastPhi = 13;  // the coarse end of class 1, the fine end of class 19
constexpr Colour Ink = {0.1, 0.1, 0.1};
constexpr Colour Grid = {0.85, 0.85, 0.85};
constexpr Colour CurveColour = {0.75, 0.10, 0.15};
constexpr Colour SmallestColour = {0.20, 0.55, 0.25};

// The ranges of the four textures and their light shades.
struct Range {
  const char* name;
  double from, to;  // phi
  Colour shade;
};
constexpr Range Ranges[] = {
    {"gravel", FirstPhi, -1, {0.93, 0.90, 0.85}},
    {"sand", -1, 4, {0.98, 0.96, 0.86}},
    {"silt", 4, 8, {0.90, 0.95, 0.90}},
    {"clay", 8, LastPhi, {0.90, 0.92, 0.97}},
};

}  // namespace

double FrequencyAxisStep(double largest) {
  constexpr double steps[] = {1, 2, 5, 10, 20, 25};
  for (const double step : steps) {
    if (largest * 1.08 / step <= 8) return step;
  }
  return 25;
}

namespace {

std::string Decimal(double value, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}

// A number with three significant digits at most, its zeros after the
// point dropped: 62.5, 31.3, 7.81, 0.977.
std::string ShortNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", value);
  return text;
}

void DrawRanges(cairo_t* cr) {
  for (const Range& range : Ranges) {
    FillBox(cr, PhiToX(range.from), PlotTop, PhiToX(range.to) - PhiToX(range.from), PlotBottom - PlotTop,
            range.shade);
    SetColour(cr, Ink);
    DrawText(cr, PhiToX(range.from) + 3, PlotTop - 6, range.name, 9, Align::Left, true);
  }
}

void DrawAxes(cairo_t* cr, const DistributionPicture& picture) {
  const double step = FrequencyAxisStep(picture.top);
  for (double percent = 0; percent <= picture.top + 1e-9; percent += step) {
    const double y = FrequencyToY(percent, picture.top);
    StrokeLine(cr, PlotLeft, y, PlotRight, y, Grid, 0.5);
    SetColour(cr, Ink);
    DrawText(cr, PlotLeft - 5, y + 3.5, Decimal(percent, 0), 9, Align::Right);
  }
  for (int percent = 0; percent <= 100; percent += 20) {
    const double y = PlotBottom - (PlotBottom - PlotTop) * percent / 100;
    StrokeLine(cr, PlotRight, y, PlotRight + 4, y, CurveColour, 1);
    SetColour(cr, CurveColour);
    DrawText(cr, PlotRight + 7, y + 3.5, std::to_string(percent), 9);
  }
  for (int phi = static_cast<int>(FirstPhi); phi <= static_cast<int>(LastPhi); ++phi) {
    const double x = PhiToX(phi);
    StrokeLine(cr, x, PlotBottom, x, PlotBottom + 4, Ink, 0.8);
    SetColour(cr, Ink);
    DrawText(cr, x, PlotBottom + 15, std::to_string(phi), 9, Align::Centre);
    // The sizes above, every other class so that they stay apart.
    StrokeLine(cr, x, PlotTop - 20, x, PlotTop - 16, Ink, 0.8);
    if (phi % 2 == 0) DrawText(cr, x, PlotTop - 24, SizeOfPhi(phi), 8.5, Align::Centre);
  }
  SetColour(cr, Ink);
  DrawText(cr, (PlotLeft + PlotRight) / 2, PlotBottom + 31, "phi", 10, Align::Centre);
  DrawTextUpwards(cr, 24, (PlotTop + PlotBottom) / 2, "frequency, %", 10);
  SetColour(cr, CurveColour);
  DrawTextUpwards(cr, PlotRight + 40, (PlotTop + PlotBottom) / 2, "cumulative, %", 10);
  cairo_set_line_width(cr, 1);
  SetColour(cr, Ink);
  cairo_rectangle(cr, PlotLeft, PlotTop, PlotRight - PlotLeft, PlotBottom - PlotTop);
  cairo_stroke(cr);
}

void DrawBars(cairo_t* cr, const DistributionPicture& picture) {
  const double y0 = FrequencyToY(0, picture.top);
  for (const DistributionBar& bar : picture.bars) {
    const double left = PhiToX(bar.phi - 1) + 2, half = (PhiToX(bar.phi) - PhiToX(bar.phi - 1) - 4) / 2;
    if (bar.originalFrequency > 0) {
      const double y = FrequencyToY(bar.originalFrequency, picture.top);
      FillBox(cr, left, y, half, y0 - y, OriginalBarColour);
    }
    if (bar.revisedFrequency > 0) {
      const double y = FrequencyToY(bar.revisedFrequency, picture.top);
      FillBox(cr, left + half, y, half, y0 - y, bar.filled || bar.raised ? MarkedBarColour : RevisedBarColour);
    }
  }
}

void DrawCumulative(cairo_t* cr, const DistributionPicture& picture) {
  const auto y = [](double percent) { return PlotBottom - (PlotBottom - PlotTop) * percent / 100; };
  SetColour(cr, CurveColour);
  cairo_set_line_width(cr, 1.6);
  cairo_move_to(cr, PhiToX(FirstPhi), y(0));
  for (const DistributionBar& bar : picture.bars) cairo_line_to(cr, PhiToX(bar.phi), y(bar.cumulative));
  cairo_stroke(cr);
}

void DrawSmallestSize(cairo_t* cr, const DistributionPicture& picture) {
  if (!(picture.smallestPhi > FirstPhi && picture.smallestPhi < LastPhi)) return;
  const double x = PhiToX(picture.smallestPhi);
  const double dashes[] = {4, 3};
  cairo_set_dash(cr, dashes, 2, 0);
  StrokeLine(cr, x, PlotTop, x, PlotBottom, SmallestColour, 1.2);
  cairo_set_dash(cr, nullptr, 0, 0);
  // Its diameter above the frame, in the row of the range names, clear of
  // the bars and the curve.
  SetColour(cr, SmallestColour);
  DrawText(cr, x, PlotTop - 6, picture.smallestLabel, 8.5, Align::Centre, true);
}

// The legend under the axis, outside the data: a swatch and its words per
// item, in rows centred on the picture.
void DrawLegend(cairo_t* cr) {
  struct Item {
    const char* words;
    Colour colour;
    bool line;
  };
  constexpr Item items[] = {
      {"original distribution", OriginalBarColour, false},
      {"revised distribution", RevisedBarColour, false},
      {"class filled or raised by the extrapolation", MarkedBarColour, false},
      {"cumulative revised (right axis)", CurveColour, true},
      {"smallest measured size", SmallestColour, true},
  };
  constexpr double size = 9, swatch = 12, gap = 18;
  double y = PlotBottom + 56;
  std::size_t first = 0;
  const std::size_t count = sizeof items / sizeof items[0];
  while (first < count) {
    std::size_t last = first;
    double width = 0;
    while (last < count) {
      const double item = swatch + 5 + TextWidth(cr, items[last].words, size) + (last > first ? gap : 0);
      if (last > first && width + item > DistributionWidth - 60) break;
      width += item;
      ++last;
    }
    double x = (DistributionWidth - width) / 2;
    for (std::size_t k = first; k < last; ++k) {
      if (items[k].line) {
        StrokeLine(cr, x, y - 3.5, x + swatch, y - 3.5, items[k].colour, 2);
      } else {
        FillBox(cr, x, y - 9, swatch, 10, items[k].colour);
      }
      SetColour(cr, Ink);
      DrawText(cr, x + swatch + 5, y, items[k].words, size);
      x += swatch + 5 + TextWidth(cr, items[k].words, size) + gap;
    }
    first = last;
    y += 16;
  }
}
}  // namespace

double PhiToX(double phi) { return PlotLeft + (phi - FirstPhi) * (PlotRight - PlotLeft) / (LastPhi - FirstPhi); }

double FrequencyToY(double percent, double top) { return PlotBottom - (PlotBottom - PlotTop) * percent / top; }

std::string SizeOfPhi(double phi) {
  const double millimetres = std::pow(2.0, -phi);
  if (millimetres >= 1) return ShortNumber(millimetres) + " mm";
  return ShortNumber(millimetres * 1000) + " \xC2\xB5m";
}

DistributionPicture MakeDistributionPicture(const SampleRecord& record, const RecordAnalysis& analysis,
                                            const PassContext& pass) {
  DistributionPicture picture;
  picture.labNumber = record.field[1];
  picture.title = record.field[1] + "    " + analysis.verbalEquivalent + "    " + MethodRowOf(pass.method).resultWord;
  const SizeTable& table = analysis.table;
  const int finest = analysis.raise.finestNonZeroClass;
  double cumulative = 0, largest = 0;
  for (int i = PictureFirstClass; i <= PictureLastClass; ++i) {
    DistributionBar bar;
    bar.classIndex = i;
    bar.phi = i - 6;
    bar.originalFrequency = OriginalFrequency(analysis, i);
    bar.revisedFrequency = table.RevisedFrequency[i];
    bar.filled = i > finest && bar.revisedFrequency > 0;
    bar.raised = analysis.raise.raisedClass == i;
    cumulative += bar.revisedFrequency;
    bar.cumulative = cumulative;
    largest = std::fmax(largest, std::fmax(bar.originalFrequency, bar.revisedFrequency));
    picture.bars.push_back(bar);
  }
  const double step = FrequencyAxisStep(largest);
  picture.top = std::fmax(step, std::ceil(largest * 1.08 / step) * step);
  picture.smallestPhi = MicronsToPhi(pass.smallest.SmallestDiameter);
  picture.smallestLabel = ShortNumber(pass.smallest.SmallestDiameter) + " \xC2\xB5m";
  return picture;
}

void DrawDistributionPicture(cairo_t* cr, const DistributionPicture& picture) {
  SetColour(cr, Ink);
  DrawText(cr, DistributionWidth / 2, 24, picture.title, 14, Align::Centre, true);
  DrawRanges(cr);
  DrawAxes(cr, picture);
  DrawBars(cr, picture);
  DrawCumulative(cr, picture);
  DrawSmallestSize(cr, picture);
  DrawLegend(cr);
}
