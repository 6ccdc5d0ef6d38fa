// Micro-benchmarks of whole records through the pass runner, as the dialogue
// runs them: the real screen and printer, both sent to /dev/null, and the
// result file in a scratch directory; with the statistics file as well.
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
#include "pass/run.h"
#include "platform/line_file.h"
#include "platform/printer.h"
#include "platform/result_file.h"
#include "platform/sample_file.h"
#include "results/result_line.h"
#include "results/statistics_file.h"
#include "samples/lab_number_search.h"

namespace {

constexpr int RecordsPerFile = 4096;

// The options of a pass: printed output, the mean of both methods, 0.8 micron,
// results written, no pausing.
PassContext BenchPass() {
  PassContext pass;
  pass.PrintedOutput = true;
  pass.WriteResults = true;
  pass.PauseEachRecord = false;
  pass.method = ExtrapolationMethod::Mean;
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

// A pass over a sample file of RecordsPerFile records each iteration; with
// `statistics` the statistics file is written too, line by line as the
// dialogue writes it.
void WholeRecords(benchmark::State& state, bool statistics) {
  char scratch[] = "/tmp/grainsize_bench_XXXXXX";
  if (!mkdtemp(scratch)) std::abort();
  const std::string resultPath = std::string(scratch) + "/RESULT.PG";
  const std::string statisticsPath = std::string(scratch) + "/STATS.CSV";
  const std::string bytes = RepeatedExampleRecords(RecordsPerFile);
  HandHeldOutputToTheStop();
  const PassContext pass = BenchPass();
  PrinterSetDestination("/dev/null");
  {
    ScreenToNull screen;
    for (auto _ : state) {
      state.PauseTiming();
      Run run;
      if (statistics) {
        run.statisticsPath = statisticsPath;
        StatisticsFileForPass(statisticsPath);
      }
      SampleFileOpenBytes(bytes);
      ResultFileCreate(resultPath);  // starts the file again: it stays small
      ResetChannelColumn(OutputChannel::ResultFile);
      WriteResultHeader();
      const SearchResult first = SearchLabNumber("", true);
      state.ResumeTiming();
      if (!RunRecords(run, pass, first.firstField, RecordFoundAt(first.place), DialogueHooks)) std::abort();
      state.PauseTiming();
      if (LineFileIsOpen()) LineFileClose();
      state.ResumeTiming();
    }
  }
  ResultFileClose();
  EndPrintJob();
  SampleFileClose();
  std::remove(resultPath.c_str());
  std::remove(statisticsPath.c_str());
  rmdir(scratch);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * RecordsPerFile);
}

void BM_WholeRecord(benchmark::State& state) { WholeRecords(state, false); }
BENCHMARK(BM_WholeRecord)->Unit(benchmark::kMillisecond);

void BM_WholeRecordWithStatistics(benchmark::State& state) { WholeRecords(state, true); }
BENCHMARK(BM_WholeRecordWithStatistics)->Unit(benchmark::kMillisecond);

}  // namespace
