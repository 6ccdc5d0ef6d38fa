// The record loop of a pass and the end of the pass.
#include "app/record_loop.h"

#include <string_view>

#include "app/answers.h"
#include "app/pass_files.h"
#include "app/press_any_key.h"
#include "app/settings.h"
#include "classification/class_percentages.h"
#include "classification/classification_report.h"
#include "classification/grain_size_statistics.h"
#include "extrapolation/extension.h"
#include "extrapolation/extrapolation_report.h"
#include "extrapolation/initial_extrapolation.h"
#include "extrapolation/working_curve.h"
#include "output/channel.h"
#include "output/printer_sink.h"
#include "output/screen_sink.h"
#include "platform/result_file.h"
#include "platform/sample_file.h"
#include "samples/record_reader.h"
#include "samples/result_line.h"
#include "samples/sample_record.h"
#include "samples/size_table.h"

namespace {
constexpr OutputChannel Screen = OutputChannel::Screen;

// The current record and everything derived from it, replaced per record.
SampleRecord Record;
SizeTable Table;
WorkingCurve Curve;

void AskPause() {
  PrintBlankLine(Screen);
  Settings.PauseEachRecord = true;
  if (FirstLetter(AskText("Do you wish to pause and examine the data for each record? [Y]")) == 'N')
    Settings.PauseEachRecord = false;
}

// Steps 3 to 9 for a record whose size table passed its checks.
void ProcessAcceptedRecord() {
  const int16_t finestNonZeroClass = InitialExtrapolation(Table);
  ExtendToThirteenPhi(Table, finestNonZeroClass);
  ExtrapolationReport(Record, Table, Curve);
  const ClassPercentages percentages = ComputeClassPercentages(Table);
  const int16_t classCode = KOLVAN(percentages.gravel, percentages.sand, percentages.silt, percentages.clay);
  const std::string verbalEquivalent = ClassificationReport(Record, percentages, classCode, Curve);
  const GrainSizeStatistics statistics = GrainSizeStatisticsReport(Curve);
  if (Settings.WriteResults) WriteResultLine(Record, percentages, verbalEquivalent, statistics, Table);
}

void EndOfPass() {
  ScreenClear();
  SampleFileClose();
  if (ResultFileIsOpen()) ResultFileClose();
  EndPrintJob();
  PrintBlankLine(Screen);
  PrintText(Screen, "End of File");
}
}  // namespace

// The loop, per record: 1 read it; 2 build and check the size table (a
// rejected record goes straight to 10.2); 3-8 raise, extend, report,
// classify, plot and compute its statistics; 9 its result line; 10.1 the
// wait "For next Sample - "; 10.2 the next non-empty item starts the next
// record; at the end of the file the pass ends.
void RecordLoop() {
  AskPause();
  do {
    ProcessRecord();
  } while (NextRecordStart());
  EndOfPass();
}

void ProcessRecord() {
  ReadRecord(Files.NextFirstField, Record);
  if (BuildSizeTable(Record, Table)) {
    ProcessAcceptedRecord();
    if (Settings.PauseEachRecord) {
      PrintText(Screen, "For next Sample - ", false);
      PressAnyKey();
    }
  }
}

bool NextRecordStart() {
  // The line end after a record's "$" reads as an empty item. With more of
  // the file waiting behind it, it is passed over at once: ReadItem would
  // take just these two bytes and give "".
  const std::string_view waiting = SampleFileWaitingBytes();
  if (waiting.size() > 2 && waiting[0] == '\r' && waiting[1] == '\n') SampleFileTake(2);
  while (!SampleFileAtEnd()) {
    Files.NextFirstField = ReadItem();
    if (!Files.NextFirstField.empty()) return true;
  }
  return false;
}

bool AskContinue() {
  return FirstLetter(AskText("Enter 'C' to Continue or 'Q' to quit program. [Q] ")) == 'C';
}
