// Micro-benchmarks of the fixed decimals against printf, at the statistics
// file's four decimals and on the kind of values its lines hold.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "text/fixed_decimals.h"

namespace {

// Phi percentiles and graphic measures, diameters in microns, moments and
// measures near zero on either side, each with the long fraction that the
// arithmetic leaves.
std::vector<double> StatisticsValues() {
  std::vector<double> values;
  for (int k = 0; k < 4096; ++k) {
    values.push_back(-1 + 11.0 * k / 4099.0);         // phi
    values.push_back(2000.0 / (1 + k % 997) + 0.3);   // microns
    values.push_back(0.73 - 1.9 * (k % 13) / 12.7);   // skewness and kurtosis
    values.push_back(-0.0003 * (k % 7) / (1 + k % 11));  // near zero
  }
  return values;
}

const std::vector<double>& Values() {
  static const std::vector<double> values = StatisticsValues();
  return values;
}

void BM_AppendFixedFourDecimals(benchmark::State& state) {
  const std::vector<double>& values = Values();
  std::string out;
  std::size_t k = 0;
  for (auto _ : state) {
    out.clear();
    AppendFixed(out, values[k], 4);
    benchmark::DoNotOptimize(out.data());
    k = (k + 1) % values.size();
  }
}
BENCHMARK(BM_AppendFixedFourDecimals);

// printf's route as the statistics file took it, its negative zero mended.
void BM_SnprintfFourDecimals(benchmark::State& state) {
  const std::vector<double>& values = Values();
  std::string out;
  std::size_t k = 0;
  for (auto _ : state) {
    out.clear();
    char text[330];
    const int length = std::snprintf(text, sizeof text, "%.4f", values[k]);
    std::string_view digits(text, static_cast<std::size_t>(length));
    if (digits == "-0.0000") digits.remove_prefix(1);
    out.append(digits);
    benchmark::DoNotOptimize(out.data());
    k = (k + 1) % values.size();
  }
}
BENCHMARK(BM_SnprintfFourDecimals);

// The other counts of decimals, and the significant digits of the batch's
// warnings.
void BM_AppendFixed(benchmark::State& state) {
  const int decimals = static_cast<int>(state.range(0));
  const std::vector<double>& values = Values();
  std::string out;
  std::size_t k = 0;
  for (auto _ : state) {
    out.clear();
    AppendFixed(out, values[k], decimals);
    benchmark::DoNotOptimize(out.data());
    k = (k + 1) % values.size();
  }
}
BENCHMARK(BM_AppendFixed)->DenseRange(0, 6, 2);

void BM_AppendGeneralSixDigits(benchmark::State& state) {
  const std::vector<double>& values = Values();
  std::string out;
  std::size_t k = 0;
  for (auto _ : state) {
    out.clear();
    AppendGeneral(out, values[k], 6);
    benchmark::DoNotOptimize(out.data());
    k = (k + 1) % values.size();
  }
}
BENCHMARK(BM_AppendGeneralSixDigits);

}  // namespace
