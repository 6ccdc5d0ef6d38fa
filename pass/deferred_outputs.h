// A helper thread's share of a pass: what its records gave, held for the
// program's thread, which writes it out in the order of the input. The
// bytes of the result file, the statistics file, the printer, standard
// error and the pictures are captured (platform/captured_output.h); the
// calls that change the run's own state (the page, the pass's diagram) are
// kept as calls and made by the writer in their turn among the bytes.
#pragma once
#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/record_analysis.h"
#include "classification/class_percentages.h"
#include "pictures/distribution_picture.h"
#include "platform/captured_output.h"
#include "samples/sample_record.h"

// A call the writer makes for a helper's record, with what it needs.
enum class DeferredKind {
  PageRecordStart,  // text: the name, first: the line
  PageAccepted,     // record: its index in DeferredOutputs::records; flag: written
  PageRejected,     // text: the reason
  PageStopped,      // text: the reason; flag: read whole
  PageSkipped,      // text: the reason; first, last: the lines
  DiagramRecord,    // text: the lab number; first: its row among the stretch's accepted records
};
struct DeferredCall {
  DeferredKind kind = DeferredKind::PageRecordStart;
  std::string text;
  long first = 0;
  long last = 0;
  bool flag = false;
  std::size_t record = 0;
  ClassPercentages percentages;  // DiagramRecord
  int16_t classCode = 0;         // DiagramRecord
};
// An accepted record as the page takes it, with its picture when the run
// made one for the files.
struct DeferredRecord {
  SampleRecord record;
  RecordAnalysis analysis;
  std::optional<DistributionPicture> picture;
};
struct DeferredOutputs {
  CapturedOutput captured;
  std::vector<DeferredCall> calls;
  std::vector<DeferredRecord> records;
  // Set by the program's thread to have the helper end its stretch at the
  // next record.
  const std::atomic<bool>* halt = nullptr;
};

// Keeps a call, in its turn among the captured bytes.
void DeferCall(DeferredOutputs& outputs, DeferredCall call);

struct Run;
struct PassContext;
// Writes a helper's outputs in their order, as the run's own records write
// theirs: each result line, statistics line and printer statement sent as
// its sink would have sent it, each line of standard error through
// `sayLine` (the front end's, which clears its progress line first), each
// picture written, each call made, the diagram's rows after `rowsBefore`
// accepted records of the pass. A failed write stops the program as it
// would for a record of its own.
void WriteDeferredOutputs(Run& run, const PassContext& pass, const DeferredOutputs& outputs, long rowsBefore,
                          void (*sayLine)(Run& run, std::string_view line));
