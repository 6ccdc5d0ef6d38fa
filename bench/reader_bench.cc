// Micro-benchmarks of the sample-file reader: the next record's first item and
// the rest of the record, and the run going on after a bad record on every
// line, over sample-file bytes held in memory.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/sample_records.h"
#include "platform/sample_file.h"
#include "samples/record_reader.h"
#include "samples/record_resumption.h"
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

// Every record one field short, so that each is bad and the run goes on
// from the next line: the cost of a bad record beside a good one's above.
void BM_ResumeAfterEveryRecord(benchmark::State& state) {
  const std::string good = RepeatedExampleRecords(RecordsPerFile);
  std::string bytes;
  for (std::size_t at = 0, comma; at < good.size(); at = good.find('\n', at) + 1) {
    comma = good.find(',', good.find(',', at) + 1);  // drops field 2 of each line
    bytes += good.substr(at, good.find(',', at) - at) + good.substr(comma, good.find('\n', at) + 1 - comma);
  }
  SampleRecord record;
  std::string firstField;
  int left = 0;
  for (auto _ : state) {
    if (left == 0) {
      state.PauseTiming();
      SampleFileOpenBytes(bytes);
      left = RecordsPerFile;
      state.ResumeTiming();
    }
    const RecordStart start = ReadRecordStart(firstField);
    const RecordRead read = ReadRecord(firstField, record);
    if (start.next != NextRecord::Found || read != RecordRead::MisplacedEndMarker) std::abort();
    benchmark::DoNotOptimize(ResumeAfterBadRecord(start.place, read));
    --left;
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(bytes.size() / RecordsPerFile));
  SampleFileClose();
}
BENCHMARK(BM_ResumeAfterEveryRecord);

}  // namespace
