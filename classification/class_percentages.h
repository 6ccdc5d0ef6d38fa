// The textural percentages of a sample and the KOLVAN routine that names its
// class.
#pragma once
#include <cstdint>

struct ClassPercentages {
  double gravel = 0;  // classes -5 to -1 phi
  double sand = 0;    // 0 to 4 phi
  double silt = 0;    // 5 to 8 phi
  double clay = 0;    // 9 to 14 phi
};

// Sums the revised frequencies of classes 1 to 20 (frequency[1..20], as
// SizeTable.RevisedFrequency holds them) into the four percentages, and
// replaces an exact 0 by 0.001. Prints nothing.
ClassPercentages ComputeClassPercentages(const double frequency[]);
// The shares KOLVAN tests, percent: gravel from GravelShare on names a
// gravel class and from GravellyShare on a gravelly one, which the sand, silt
// and clay triangle does not class; a share from DominantShare on names the
// class alone; a sand or clay up to MinorShare leaves it out of the name.
// The ratio tests compare two shares (a ratio of 1).
constexpr double GravelShare = 50;
constexpr double GravellyShare = 10;
constexpr double DominantShare = 75;
constexpr double MinorShare = 20;
// The class code 1 to 12 of the four percentages. A combined sand (sand +
// gravel) of exactly 0 reads "more clay than sand" as clay > 0.
int16_t KOLVAN(double gravel, double sand, double silt, double clay);
// The class code of a sample's revised percentages: KOLVAN's, by the name the
// outputs beyond the classification know it.
inline int16_t ClassifyTexture(const ClassPercentages& p) { return KOLVAN(p.gravel, p.sand, p.silt, p.clay); }
// The name of a class code: 1 "GRAVEL" ... 12 "SAND SILT CLAY"; "" for any other.
const char* ClassName(int16_t classCode);
