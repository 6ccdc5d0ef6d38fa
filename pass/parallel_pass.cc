// A pass over the cores there are: the stretches cut, handed to the helper
// threads, and written in the order of the input.
#include "pass/parallel_pass.h"

#include <atomic>
#include <climits>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "output/printer_sink.h"
#include "output/result_file_sink.h"
#include "pass/deferred_outputs.h"
#include "platform/captured_output.h"
#include "platform/ending_signals.h"
#include "platform/line_file.h"
#include "platform/sample_file.h"

namespace {
// A stretch of the pass: where it begins and the cut it ends before, and
// what its helper made of it.
struct Stretch {
  StretchStart from;
  long long bound = LLONG_MAX;
  void* frontEnd = nullptr;
  DeferredOutputs outputs;
  PassCounts counts;
  StretchEnd end = StretchEnd::AtEnd;
  StretchStart next;  // AtBound: where the pass goes on after it
  int readError = 0;
  bool done = false;  // under Helpers::mutex
};

// The helper threads and the stretches waiting for one.
struct Helpers {
  const Run* run = nullptr;
  const PassContext* pass = nullptr;
  const PassHooks* hooks = nullptr;
  SampleFileShare share;
  std::mutex mutex;
  std::condition_variable work;      // a stretch waits, or the helpers are to end
  std::condition_variable finished;  // a stretch is done
  std::deque<Stretch*> waiting;
  bool ending = false;
  std::atomic<bool> halt{false};
  std::vector<std::thread> threads;
};

// A helper's run: the run's settings, its own counts, its page's and
// diagram's calls kept, its outputs captured.
void RunStretchInHelper(Helpers& helpers, Stretch& stretch) {
  const Run& run = *helpers.run;
  Run helper;
  helper.statisticsPath = run.statisticsPath;
  helper.pictures = run.pictures;
  helper.picturesRefused = run.picturesRefused;
  if (RunHasPage(run)) helper.page.path = run.page.path;
  helper.tellsNoLabNumber = run.tellsNoLabNumber;
  helper.goesOnPastBadRecords = run.goesOnPastBadRecords;
  helper.passOpen = true;
  helper.record.inRecord = true;
  helper.record.sampleName = run.record.sampleName;
  helper.frontEnd = stretch.frontEnd;
  helper.deferred = &stretch.outputs;
  stretch.outputs.halt = &helpers.halt;
  SampleFileOpenShared(helpers.share);
  SampleFileReturnTo(stretch.from.after);
  CaptureThisThreadsOutput(&stretch.outputs.captured);
  stretch.end = RunStretch(helper, *helpers.pass, stretch.from, stretch.bound, *helpers.hooks, stretch.next);
  CaptureThisThreadsOutput(nullptr);
  stretch.readError = SampleFileReadError();
  stretch.counts = helper.counts;
  SampleFileClose();
}

void HelperThread(Helpers& helpers) {
  UseOwnResultFileSink();
  LineFileCaptureInMemory();
  CapturePrintStatements();
  for (;;) {
    Stretch* stretch = nullptr;
    {
      std::unique_lock<std::mutex> lock(helpers.mutex);
      helpers.work.wait(lock, [&] { return helpers.ending || !helpers.waiting.empty(); });
      if (helpers.ending) return;
      stretch = helpers.waiting.front();
      helpers.waiting.pop_front();
    }
    RunStretchInHelper(helpers, *stretch);
    {
      std::lock_guard<std::mutex> lock(helpers.mutex);
      stretch->done = true;
    }
    helpers.finished.notify_all();
  }
}

struct Starting {
  Helpers* helpers;
  int jobs;
};

void StartHelpers(void* context) {
  Starting& starting = *static_cast<Starting*>(context);
  for (int k = 0; k < starting.jobs; ++k)
    starting.helpers->threads.emplace_back(HelperThread, std::ref(*starting.helpers));
}

// Ends the helpers (a stretch in hand ends at its next record) and waits for
// them: at the end of the pass, and first of a stop's steps.
void EndHelpers(void* context) {
  Helpers& helpers = *static_cast<Helpers*>(context);
  helpers.halt = true;
  {
    std::lock_guard<std::mutex> lock(helpers.mutex);
    helpers.ending = true;
  }
  helpers.work.notify_all();
  for (std::thread& thread : helpers.threads) {
    if (thread.joinable()) thread.join();
  }
}

bool SamePlace(const SampleFilePlace& a, const SampleFilePlace& b) {
  return a.offset == b.offset && a.line == b.line && a.before == b.before;
}

// Whether a stretch begins where the pass stands: the same record start,
// first field and reading after it.
bool SameStart(const StretchStart& a, const StretchStart& b) {
  return a.start.next == b.start.next && a.start.labNumberEmpty == b.start.labNumberEmpty &&
         SamePlace(a.start.place, b.start.place) && a.firstField == b.firstField && SamePlace(a.after, b.after);
}

// The stretches in hand, in the order of the file, and the cutting of the next.
struct Cutting {
  std::deque<std::unique_ptr<Stretch>> inHand;
  StretchStart nextFrom;  // where the next stretch begins
  bool cutsLeft = true;   // a stretch is still to be made
  bool later = false;     // a stretch was made
};

// The next stretch made from `nextFrom` to the next cut (or the end of the
// file) and handed to the helpers.
void HandOutStretch(Run& run, Helpers& helpers, Cutting& cutting, const ParallelPass& parallel) {
  auto stretch = std::make_unique<Stretch>();
  stretch->from = cutting.nextFrom;
  RecordCut cut;
  if (FindRecordCut(cutting.nextFrom.start.place.offset + parallel.stretchBytes, cut)) {
    stretch->bound = cut.start.place.offset;
    cutting.nextFrom = std::move(cut);
  } else {
    cutting.cutsLeft = false;
  }
  stretch->frontEnd = parallel.helperFrontEnd(run, cutting.later);
  cutting.later = true;
  {
    std::lock_guard<std::mutex> lock(helpers.mutex);
    helpers.waiting.push_back(stretch.get());
  }
  helpers.work.notify_one();
  cutting.inHand.push_back(std::move(stretch));
}

void AddCounts(PassCounts& counts, const PassCounts& more) {
  counts.read += more.read;
  counts.written += more.written;
  counts.rejected += more.rejected;
  counts.skipped += more.skipped;
  counts.warnings += more.warnings;
}

// The stretch at the front, once done, taken into the pass: its outputs
// written when it begins where the pass stands, else its records taken
// here. How it ended, and in `stands` where the pass goes on.
StretchEnd TakeStretch(Run& run, const PassContext& pass, const PassHooks& hooks, Helpers& helpers, Stretch& stretch,
                       const ParallelPass& parallel, StretchStart& stands) {
  {
    std::unique_lock<std::mutex> lock(helpers.mutex);
    helpers.finished.wait(lock, [&] { return stretch.done; });
  }
  if (stretch.readError == 0 && stretch.end != StretchEnd::Halted && SameStart(stretch.from, stands)) {
    const long rowsBefore = run.counts.read - run.counts.rejected - run.counts.skipped;
    WriteDeferredOutputs(run, pass, stretch.outputs, rowsBefore, parallel.sayLine);
    AddCounts(run.counts, stretch.counts);
    stands = std::move(stretch.next);
    return stretch.end;
  }
  // The cutting's reading goes on from where it stood.
  const SampleFilePlace cutter = SampleFileHere();
  SampleFileReturnTo(stands.after);
  StretchStart next;
  const StretchEnd end = RunStretch(run, pass, std::move(stands), stretch.bound, hooks, next);
  SampleFileReturnTo(cutter);
  stands = std::move(next);
  return end;
}
}  // namespace

bool RunRecordsInParallel(Run& run, const PassContext& pass, std::string firstField, const RecordStart& first,
                          const PassHooks& hooks, const ParallelPass& parallel) {
  Cutting cutting;
  cutting.nextFrom = {first, firstField, SampleFileHere()};
  StretchStart stands = cutting.nextFrom;
  RecordCut cut;
  if (!FindRecordCut(first.place.offset + parallel.stretchBytes, cut)) {
    SampleFileReturnTo(stands.after);
    return RunRecords(run, pass, std::move(firstField), first, hooks);
  }
  SampleFileReturnTo(stands.after);
  Helpers helpers;
  helpers.run = &run;
  helpers.pass = &pass;
  helpers.hooks = &hooks;
  helpers.share = SampleFileShared();
  Starting starting = {&helpers, parallel.jobs};
  StartThreadsWithoutEndingSignals(StartHelpers, &starting);
  run.endHelpers = EndHelpers;
  run.helpers = &helpers;
  const std::size_t most = 2 * static_cast<std::size_t>(parallel.jobs);
  StretchEnd end = StretchEnd::AtBound;
  while (end == StretchEnd::AtBound) {
    while (cutting.cutsLeft && cutting.inHand.size() < most) HandOutStretch(run, helpers, cutting, parallel);
    if (cutting.inHand.empty()) break;  // never: the last stretch reaches the end of the file
    Stretch& stretch = *cutting.inHand.front();
    end = TakeStretch(run, pass, hooks, helpers, stretch, parallel, stands);
    parallel.dropFrontEnd(stretch.frontEnd);
    cutting.inHand.pop_front();
    if (parallel.stretchDone) parallel.stretchDone(run);
    StopIfASignalCame();
  }
  EndHelpers(&helpers);
  run.endHelpers = nullptr;
  run.helpers = nullptr;
  for (const std::unique_ptr<Stretch>& left : cutting.inHand) parallel.dropFrontEnd(left->frontEnd);
  return end == StretchEnd::AtEnd;
}
