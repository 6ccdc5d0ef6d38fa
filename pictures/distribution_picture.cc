// The distribution picture: its list of bars from the analysis, then the
// frame, the ranges, the bars, the cumulative curve and the legend.
#include "pictures/distribution_picture.h"

#include <cmath>

#include "extrapolation/method.h"
#include "text/fixed_decimals.h"
#include "text/markup.h"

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
  // Values no sample has (a slip of the keyboard that passed the checks)
  // still get at most 8 steps: 50, 100, 200, 250, 500, 1000, ...
  const double wanted = std::fmin(largest, LargestDrawnPercent) * 1.08 / 8;
  double decade = 10;
  while (decade * 25 < wanted) decade *= 10;
  for (const double step : {5.0, 10.0, 20.0, 25.0}) {
    if (step * decade >= wanted) return step * decade;
  }
  return 25 * decade;
}

namespace {
std::string WholeNumber(double value) { return FixedText(value, 0); }

// A number with three significant digits at most, its zeros after the
// point dropped: 62.5, 31.3, 7.81, 0.977.
std::string ShortNumber(double value) { return GeneralText(value, 3); }

// A cumulative percent far outside the frame is drawn at the edge of a band
// around it, so that the curve's points stay numbers of a few digits.
double CumulativeY(double percent) {
  return PlotBottom - (PlotBottom - PlotTop) * std::fmax(-100, std::fmin(percent, 200)) / 100;
}

void AddRanges(Scene& scene) {
  for (const Range& range : Ranges) {
    AddBox(scene, PhiToX(range.from), PlotTop, PhiToX(range.to) - PhiToX(range.from), PlotBottom - PlotTop,
           range.shade);
    AddText(scene, PhiToX(range.from) + 3, PlotTop - 6, range.name, 9, Ink, Align::Left, true);
  }
}

// The axes every picture shares: the cumulative percent on the right, the
// phi classes below with the sizes above, the axis titles.
void AddSharedAxes(Scene& scene) {
  for (int percent = 0; percent <= 100; percent += 20) {
    const double y = CumulativeY(percent);
    AddLine(scene, PlotRight, y, PlotRight + 4, y, CurveColour, 1);
    AddText(scene, PlotRight + 7, y + 3.5, std::to_string(percent), 9, CurveColour);
  }
  for (int phi = static_cast<int>(FirstPhi); phi <= static_cast<int>(LastPhi); ++phi) {
    const double x = PhiToX(phi);
    AddLine(scene, x, PlotBottom, x, PlotBottom + 4, Ink, 0.8);
    AddText(scene, x, PlotBottom + 15, std::to_string(phi), 9, Ink, Align::Centre);
    // The sizes above, every other class so that they stay apart.
    AddLine(scene, x, PlotTop - 20, x, PlotTop - 16, Ink, 0.8);
    if (phi % 2 == 0) AddText(scene, x, PlotTop - 24, SizeOfPhi(phi), 8.5, Ink, Align::Centre);
  }
  AddText(scene, (PlotLeft + PlotRight) / 2, PlotBottom + 31, "phi", 10, Ink, Align::Centre);
  AddTextUpwards(scene, 24, (PlotTop + PlotBottom) / 2, "frequency, %", 10, Ink);
  AddTextUpwards(scene, PlotRight + 40, (PlotTop + PlotBottom) / 2, "cumulative, %", 10, CurveColour);
}

// The legend under the axis, outside the data: a swatch and its words per
// item, in rows centred on the picture.
void AddLegend(Scene& scene) {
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
      const double item = swatch + 5 + TextWidth(items[last].words, size) + (last > first ? gap : 0);
      if (last > first && width + item > DistributionWidth - 60) break;
      width += item;
      ++last;
    }
    double x = (DistributionWidth - width) / 2;
    for (std::size_t k = first; k < last; ++k) {
      if (items[k].line) {
        AddLine(scene, x, y - 3.5, x + swatch, y - 3.5, items[k].colour, 2);
      } else {
        AddBox(scene, x, y - 9, swatch, 10, items[k].colour);
      }
      AddText(scene, x + swatch + 5, y, items[k].words, size, Ink);
      x += swatch + 5 + TextWidth(items[k].words, size) + gap;
    }
    first = last;
    y += 16;
  }
}

void AddFrequencyAxis(Scene& scene, const DistributionPicture& picture) {
  for (double percent = 0; percent <= picture.top + 1e-9; percent += picture.step) {
    const double y = FrequencyToY(percent, picture.top);
    AddLine(scene, PlotLeft, y, PlotRight, y, Grid, 0.5);
    AddText(scene, PlotLeft - 5, y + 3.5, WholeNumber(percent), 9, Ink, Align::Right);
  }
}

void AddBars(Scene& scene, const DistributionPicture& picture) {
  const double y0 = FrequencyToY(0, picture.top);
  for (const DistributionBar& bar : picture.bars) {
    const double left = PhiToX(bar.phi - 1) + 2, half = (PhiToX(bar.phi) - PhiToX(bar.phi - 1) - 4) / 2;
    if (bar.originalFrequency > 0) {
      const double y = FrequencyToY(std::fmin(bar.originalFrequency, picture.top), picture.top);
      AddBox(scene, left, y, half, y0 - y, OriginalBarColour);
    }
    if (bar.revisedFrequency > 0) {
      const double y = FrequencyToY(std::fmin(bar.revisedFrequency, picture.top), picture.top);
      AddBox(scene, left + half, y, half, y0 - y, bar.filled || bar.raised ? MarkedBarColour : RevisedBarColour);
    }
  }
}

void AddCumulative(Scene& scene, const DistributionPicture& picture) {
  std::vector<ScenePoint> curve = {{PhiToX(FirstPhi), CumulativeY(0)}};
  for (const DistributionBar& bar : picture.bars) curve.push_back({PhiToX(bar.phi), CumulativeY(bar.cumulative)});
  SceneItem& line = AddPath(scene, std::move(curve), false);
  line.stroked = true;
  line.stroke = CurveColour;
  line.lineWidth = 1.6;
}

void AddSmallestSize(Scene& scene, const DistributionPicture& picture) {
  if (!(picture.smallestPhi > FirstPhi && picture.smallestPhi < LastPhi)) return;
  const double x = PhiToX(picture.smallestPhi);
  AddLine(scene, x, PlotTop, x, PlotBottom, SmallestColour, 1.2);
  scene.items.back().dash = 4;
  scene.items.back().gap = 3;
  // Its diameter above the frame, in the row of the range names, clear of
  // the bars and the curve.
  AddText(scene, x, PlotTop - 6, picture.smallestLabel, 8.5, SmallestColour, Align::Centre, true);
}

void AddBorder(Scene& scene) {
  SceneItem& border = AddPath(scene, {{PlotLeft, PlotTop}, {PlotRight, PlotTop}, {PlotRight, PlotBottom},
                                      {PlotLeft, PlotBottom}}, true);
  border.stroked = true;
  border.stroke = Ink;
  border.lineWidth = 1;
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
  picture.title = ShownText(record.field[1]) + "    " + analysis.verbalEquivalent + "    " +
                  MethodRowOf(pass.method).resultWord;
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
  picture.step = step;
  picture.top = std::fmax(step, std::ceil(std::fmin(largest, LargestDrawnPercent) * 1.08 / step) * step);
  picture.smallestPhi = MicronsToPhi(pass.smallest.SmallestDiameter);
  picture.smallestLabel = ShortNumber(pass.smallest.SmallestDiameter) + " \xC2\xB5m";
  return picture;
}

void AddDistributionFrame(Scene& scene) {
  AddRanges(scene);
  AddSharedAxes(scene);
  AddLegend(scene);
}

void AddDistributionRecord(Scene& scene, const DistributionPicture& picture) {
  AddText(scene, DistributionWidth / 2, 24, picture.title, 14, Ink, Align::Centre, true);
  AddFrequencyAxis(scene, picture);
  AddBars(scene, picture);
  AddCumulative(scene, picture);
  AddSmallestSize(scene, picture);
  AddBorder(scene);
}

Scene DistributionScene(const DistributionPicture& picture) {
  Scene scene;
  scene.width = DistributionWidth;
  scene.height = DistributionHeight;
  AddDistributionFrame(scene);
  AddDistributionRecord(scene, picture);
  return scene;
}
