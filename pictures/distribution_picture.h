// The distribution picture of an accepted record: the original and revised
// frequency of each whole-phi class from -5 to 13 phi as bars, the classes
// the extrapolation filled or raised marked, the cumulative revised percent,
// the sizes, the smallest measured size and the gravel, sand, silt and clay
// ranges. The picture is first a list of what is drawn, then a drawing of it.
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

// The picture's frame, points: the bars of class i span x from PhiToX(phi - 1)
// to PhiToX(phi), and a percent p stands at FrequencyToY(p, top).
constexpr double DistributionWidth = 720, DistributionHeight = 440;
double PhiToX(double phi);
double FrequencyToY(double percent, double top);
// The step of the frequency axis, percent: at most 8 steps over the largest
// bar with room above it, whatever its value (the axis ends at
// LargestDrawnPercent, and a bar above the axis is cut at its top).
double FrequencyAxisStep(double largest);
inline constexpr double LargestDrawnPercent = 1e15;
// The fill of the original bars, the revised ones and the marked ones.
inline constexpr Colour OriginalBarColour = {0.62, 0.62, 0.62};
inline constexpr Colour RevisedBarColour = {0.16, 0.40, 0.70};
inline constexpr Colour MarkedBarColour = {0.90, 0.45, 0.05};

// What is drawn, on a scene of DistributionWidth by DistributionHeight. The
// frame is the same in every picture (the texture ranges, the phi axis with
// the sizes above it, the cumulative axis, the axis titles, the legend); the
// record's part is its title, the frequency axis, the bars (each bar of a
// non-zero value one box, original before revised, class by class, in the
// colours above), the cumulative curve and the smallest measured size.
void AddDistributionFrame(Scene& scene);
void AddDistributionRecord(Scene& scene, const DistributionPicture& picture);
// The whole picture: the frame, then the record's part.
Scene DistributionScene(const DistributionPicture& picture);
