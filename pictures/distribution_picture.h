// The distribution picture of an accepted record: the original and revised
// frequency of each whole-phi class from -5 to 13 phi as bars, the classes
// the extrapolation filled or raised marked, the cumulative revised percent,
// the sizes, the smallest measured size, the gravel, sand, silt and clay
// ranges, and the median, mean and sorting in its caption. The picture is
// first a list of what is drawn, then a drawing of it.
#pragma once
#include <string>
#include <vector>

#include "analysis/pass_context.h"
#include "analysis/record_analysis.h"
#include "drawing/scene.h"

// Classes 1 to 19: class i holds the material from i - 7 to i - 6 phi and is
// named by its fine end, i - 6 phi (so -1, 4 and 8 phi are class edges).
constexpr int PictureFirstClass = 1;
constexpr int PictureLastClass = 19;

struct DistributionBar {
  int classIndex = 0;     // 1 to 19
  double phi = 0;         // the class's phi, its fine end
  double originalFrequency = 0;  // percent, as the record gives it
  double revisedFrequency = 0;   // percent, after the extrapolation
  bool filled = false;    // beyond the finest non-zero class, given material by the extension
  bool raised = false;    // the smallest measurable class, raised for its undetected share
  double cumulative = 0;  // the revised percent up to this class's fine end
};

struct DistributionPicture {
  std::string labNumber;       // as the record holds it
  std::string title;           // "AHE001  SILTY CLAY  MEAN_L_E", as shown (UTF-8)
  std::string caption;         // the statistics' median, mean and sorting (DistributionCaption)
  std::vector<DistributionBar> bars;  // classes 1 to 19 in order
  double top = 0;              // percent at the top of the frequency axis
  double step = 0;             // percent between the axis's grid lines
  double smallestPhi = 0;      // the smallest measured size, phi
  std::string smallestLabel;   // "0.8 µm"
};

// The picture of an analysed record, computed from its analysis and the
// pass's method and smallest measured size alone.
DistributionPicture MakeDistributionPicture(const SampleRecord& record, const RecordAnalysis& analysis,
                                            const PassContext& pass);
// A size as the axis shows it: "32 mm", "1 mm", "500 µm", "62.5 µm", "0.98 µm".
std::string SizeOfPhi(double phi);
// The smallest measured size of a pass as the picture marks it: its phi and
// its label ("0.8 µm").
double SmallestSizePhi(const PassContext& pass);
std::string SmallestSizeLabel(const PassContext& pass);
// Whether a smallest measured size of `phi` lies on the picture's phi axis,
// where the picture marks it.
bool SmallestSizeMarked(double phi);
// The caption of a record's statistics (the reports' median, moment mean and
// standard deviation, phi): "median 3.48 φ   mean 4.97 φ   sorting 3.71 φ";
// a sorting that cannot be formed (a corrected variance of 0 or less, shown
// as 0 by the reports) is "sorting not formed".
std::string DistributionCaption(const GrainSizeStatistics& statistics);

// The picture's frame, points: the plot's box from left to right and from
// top to bottom; the bars of class i span x from PhiToX(phi - 1) to
// PhiToX(phi), a percent p stands at FrequencyToY(p, top), and a cumulative
// percent c at CumulativeToY(c).
constexpr double DistributionWidth = 720, DistributionHeight = 440;
constexpr double PlotLeft = 64, PlotRight = 652, PlotTop = 80, PlotBottom = 346;
// The coarse end of class 1 and the fine end of class 19, phi.
constexpr double PictureFirstPhi = -6, PictureLastPhi = 13;
double PhiToX(double phi);
double FrequencyToY(double percent, double top);
double CumulativeToY(double percent);
// The step of the frequency axis, percent: at most 8 steps over the largest
// bar with room above it. The axis never reaches above MostFrequencyAxis.
double FrequencyAxisStep(double largest);
constexpr double MostFrequencyAxis = 100;
// The fill of the original bars, the revised ones and the marked ones.
inline constexpr Colour OriginalBarColour = {0.62, 0.62, 0.62};
inline constexpr Colour RevisedBarColour = {0.16, 0.40, 0.70};
inline constexpr Colour MarkedBarColour = {0.90, 0.45, 0.05};
// The ink of the texts and the border, the frequency axis's grid lines, the
// cumulative curve and its axis, the smallest measured size's line.
inline constexpr Colour PictureInk = {0.1, 0.1, 0.1};
inline constexpr Colour GridColour = {0.85, 0.85, 0.85};
inline constexpr Colour CurveColour = {0.75, 0.10, 0.15};
inline constexpr Colour SmallestColour = {0.20, 0.55, 0.25};

// What is drawn, on a scene of DistributionWidth by DistributionHeight. The
// frame is the same in every picture (the texture ranges, the phi axis with
// the sizes above it, the cumulative axis, the axis titles, the legend); the
// record's part is its title and caption, the frequency axis, the bars (each
// bar of a non-zero value one box, original before revised, class by class,
// in the colours above), the cumulative curve and the smallest measured size.
void AddDistributionFrame(Scene& scene);
void AddDistributionRecord(Scene& scene, const DistributionPicture& picture);
// The whole picture: the frame, then the record's part.
Scene DistributionScene(const DistributionPicture& picture);
// The record's part alone, on a scene of the picture's size: drawn over the
// frame, it is the whole picture.
Scene DistributionRecordScene(const DistributionPicture& picture);
