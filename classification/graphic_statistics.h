// The graphic measures of Folk and Ward (1957): the percentiles of the
// revised curve, the diameters D10 to D90 with their ratios, the graphic
// mean, sorting, skewness and kurtosis, and the verbal terms of the four.
#pragma once
#include <optional>
#include <string>

#include "extrapolation/working_curve.h"

// The cumulative percents whose phi the graphic measures read, coarse to fine.
inline constexpr double GraphicPercents[] = {5, 10, 16, 25, 50, 75, 84, 90, 95};
inline constexpr int GraphicPercentCount = 9;

// Why a percentile has or has no value. The coarsest class (class 1, the
// -5 phi class) is open: it holds everything coarser than its finer edge, so
// a point inside it, coarser than that edge, was never measured.
enum class PercentileState : unsigned char {
  Measured,
  InOpenClass,   // class 1 alone holds more than its percent
  NeverReached,  // the running sum never reaches its percent
  NotFinite,     // the interpolation gives no finite number (absurd data only)
};

// Every value is missing where it cannot be formed: a percentile that is
// not Measured, anything formed from a missing value, a formula that divides
// by zero or gives no finite number. A term is missing with its measure.
struct GraphicStatistics {
  std::optional<double> phi[GraphicPercentCount];  // phi at GraphicPercents[k]
  PercentileState state[GraphicPercentCount] = {};
  // Microns: Dn is the diameter that n % of the sample is finer than, the
  // one at phi (100 - n); the ratios have no unit, the spreads are microns.
  std::optional<double> d10, d25, d50, d75, d90;
  std::optional<double> d90OverD10, d90LessD10, d75OverD25, d75LessD25;
  std::optional<double> mean, sorting, skewness, kurtosis;  // phi (skewness, kurtosis: none)
  const char* meanSize = nullptr;
  const char* sortingTerm = nullptr;
  const char* skewnessTerm = nullptr;
  const char* kurtosisTerm = nullptr;
};

// Computes the graphic statistics of the curve (no output).
GraphicStatistics ComputeGraphicStatistics(const WorkingCurve& curve);

// The warning for a record whose percentiles were not all measured, naming
// them by their columns ("warning: Phi 5, Phi 10 not measured: they fall in
// the open class coarser than -5 phi"), each reason in its own clause after
// "; "; "" when all were measured.
std::string UnmeasuredPercentilesWarning(const GraphicStatistics& graphic);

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
