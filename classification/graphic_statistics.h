// The graphic measures of Folk and Ward (1957): the percentiles of the
// revised curve, the diameters D10, D50 and D90, the graphic mean, sorting,
// skewness and kurtosis, and the verbal terms of the four.
#pragma once
#include <optional>

#include "extrapolation/working_curve.h"

// The cumulative percents whose phi the graphic measures read, coarse to fine.
inline constexpr double GraphicPercents[] = {5, 10, 16, 25, 50, 75, 84, 90, 95};
inline constexpr int GraphicPercentCount = 9;

// Every value is missing where it cannot be formed: a percentile whose
// running sum never reaches its percent, anything formed from a missing
// value, a formula that divides by zero or gives no finite number. A term
// is missing with its measure.
struct GraphicStatistics {
  std::optional<double> phi[GraphicPercentCount];  // phi at GraphicPercents[k]
  std::optional<double> d10, d50, d90;             // microns: the diameters at phi 90, 50 and 10
  std::optional<double> mean, sorting, skewness, kurtosis;  // phi (skewness, kurtosis: none)
  const char* meanSize = nullptr;
  const char* sortingTerm = nullptr;
  const char* skewnessTerm = nullptr;
  const char* kurtosisTerm = nullptr;
};

// Computes the graphic statistics of the curve (no output).
GraphicStatistics ComputeGraphicStatistics(const WorkingCurve& curve);

// A verbal term and the least value it holds; a table's rows run upwards
// from a first row that holds everything below the second.
struct TermRow {
  double lowerBound;
  const char* term;
};
struct TermTable {
  const TermRow* rows;
  int count;
};
// Wentworth's size names of the graphic mean (phi).
extern const TermTable MeanSizeTerms;
extern const TermTable SortingTerms;
extern const TermTable SkewnessTerms;
extern const TermTable KurtosisTerms;
// The term of the last row whose lower bound is at most `value`.
const char* TermOf(const TermTable& table, double value);
