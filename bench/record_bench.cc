// Micro-benchmark of one whole record through the stages of the record loop,
// with all three outputs on: the real screen and printer, both sent to
// /dev/null, and the result file in a scratch directory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/record_loop.h"
#include "bench/sample_records.h"
#include "output/channel.h"
#include "output/held_output.h"
#include "output/printer_sink.h"
#include "output/screen_sink.h"
#include "platform/printer.h"
#include "platform/result_file.h"
#include "platform/sample_file.h"
#include "results/result_line.h"

namespace {

constexpr int RecordsPerFile = 4096;

// The options of a pass: printed output, the mean of both methods, 0.8 micron,
// results written, no pausing.
PassContext BenchPass() {
  PassContext pass;
  pass.PrintedOutput = true;
  pass.WriteResults = true;
  pass.PauseEachRecord = false;
  pass.ExType = ExtrapolationMethod::Mean;
  pass.smallest = DeriveSmallestMeasurableClass(0.8);
  return pass;
}

// Standard output goes to /dev/null while the benchmark runs; the report of
// the benchmark library needs it back afterwards.
struct ScreenToNull {
  int saved;
  ScreenToNull() {
    std::cout.flush();
    std::fflush(stdout);
    saved = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    close(null);
  }
  ~ScreenToNull() {
    ScreenFlush();
    dup2(saved, STDOUT_FILENO);
    close(saved);
  }
};

void BM_WholeRecord(benchmark::State& state) {
  char scratch[] = "/tmp/grainsize_bench_XXXXXX";
  if (!mkdtemp(scratch)) std::abort();
  const std::string resultPath = std::string(scratch) + "/RESULT.PG";
  const std::string bytes = RepeatedExampleRecords(RecordsPerFile);
  HandHeldOutputToTheStop();
  const PassContext pass = BenchPass();
  PrinterSetDestination("/dev/null");
  {
    ScreenToNull screen;
    RecordRoom room;
    std::string firstField;
    int left = 0;
    for (auto _ : state) {
      if (left == 0) {
        state.PauseTiming();
        SampleFileOpenBytes(bytes);
        ResultFileCreate(resultPath);  // starts the file again: it stays small
        ResetChannelColumn(OutputChannel::ResultFile);
        WriteResultHeader();
        left = RecordsPerFile;
        state.ResumeTiming();
      }
      // The record loop's own steps: the next first field, then the record.
      if (!NextRecordStart(firstField)) std::abort();
      ProcessRecord(pass, firstField, room);
      --left;
    }
  }
  ResultFileClose();
  EndPrintJob();
  SampleFileClose();
  std::remove(resultPath.c_str());
  rmdir(scratch);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_WholeRecord);

}  // namespace
