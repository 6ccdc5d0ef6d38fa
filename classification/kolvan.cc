// The KOLVAN routine: ordered threshold tests on gravel, sand, silt and clay,
// then tests on their ratios, naming one of twelve verbal classes.
#include <cstdint>

#include "classification/class_percentages.h"

namespace {
constexpr const char* ClassNames[13] = {
    "",  // no code 0
    "GRAVEL",      "GRAVELLY SEDIMENT", "SAND",        "SILT",        "CLAY",       "SANDY CLAY",
    "SILTY CLAY",  "CLAYEY SILT",       "SANDY SILT",  "SILTY SAND",  "CLAYEY SAND", "SAND SILT CLAY",
};

// Little sand (S <= 20): which of sand, silt and clay leads.
int16_t FinesClass(double combinedSand, double silt, double clay) {
  const double sandToSilt = combinedSand / silt;  // R1
  const double siltToClay = silt / clay;          // R3
  if (sandToSilt > 1) return 6;
  if (siltToClay < 1) return 7;
  // R2 = C / S. A combined sand of exactly 0 (only reachable with negative
  // class frequencies) has no ratio; "more clay than sand" is then C > 0.
  const bool moreClayThanSand = combinedSand == 0 ? clay > 0 : clay / combinedSand > 1;
  if (moreClayThanSand) return 8;
  return 9;
}
}  // namespace

int16_t KOLVAN(double gravel, double sand, double silt, double clay) {
  if (gravel >= GravelShare) return 1;
  if (gravel >= GravellyShare) return 2;
  const double S = sand + gravel;  // the combined sand, used from here on
  const double M = silt;
  const double C = clay;
  if (S >= DominantShare) return 3;
  if (M >= DominantShare) return 4;
  if (C >= DominantShare) return 5;
  if (S <= MinorShare) return FinesClass(S, M, C);
  const double R1 = S / M;
  const double R2 = C / S;
  const double R3 = M / C;
  if (C <= MinorShare) {
    if (R1 < 1) return 9;
    if (R3 > 1) return 10;
    return 11;
  }
  // S > 20 and C > 20; also the way out for values that compare with nothing.
  if (M > MinorShare) return 12;
  if (R2 > 1) return 6;
  return 11;
}

const char* ClassName(int16_t classCode) {
  if (classCode < 1 || classCode > 12) return "";
  return ClassNames[classCode];
}
