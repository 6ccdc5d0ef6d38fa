// The pass runner: one pass over an open sample file, the same for both
// front ends. It reads each record, analyses it, writes its outputs (the
// result line, the statistics line, its picture, its row of the page), and
// tells the front end through its hooks what became of it.
#pragma once
#include <string>

#include "analysis/pass_context.h"
#include "analysis/record_analysis.h"
#include "pass/run.h"
#include "platform/sample_file.h"
#include "samples/record_cuts.h"
#include "samples/record_reader.h"
#include "samples/sample_record.h"

// A record the pass cannot take: read no further than `kind` allows.
enum class RecordStopKind {
  MisplacedEndMarker,  // its "$" is not its 68th field
  PastEnd,             // the file ends inside it, or in blanks where the next record was to begin
  NoLabNumber,         // read whole, its first field empty (the batch form tells it)
  ExtensionFailed,     // read whole, its extension to 13 phi failed
  ResultNotFinite,     // read whole and analysed, a result is not a number
};
// The message of a record whose first field is empty.
inline constexpr char NoLabNumberText[] = "the record has no lab number";
struct RecordStop {
  RecordStopKind kind = RecordStopKind::PastEnd;
  const char* message = "";
  const SampleRecord* record = nullptr;      // read whole, else null
  const RecordAnalysis* analysis = nullptr;  // analysed, else null
};

// What a front end does with each record. A hook may stop the program; one
// that returns lets the pass go on. After `stopped` the pass ends, unless
// the run goes on past bad records (Run::goesOnPastBadRecords): the record
// is then skipped, with the lines passed over told to `skipped`.
struct PassHooks {
  // An analysed record, before its outputs are written: the dialogue shows
  // its reports and waits; the batch prints its printer part and warns.
  void (*accepted)(Run& run, const PassContext& pass, const SampleRecord& record, const RecordAnalysis& analysis);
  // A record the size table's checks rejected.
  void (*rejected)(Run& run, const PassContext& pass, const RecordAnalysis& analysis);
  // A record the pass cannot take (the dialogue stops the program; the
  // batch names it).
  void (*stopped)(Run& run, const PassContext& pass, const RecordStop& stop);
  // The lines from `firstLine` to `lastLine` passed over with a skipped
  // record, before the pass goes on; may be null where nothing is skipped.
  void (*skipped)(Run& run, const PassContext& pass, long firstLine, long lastLine);
  // After each record that did not stop the pass, its outputs written
  // (the dialogue's wait for the next sample, the batch's progress); may be null.
  void (*recordDone)(Run& run, const PassContext& pass, const RecordAnalysis& analysis);
};

// The start of a pass over the open sample file `sampleName` (as the front
// end names it): its counts and diagrams are new, its diagrams will be
// `diagramStem` followed by "ternary" and by "gravel-sand-mud" in the
// pictures' directory, and the page opens its section (`pass` gives the
// method and diameter it shows).
void StartPass(Run& run, const PassContext& pass, const std::string& sampleName, const std::string& diagramStem);
// Processes every record from the one whose first field is `firstField`,
// beginning at `first` (its place: its line, and where to go back to; and
// whether its lab number is empty), to the end of the file. True at the end
// of the file, false when a record stopped the pass.
bool RunRecords(Run& run, const PassContext& pass, std::string firstField, const RecordStart& first,
                const PassHooks& hooks);
// Where a stretch of a pass begins: a record's start with its first field
// read, and the reading's place right after that field.
using StretchStart = RecordCut;
enum class StretchEnd {
  AtEnd,    // the end of the file
  Stopped,  // a record stopped the pass
  AtBound,  // a record begins at the bound or after it
  Halted,   // a helper's run was asked to end (DeferredOutputs::halt)
};
// RunRecords over the records from `from` on, the reading standing right
// after its first field, up to the first record that begins at byte `bound`
// of the file or after it: that record is not taken but left in `next`, its
// first field read, for the stretch that begins there. A record begun before
// the bound is taken whole, however far it reaches, and so is the search for
// the next whole record after a bad one. A helper's run (Run::deferred)
// looks at no signal and keeps its page's and diagram's calls.
StretchEnd RunStretch(Run& run, const PassContext& pass, StretchStart from, long long bound, const PassHooks& hooks,
                      StretchStart& next);
// The start of a record found at `place` (by the search of a lab number).
RecordStart RecordFoundAt(const SampleFilePlace& place);
// The end of the pass: its diagrams written, and the page's section ended
// (EndPassFiles). The record in hand is no more.
void EndPass(Run& run);
