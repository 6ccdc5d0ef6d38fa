// A run: the passes a front end makes over sample files, and every output a
// run writes besides the result file and the printer stream (which the
// output layer's sinks hold): the statistics file, the pictures, the report
// page, the PDF print jobs. The run owns them and the pass runner is handed
// the run; a program stop holds one pointer to it and asks it to end them.
#pragma once
#include <string>
#include <string_view>

#include "drawing/printed_pages.h"
#include "pictures/pass_pictures.h"
#include "pictures/ternary_diagram.h"
#include "report/report_page.h"

// The record in hand, which the lines on standard error name.
struct RecordInHand {
  bool inRecord = false;   // from a pass's first record to its end
  std::string sampleName;  // the sample file, as the front end names it
  long line = 0;           // the line the record (or the item being read) begins on
  // Its first field as read, held by the pass runner while the record is in
  // hand; empty while the next record's first field is read.
  std::string_view labNumber;
  bool noLabNumber = false;  // the record's first field is empty (the batch form tells it)
};

// What one pass gave.
struct PassCounts {
  long read = 0;      // records read whole
  long written = 0;   // result lines written
  long rejected = 0;  // records the size table's checks rejected
  long skipped = 0;   // records passed over: not read whole, or not analysed to their end
  long warnings = 0;  // warning lines the front end said
};

struct Run;
struct DeferredOutputs;
std::string RecordStopLine(Run& run, std::string_view message);

struct Run {
  std::string statisticsPath;  // a path of this system; empty: no statistics file
  RunPictures pictures;        // an empty directory: no pictures
  ReportPage page;             // an empty path: no page
  PdfPrintJobs pdf;            // the print jobs when they are typeset as PDF
  // The batch form's reading: a record without a lab number is told, and,
  // unless the run is to stop at its first bad record, a record that cannot
  // be taken is skipped and the pass goes on at the next one that reads
  // whole. The dialogue's records are read as its text says.
  bool tellsNoLabNumber = false;
  bool goesOnPastBadRecords = false;
  // A file the roles' check refused is never written, also not at a stop.
  bool pageRefused = false;
  bool picturesRefused = false;
  // The pass in hand.
  bool passOpen = false;
  std::string diagramStem;     // its diagrams' file names begin with it: "" in the dialogue, "FILE-" in the batch
  RecordInHand record;
  PassCounts counts;
  TernaryDiagram diagram;      // its accepted records, when pictures or the page want them
  // The front end's own state, for its hooks and its stop line.
  void* frontEnd = nullptr;
  // A helper thread's run over a stretch of the pass: its outputs held for
  // the program's thread (pass/deferred_outputs.h); null for the run itself.
  DeferredOutputs* deferred = nullptr;
  // Set while helper threads work for the run: ends them and waits for them,
  // first of a stop's steps, so that none is left running as the program ends.
  void (*endHelpers)(void* helpers) = nullptr;
  void* helpers = nullptr;
  // The line a stop shows on standard error for its message, or "" for the
  // message alone where the screen does not show it: the dialogue's
  // RecordStopLine, the batch form's own.
  std::string (*stopLine)(Run& run, std::string_view message) = RecordStopLine;
};

// Hands the run to the program stop: from here on a stop names the record
// in hand and ends the run's page and pictures (EndRunFiles) before it ends
// the program. The run must live until the program ends.
void HandRunToTheStop(Run& run);
// How standard error and the page name a record whose first field is empty.
inline constexpr char NoLabNumberName[] = "(no lab number)";
// RecordStopLine: the dialogue's line for a stop inside a record,
// "FILE:LINE: LABNUMBER: message", or "" outside one.
// Whether a record's analysis must hold its graphic statistics, and whether
// its picture is wanted, for the outputs the run writes.
bool RunWantsGraphicStatistics(const Run& run);
bool RunWantsPictureModel(const Run& run);
// Whether the run writes a page (asked for, and not refused).
bool RunHasPage(const Run& run);
// The end of the pass in hand, if one is open: its section of the page
// ended, then its diagrams' pictures written (after the page, whose writing
// a failed picture at a stop would otherwise prevent). The record in hand
// is no more.
void EndPassFiles(Run& run);
// The run's end, as a stop ends it or as a front end does at its end: the
// pass in hand ended, `stopMessage` ("" for none) on the page, the page
// written. Each output not refused by the roles' check.
void EndRunFiles(Run& run, std::string_view stopMessage);
// The titles the pass's diagrams show, in the pictures and on the page: the
// sample file's own name without its directories. DiagramTitle is the
// ternary diagram's.
std::string DiagramTitle(const std::string& sampleName, long records);
std::string GravelSandMudTitle(const std::string& sampleName, long records);
