// The distribution picture: its list of bars from the analysis, then the
// frame, the ranges, the bars, the cumulative curve and the legend.
#include "pictures/distribution_picture.h"

#include <cmath>

#include "extrapolation/method.h"
#include "text/fixed_decimals.h"
#include "text/markup.h"

namespace {
constexpr double FirstPhi = PictureFirstPhi, LastPhi = PictureLastPhi;
constexpr Colour Ink = PictureInk;
constexpr Colour Grid = GridColour;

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
std::string WholeNumber(double value) { return FixedText(value, 0); }

// A number with three significant digits at most, its zeros after the
// point dropped: 62.5, 31.3, 7.81, 0.977.
std::string ShortNumber(double value) { return GeneralText(value, 3); }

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
    const double y = CumulativeToY(percent);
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

// A bar of `value` percent from the axis, cut at the frame's top when the
// value is above the axis (an absurd record's), and then marked there with
// a small arrow, so that a bar costs the same whatever its value.
void AddBar(Scene& scene, const DistributionPicture& picture, double left, double width, double value,
            Colour colour) {
  const double y0 = FrequencyToY(0, picture.top);
  const bool cut = value > picture.top;
  const double y = FrequencyToY(cut ? picture.top : value, picture.top);
  AddBox(scene, left, y, width, y0 - y, colour);
  if (!cut) return;
  const double middle = left + width / 2;
  SceneItem& arrow = AddPath(scene, {{middle - 4, y + 7}, {middle + 4, y + 7}, {middle, y + 1}}, true);
  arrow.filled = true;
  arrow.fill = {1, 1, 1};
}

void AddBars(Scene& scene, const DistributionPicture& picture) {
  for (const DistributionBar& bar : picture.bars) {
    const double left = PhiToX(bar.phi - 1) + 2, half = (PhiToX(bar.phi) - PhiToX(bar.phi - 1) - 4) / 2;
    if (bar.originalFrequency > 0) AddBar(scene, picture, left, half, bar.originalFrequency, OriginalBarColour);
    if (bar.revisedFrequency > 0)
      AddBar(scene, picture, left + half, half, bar.revisedFrequency,
             bar.filled || bar.raised ? MarkedBarColour : RevisedBarColour);
  }
}

void AddCumulative(Scene& scene, const DistributionPicture& picture) {
  std::vector<ScenePoint> curve = {{PhiToX(FirstPhi), CumulativeToY(0)}};
  for (const DistributionBar& bar : picture.bars) curve.push_back({PhiToX(bar.phi), CumulativeToY(bar.cumulative)});
  SceneItem& line = AddPath(scene, std::move(curve), false);
  line.stroked = true;
  line.stroke = CurveColour;
  line.lineWidth = 1.6;
}

void AddSmallestSize(Scene& scene, const DistributionPicture& picture) {
  if (!SmallestSizeMarked(picture.smallestPhi)) return;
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

double CumulativeToY(double percent) {
  // An absurd record's curve is cut at the frame's edges.
  const double kept = std::isnan(percent) ? 0 : std::fmin(100, std::fmax(0, percent));
  return PlotBottom - (PlotBottom - PlotTop) * kept / 100;
}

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
  picture.bars.reserve(PictureLastClass - PictureFirstClass + 1);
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
  // Never above 100 %: a bar beyond (an absurd record's) is cut at the frame,
  // and the axis's steps are those of 100 %.
  const double shown = std::fmin(largest, MostFrequencyAxis);
  const double step = FrequencyAxisStep(shown);
  picture.step = step;
  picture.top = std::fmin(MostFrequencyAxis, std::fmax(step, std::ceil(shown * 1.08 / step) * step));
  picture.smallestPhi = SmallestSizePhi(pass);
  picture.smallestLabel = SmallestSizeLabel(pass);
  picture.caption = DistributionCaption(analysis.statistics);
  return picture;
}

bool SmallestSizeMarked(double phi) { return phi > FirstPhi && phi < LastPhi; }

double SmallestSizePhi(const PassContext& pass) { return MicronsToPhi(pass.smallest.SmallestDiameter); }

std::string SmallestSizeLabel(const PassContext& pass) {
  return ShortNumber(pass.smallest.SmallestDiameter) + " \xC2\xB5m";
}

std::string DistributionCaption(const GrainSizeStatistics& statistics) {
  // The reports give a sorting of 0 where it cannot be formed; a variance
  // above 0 always has a standard deviation above 0.
  const std::string sorting = statistics.standardDeviation > 0
                                  ? FixedText(statistics.standardDeviation, 2) + " \xCF\x86"
                                  : std::string("not formed");
  return "median " + FixedText(statistics.median, 2) + " \xCF\x86   mean " + FixedText(statistics.mean, 2) +
         " \xCF\x86   sorting " + sorting;
}

void AddDistributionFrame(Scene& scene) {
  AddRanges(scene);
  AddSharedAxes(scene);
  AddLegend(scene);
}

void AddDistributionRecord(Scene& scene, const DistributionPicture& picture) {
  AddText(scene, DistributionWidth / 2, 24, picture.title, 14, Ink, Align::Centre, true);
  AddText(scene, DistributionWidth / 2, 41, picture.caption, 10, Ink, Align::Centre);
  AddFrequencyAxis(scene, picture);
  AddBars(scene, picture);
  AddCumulative(scene, picture);
  AddSmallestSize(scene, picture);
  AddBorder(scene);
}

namespace {
// Room for the items of a picture, so that the list is not moved as it
// grows: the frame has about a hundred, a record's part at most seventy.
constexpr std::size_t FrameItems = 128, RecordItems = 80;

Scene EmptyDistributionScene(std::size_t items) {
  Scene scene;
  scene.width = DistributionWidth;
  scene.height = DistributionHeight;
  scene.items.reserve(items);
  return scene;
}
}  // namespace

Scene DistributionScene(const DistributionPicture& picture) {
  Scene scene = EmptyDistributionScene(FrameItems + RecordItems);
  AddDistributionFrame(scene);
  AddDistributionRecord(scene, picture);
  return scene;
}

Scene DistributionRecordScene(const DistributionPicture& picture) {
  Scene scene = EmptyDistributionScene(RecordItems);
  AddDistributionRecord(scene, picture);
  return scene;
}
