// Hand-filled size tables and settings for the extrapolation tests: the
// standard phi sizes (class i is i - 6 phi) and frequencies set class by class.
#pragma once
#include <cmath>
#include <initializer_list>
#include <utility>

#include "app/settings.h"
#include "samples/size_table.h"
#include "tests/support/fake_platform.h"

// A table as the size-table build leaves it: PHI(1..32) = -5 to 26, every
// frequency 0 except the given (class, percent) pairs.
inline SizeTable StandardTable(std::initializer_list<std::pair<int, double>> frequencies) {
  SizeTable table;
  table.N = 20;
  for (int i = 1; i <= SizeTableCapacity; ++i) table.PHI[i] = i - 6;
  for (const auto& [index, percent] : frequencies) table.FREQ[index] = percent;
  return table;
}

// The worked sample: 88 % at 9 phi, 10 % at 10 phi, 2 % at 11 phi.
inline SizeTable WorkedSample() { return StandardTable({{15, 88.0}, {16, 10.0}, {17, 2.0}}); }

// The class values the options dialogue derives from a smallest diameter.
inline void SetSmallestDiameter(double microns) {
  const double phi = std::log(microns / 1000) * (-1.44269504088896) + (-2.12720466241656E-16);
  Settings.SmallestDiameter = microns;
  Settings.SmallestSizePhi = phi + 0.04500000178813934;
  const double F = std::floor(Settings.SmallestSizePhi);
  Settings.KPHI = static_cast<int16_t>(F + 1);
  Settings.K = static_cast<int16_t>(F + 7);
  Settings.DetectedShare = Settings.SmallestSizePhi - F;
}

// The smallest measurable class set directly: K = KPHI + 6.
inline void SetSmallestClass(int16_t K, double detectedShare) {
  Settings.K = K;
  Settings.KPHI = static_cast<int16_t>(K - 6);
  Settings.DetectedShare = detectedShare;
}

// Each test starts from the pass defaults and an empty screen and printer.
inline void FreshPass() {
  FakeReset();
  Settings = OperatorSettings{};
}
