// Micro-benchmarks of number formatting: the plain form and the report
// pictures, on values of the kind the reports print.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "output/picture.h"
#include "output/plain_number.h"
#include "output/print_item.h"

namespace {

// Percents, phi sizes and statistics as a record gives them: two-decimal
// values, long fractions from the arithmetic, whole values and small tails.
std::vector<double> ReportValues() {
  std::vector<double> values;
  for (int k = 0; k < 4096; ++k) {
    values.push_back(k * 0.01);                      // 0.00 .. 40.95
    values.push_back(100.0 * k / 4099.0);            // long fractions
    values.push_back(-5 + k % 20);                   // whole phi sizes
    values.push_back(0.3 / (1 + k % 97) - 0.001 * (k % 5));  // fine tails, some below zero
  }
  return values;
}

const std::vector<double>& Values() {
  static const std::vector<double> values = ReportValues();
  return values;
}

void BM_PlainNumberTextDouble(benchmark::State& state) {
  const std::vector<double>& values = Values();
  std::size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PlainNumberText(values[k]));
    k = (k + 1) % values.size();
  }
}
BENCHMARK(BM_PlainNumberTextDouble);

void BM_PlainNumberTextWhole(benchmark::State& state) {
  int16_t value = -32768;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PlainNumberText(value));
    value = static_cast<int16_t>(value + 257);
  }
}
BENCHMARK(BM_PlainNumberTextWhole);

// The appending form into a reused buffer, as the channels call it.
void BM_AppendPlainNumberText(benchmark::State& state) {
  const std::vector<double>& values = Values();
  std::string out;
  std::size_t k = 0;
  for (auto _ : state) {
    out.clear();
    AppendPlainNumberText(out, values[k]);
    benchmark::DoNotOptimize(out.data());
    k = (k + 1) % values.size();
  }
}
BENCHMARK(BM_AppendPlainNumberText);

// The pictures of the reports, each with as many numbers as it has fields
// (the last one also with its text field).
struct PictureCase {
  const char* picture;
  int numbers;
  bool text;
};
const PictureCase Pictures[] = {
    {"###.##,", 1, false},
    {"##.##", 1, false},
    {"      ##       ##.##       ##.##", 3, false},
    {"##.##### ", 1, false},
    {"       \\                \\ =#####.##", 1, true},
};

void BM_PictureText(benchmark::State& state) {
  const PictureCase& c = Pictures[state.range(0)];
  state.SetLabel(std::string("\"") + c.picture + "\"");
  const std::vector<double>& values = Values();
  PrintItem items[4];
  std::size_t k = 0;
  for (auto _ : state) {
    std::size_t n = 0;
    if (c.text) items[n++] = TextItem("Standard Deviation");
    for (int i = 0; i < c.numbers; ++i) items[n++] = NumberItem(values[(k + i) % values.size()]);
    benchmark::DoNotOptimize(PictureText(c.picture, items, n));
    k = (k + 1) % values.size();
  }
}
BENCHMARK(BM_PictureText)->DenseRange(0, 4);

// The same pictures taken apart by the compiler, as the reports hold them.
constexpr Picture TakenApart[] = {
    "###.##,",
    "##.##",
    "      ##       ##.##       ##.##",
    "##.##### ",
    "       \\                \\ =#####.##",
};
static_assert(sizeof TakenApart / sizeof TakenApart[0] == sizeof Pictures / sizeof Pictures[0]);

// The appending form of a picture taken apart into a reused buffer, as the
// channels call it.
void BM_AppendPicture(benchmark::State& state) {
  const PictureCase& c = Pictures[state.range(0)];
  const Picture& picture = TakenApart[state.range(0)];
  state.SetLabel(std::string("\"") + c.picture + "\"");
  const std::vector<double>& values = Values();
  PrintItem items[4];
  std::string out;
  std::size_t k = 0;
  for (auto _ : state) {
    std::size_t n = 0;
    if (c.text) items[n++] = TextItem("Standard Deviation");
    for (int i = 0; i < c.numbers; ++i) items[n++] = NumberItem(values[(k + i) % values.size()]);
    out.clear();
    AppendPicture(out, picture, items, n);
    benchmark::DoNotOptimize(out.data());
    k = (k + 1) % values.size();
  }
}
BENCHMARK(BM_AppendPicture)->DenseRange(0, 4);

}  // namespace
