// The graphic measures of Folk and Ward (1957) read from the percentiles of
// the revised curve, the verbal terms of their ranges, and the warning for
// percentiles that were not measured.
#include "classification/graphic_statistics.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "classification/grain_size_statistics.h"
#include "text/fixed_decimals.h"

namespace {
constexpr double Below = -std::numeric_limits<double>::infinity();

// Each range holds its lower bound; the rows run upwards.
constexpr TermRow MeanSizeRows[] = {
    {Below, "boulder"},         {-8, "cobble"},
    {-6, "pebble"},             {-2, "granule"},
    {-1, "very coarse sand"},   {0, "coarse sand"},
    {1, "medium sand"},         {2, "fine sand"},
    {3, "very fine sand"},      {4, "coarse silt"},
    {5, "medium silt"},         {6, "fine silt"},
    {7, "very fine silt"},      {8, "clay"},
};
constexpr TermRow SortingRows[] = {
    {Below, "very well sorted"},       {0.35, "well sorted"},
    {0.50, "moderately well sorted"},  {0.70, "moderately sorted"},
    {1.00, "poorly sorted"},           {2.00, "very poorly sorted"},
    {4.00, "extremely poorly sorted"},
};
constexpr TermRow SkewnessRows[] = {
    {Below, "very coarse skewed"}, {-0.3, "coarse skewed"}, {-0.1, "symmetrical"},
    {0.1, "fine skewed"},          {0.3, "very fine skewed"},
};
constexpr TermRow KurtosisRows[] = {
    {Below, "very platykurtic"}, {0.67, "platykurtic"},      {0.90, "mesokurtic"},
    {1.11, "leptokurtic"},       {1.50, "very leptokurtic"}, {3.00, "extremely leptokurtic"},
};

using Value = std::optional<double>;

Value Finite(double value) { return std::isfinite(value) ? Value(value) : std::nullopt; }

// A quotient, missing for a zero divisor.
Value Quotient(double dividend, double divisor) {
  if (divisor == 0) return std::nullopt;
  return Finite(dividend / divisor);
}

// The diameter in microns of a phi.
Value Microns(Value phi) {
  if (!phi) return std::nullopt;
  return Finite(1000 * std::exp2(-*phi));
}

// A ratio and a difference of two diameters, missing with either.
Value Ratio(Value larger, Value smaller) {
  if (!larger || !smaller) return std::nullopt;
  return Quotient(*larger, *smaller);
}

Value Spread(Value larger, Value smaller) {
  if (!larger || !smaller) return std::nullopt;
  return Finite(*larger - *smaller);
}

// Whether a percentile found at `found` (PhiPercentile's point) was
// measured, and its phi if it was. The running sum after class 1 is its own
// percent, so the point lies inside the open class, coarser than its finer
// edge, exactly when that class holds more than the percent; a class 1 that
// holds just the percent puts the point on the edge.
PercentileState StateOf(const WorkingCurve& curve, double percent, const Value& found, Value& phi) {
  phi = std::nullopt;
  if (curve.count >= 1 && curve.values[1] > percent) return PercentileState::InOpenClass;
  if (!found) return PercentileState::NeverReached;
  phi = Finite(*found);
  return phi ? PercentileState::Measured : PercentileState::NotFinite;
}

const char* TermOrNone(const TermTable& table, Value measure) {
  return measure ? TermOf(table, *measure) : nullptr;
}

// The percentiles by their percent.
struct Percentiles {
  Value p5, p10, p16, p25, p50, p75, p84, p90, p95;
};

Value GraphicMean(const Percentiles& p) {
  if (!p.p16 || !p.p50 || !p.p84) return std::nullopt;
  return Finite((*p.p16 + *p.p50 + *p.p84) / 3);
}

Value GraphicSorting(const Percentiles& p) {
  if (!p.p5 || !p.p16 || !p.p84 || !p.p95) return std::nullopt;
  return Finite((*p.p84 - *p.p16) / 4 + (*p.p95 - *p.p5) / 6.6);
}

Value GraphicSkewness(const Percentiles& p) {
  if (!p.p5 || !p.p16 || !p.p50 || !p.p84 || !p.p95) return std::nullopt;
  const Value inner = Quotient(*p.p16 + *p.p84 - 2 * *p.p50, 2 * (*p.p84 - *p.p16));
  const Value outer = Quotient(*p.p5 + *p.p95 - 2 * *p.p50, 2 * (*p.p95 - *p.p5));
  if (!inner || !outer) return std::nullopt;
  return Finite(*inner + *outer);
}

Value GraphicKurtosis(const Percentiles& p) {
  if (!p.p5 || !p.p25 || !p.p75 || !p.p95) return std::nullopt;
  return Quotient(*p.p95 - *p.p5, 2.44 * (*p.p75 - *p.p25));
}
}  // namespace

const TermTable MeanSizeTerms = {MeanSizeRows, static_cast<int>(std::size(MeanSizeRows))};
const TermTable SortingTerms = {SortingRows, static_cast<int>(std::size(SortingRows))};
const TermTable SkewnessTerms = {SkewnessRows, static_cast<int>(std::size(SkewnessRows))};
const TermTable KurtosisTerms = {KurtosisRows, static_cast<int>(std::size(KurtosisRows))};

const char* TermOf(const TermTable& table, double value) {
  int row = 0;
  while (row + 1 < table.count && value >= table.rows[row + 1].lowerBound) ++row;
  return table.rows[row].term;
}

GraphicStatistics ComputeGraphicStatistics(const WorkingCurve& curve) {
  GraphicStatistics graphic;
  Value found[GraphicPercentCount];
  PhiPercentiles(curve, GraphicPercents, GraphicPercentCount, found);
  for (int k = 0; k < GraphicPercentCount; ++k) {
    graphic.state[k] = StateOf(curve, GraphicPercents[k], found[k], graphic.phi[k]);
  }
  const Value* phi = graphic.phi;
  const Percentiles p = {phi[0], phi[1], phi[2], phi[3], phi[4], phi[5], phi[6], phi[7], phi[8]};
  // The finer the phi, the smaller the diameter: D10 is at phi 90.
  graphic.d10 = Microns(p.p90);
  graphic.d25 = Microns(p.p75);
  graphic.d50 = Microns(p.p50);
  graphic.d75 = Microns(p.p25);
  graphic.d90 = Microns(p.p10);
  graphic.d90OverD10 = Ratio(graphic.d90, graphic.d10);
  graphic.d90LessD10 = Spread(graphic.d90, graphic.d10);
  graphic.d75OverD25 = Ratio(graphic.d75, graphic.d25);
  graphic.d75LessD25 = Spread(graphic.d75, graphic.d25);
  graphic.mean = GraphicMean(p);
  graphic.sorting = GraphicSorting(p);
  graphic.skewness = GraphicSkewness(p);
  graphic.kurtosis = GraphicKurtosis(p);
  graphic.meanSize = TermOrNone(MeanSizeTerms, graphic.mean);
  graphic.sortingTerm = TermOrNone(SortingTerms, graphic.sorting);
  graphic.skewnessTerm = TermOrNone(SkewnessTerms, graphic.skewness);
  graphic.kurtosisTerm = TermOrNone(KurtosisTerms, graphic.kurtosis);
  return graphic;
}

namespace {
// The reasons a percentile is not measured, in the order the warning gives
// them, with the clause for one percentile and for several.
struct UnmeasuredReason {
  PercentileState state;
  const char* one;
  const char* several;
};
constexpr UnmeasuredReason UnmeasuredReasons[] = {
    {PercentileState::InOpenClass, "it falls in the open class coarser than -5 phi",
     "they fall in the open class coarser than -5 phi"},
    {PercentileState::NeverReached, "the running sum of the classes never reaches it",
     "the running sum of the classes never reaches them"},
    {PercentileState::NotFinite, "it is not a finite number", "they are not finite numbers"},
};
}  // namespace

std::string UnmeasuredPercentilesWarning(const GraphicStatistics& graphic) {
  std::string warning;
  // The usual record: every percentile measured, and nothing to say.
  if (std::all_of(std::begin(graphic.state), std::end(graphic.state),
                  [](PercentileState state) { return state == PercentileState::Measured; }))
    return warning;
  for (const UnmeasuredReason& reason : UnmeasuredReasons) {
    std::string names;
    int count = 0;
    for (int k = 0; k < GraphicPercentCount; ++k) {
      if (graphic.state[k] != reason.state) continue;
      names += (count == 0 ? "Phi " : ", Phi ") + GeneralText(GraphicPercents[k], 6);
      ++count;
    }
    if (count == 0) continue;
    warning += warning.empty() ? "warning: " : "; ";
    warning += names + " not measured: " + (count == 1 ? reason.one : reason.several);
  }
  return warning;
}
