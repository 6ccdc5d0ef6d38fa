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

#include "app/options_dialogue.h"
#include "app/record_loop.h"
#include "app/settings.h"
#include "bench/sample_records.h"
#include "output/channel.h"
#include "output/printer_sink.h"
#include "output/screen_sink.h"
#include "platform/printer.h"
#include "platform/result_file.h"
#include "platform/sample_file.h"
#include "samples/result_line.h"

namespace {

constexpr int RecordsPerFile = 4096;

// The options of a pass: printed output, the mean of both methods, 0.8 micron,
// results written, no pausing.
void SetPassOptions() {
  Settings.PrintedOutput = true;
  Settings.WriteResults = true;
  Settings.PauseEachRecord = false;
  Settings.ExType = 4;
  Settings.SmallestDiameter = 0.8;
  DeriveSmallestMeasurableClass();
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
  SetPassOptions();
  PrinterSetDestination("/dev/null");
  {
    ScreenToNull screen;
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
      if (!NextRecordStart()) std::abort();
      ProcessRecord();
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
