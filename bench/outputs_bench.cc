// Micro-benchmarks of a record's outputs besides its result line: its
// statistics line, its distribution picture as a scene, as SVG text and as
// a PNG file (cairo's drawing and the file, and the file alone), over the
// example records read and analysed once.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench/sample_records.h"
#include "drawing/canvas.h"
#include "pictures/distribution_picture.h"
#include "pictures/pass_pictures.h"
#include "platform/sample_file.h"
#include "results/statistics_file.h"
#include "samples/lab_number_search.h"
#include "samples/record_reader.h"

namespace {

struct AnalysedRecord {
  SampleRecord record;
  RecordAnalysis analysis;
  DistributionPicture picture;
};

// The four example records, read and analysed with their graphic statistics.
const std::vector<AnalysedRecord>& Records() {
  static const std::vector<AnalysedRecord> records = [] {
    PassContext pass;
    pass.method = ExtrapolationMethod::Mean;
    pass.smallest = DeriveSmallestMeasurableClass(0.8);
    std::vector<AnalysedRecord> analysed;
    SampleFileOpenBytes(RepeatedExampleRecords(4));
    std::string firstField = SearchLabNumber("").firstField;
    for (int k = 0; k < 4; ++k) {
      AnalysedRecord& each = analysed.emplace_back();
      if (ReadRecord(firstField, each.record) != RecordRead::Whole) std::abort();
      each.analysis = AnalyseRecord(each.record, pass, true);
      each.picture = MakeDistributionPicture(each.record, each.analysis, pass);
      if (k < 3 && ReadNextFirstField(firstField) != NextRecord::Found) std::abort();
    }
    SampleFileClose();
    return analysed;
  }();
  return records;
}

void BM_StatisticsLine(benchmark::State& state) {
  const std::vector<AnalysedRecord>& records = Records();
  std::string line;
  std::size_t k = 0;
  for (auto _ : state) {
    line.clear();
    AppendStatisticsLine(line, records[k].record, records[k].analysis, ExtrapolationMethod::Mean);
    benchmark::DoNotOptimize(line.data());
    k = (k + 1) & 3;
  }
}
BENCHMARK(BM_StatisticsLine);

void BM_DistributionScene(benchmark::State& state) {
  const std::vector<AnalysedRecord>& records = Records();
  std::size_t k = 0;
  for (auto _ : state) {
    const Scene scene = DistributionScene(records[k].picture);
    benchmark::DoNotOptimize(scene.items.data());
    k = (k + 1) & 3;
  }
}
BENCHMARK(BM_DistributionScene);

void BM_DistributionSvg(benchmark::State& state) {
  const std::vector<AnalysedRecord>& records = Records();
  std::size_t k = 0;
  for (auto _ : state) {
    const std::string svg = DistributionPictureFile(records[k].picture, PictureFormat::Svg);
    benchmark::DoNotOptimize(svg.data());
    k = (k + 1) & 3;
  }
}
BENCHMARK(BM_DistributionSvg);

// The PNG file of a picture's pixels alone, drawn once.
void BM_PngFile(benchmark::State& state) {
  const Scene scene = DistributionScene(Records()[0].picture);
  Canvas canvas;
  CanvasStart(canvas, PictureFormat::Png, scene.width, scene.height);
  CanvasDrawScene(canvas, scene);
  const RgbPixels pixels = CanvasPixels(canvas);
  for (auto _ : state) {
    const std::string png = PngFileOf(pixels);
    benchmark::DoNotOptimize(png.data());
  }
  CanvasFinish(canvas);
}
BENCHMARK(BM_PngFile)->Unit(benchmark::kMillisecond);

void BM_DistributionPng(benchmark::State& state) {
  const std::vector<AnalysedRecord>& records = Records();
  std::size_t k = 0;
  for (auto _ : state) {
    const std::string png = DistributionPictureFile(records[k].picture, PictureFormat::Png);
    benchmark::DoNotOptimize(png.data());
    k = (k + 1) & 3;
  }
}
BENCHMARK(BM_DistributionPng)->Unit(benchmark::kMillisecond);

}  // namespace
