// The smallest measured diameter of a pass and what is derived from it: the
// whole-phi class it cuts and the share of that class the counter detected.
#pragma once
#include <cstdint>

// The calibration's usual range, microns: a diameter outside it is confirmed
// by the operator. 0.8 is the single-precision value widened to double.
constexpr double SmallestNormalDiameter = 0.5;
constexpr double LargestNormalDiameter = static_cast<double>(0.8f);  // 0.800000011920929

struct SmallestMeasurableClass {
  double SmallestDiameter = 0;   // microns, as answered
  double SmallestSizePhi = 0;    // phi, MicronsToPhi(diameter) + 0.045
  // The class cut by SmallestSizePhi: phi number KPHI and size-table index K.
  int16_t KPHI = 0;
  int16_t K = 0;
  double DetectedShare = 0;      // q, 0 <= q < 1: the share of class KPHI measured
  double UndetectedPercent = 0;  // 100 - q in percent cut to hundredths; shown only
};
// The phi number of the class whose undetected share is added, for the
// outputs that name it.
inline int RaisedClassPhi(const SmallestMeasurableClass& smallest) { return smallest.KPHI; }

// phi = ln(microns / 1000) * (-1.44269504088896) + (-2.12720466241656E-16).
double MicronsToPhi(double microns);
// The values derived from a positive diameter whose phi value is finite.
SmallestMeasurableClass DeriveSmallestMeasurableClass(double diameter);
