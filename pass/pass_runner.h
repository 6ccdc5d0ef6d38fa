// The pass runner: one pass over an open sample file, the same for both
// front ends. It reads each record, analyses it, writes its outputs (the
// result line, the statistics line, its picture, its row of the page), and
// tells the front end through its hooks what became of it.
#pragma once
#include <string>

#include "analysis/pass_context.h"
#include "analysis/record_analysis.h"
#include "pass/run.h"
#include "samples/sample_record.h"

// A record that stops its pass: read no further than `kind` allows.
enum class RecordStopKind {
  MisplacedEndMarker,  // its "$" is not its 68th field
  PastEnd,             // the file ends inside it, or in blanks where the next record was to begin
  ExtensionFailed,     // read whole, its extension to 13 phi failed
  ResultNotFinite,     // read whole and analysed, a result is not a number
};
struct RecordStop {
  RecordStopKind kind = RecordStopKind::PastEnd;
  const char* message = "";
  const SampleRecord* record = nullptr;      // read whole, else null
  const RecordAnalysis* analysis = nullptr;  // analysed, else null
};

// What a front end does with each record. A hook may stop the program; one
// that returns lets the pass go on (after `stopped`, the pass ends).
struct PassHooks {
  // An analysed record, before its outputs are written: the dialogue shows
  // its reports and waits; the batch prints its printer part and warns.
  void (*accepted)(Run& run, const PassContext& pass, const SampleRecord& record, const RecordAnalysis& analysis);
  // A record the size table's checks rejected.
  void (*rejected)(Run& run, const PassContext& pass, const RecordAnalysis& analysis);
  // A record that stops the pass (the dialogue stops the program; the batch
  // names it and ends the file's pass).
  void (*stopped)(Run& run, const PassContext& pass, const RecordStop& stop);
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
// beginning on the line `firstLine`, to the end of the file. True at the
// end of the file, false when a record stopped the pass.
bool RunRecords(Run& run, const PassContext& pass, std::string firstField, long firstLine, const PassHooks& hooks);
// The end of the pass: its diagrams written, and the page's section ended
// (EndPassFiles). The record in hand is no more.
void EndPass(Run& run);
