// Micro-benchmark of the sample-file reader: the next record's first item and
// the rest of the record, over sample-file bytes held in memory.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/sample_records.h"
#include "platform/sample_file.h"
#include "samples/record_reader.h"
#include "samples/sample_record.h"

namespace {

constexpr int RecordsPerFile = 4096;

void BM_ReadRecord(benchmark::State& state) {
  const std::string bytes = RepeatedExampleRecords(RecordsPerFile);
  SampleRecord record;
  int left = 0;
  for (auto _ : state) {
    if (left == 0) {
      state.PauseTiming();
      SampleFileOpenBytes(bytes);
      left = RecordsPerFile;
      state.ResumeTiming();
    }
    // As the record loop: the rest of the line after "$" is an empty item.
    std::string firstField = ReadItem().value_or("");
    while (firstField.empty()) firstField = ReadItem().value_or("");
    if (ReadRecord(firstField, record) != RecordRead::Whole) std::abort();
    benchmark::DoNotOptimize(record.field[67].data());
    --left;
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(bytes.size() / RecordsPerFile));
  SampleFileClose();
}
BENCHMARK(BM_ReadRecord);

}  // namespace
