// The record loop of a pass and the end of the pass.
#include "app/record_loop.h"

#include "analysis/record_analysis.h"
#include "app/answers.h"
#include "app/press_any_key.h"
#include "batch/record_line.h"
#include "reports/classification_report.h"
#include "reports/statistics_report.h"
#include "reports/extrapolation_report.h"
#include "reports/initial_extrapolation_report.h"
#include "output/channel.h"
#include "output/printer_sink.h"
#include "output/screen_sink.h"
#include "pictures/pass_pictures.h"
#include "platform/program_stop.h"
#include "platform/result_file.h"
#include "platform/sample_file.h"
#include "report/report_page.h"
#include "results/result_line.h"
#include "results/statistics_file.h"
#include "samples/record_reader.h"
#include "reports/record_reader_report.h"
#include "reports/size_table_report.h"

namespace {
constexpr OutputChannel Screen = OutputChannel::Screen;

// The record in hand, for the line on standard error that names it when
// the program stops: the sample file's name, the line the record begins on,
// and its lab number once it has been read.
struct RecordPlace {
  bool inRecord = false;
  std::string sampleName;
  long line = 0;
  std::string labNumber;  // empty while the next record's first field is read
};
RecordPlace place;

std::string StopPlaceLine(std::string_view message) {
  if (!place.inRecord) return "";
  return RecordLine(place.sampleName, place.line, place.labNumber, message);
}

// The record's fields, or the end of the program for a record that cannot
// be read whole.
void ReadWholeRecord(const std::string& firstField, SampleRecord& record) {
  switch (ReadRecord(firstField, record)) {
    case RecordRead::Whole:
      return;
    case RecordRead::MisplacedEndMarker:
      MisplacedEndMarkerReport();
      StopProgramAfterReport(MisplacedEndMarkerText);
    case RecordRead::PastEnd:
      StopProgram(PastEndText);
  }
}

// The reports of an accepted record, in the order the operator sees them,
// then its result line and its statistics line.
void ShowAcceptedRecord(const PassContext& pass, const SampleRecord& record, const RecordAnalysis& analysis) {
  const KeyWait wait = pass.PauseEachRecord ? PressAnyKey : nullptr;
  const bool printed = pass.PrintedOutput;
  InitialExtrapolationReport(analysis.table, analysis.raise, pass.smallest);
  ExtensionAnnouncement(pass.ExType);
  if (analysis.end == AnalysisEnd::ExtensionFailed) StopProgram(ExtensionCheckMessage(analysis.extension));
  ExtrapolationReport(record, analysis.table, pass.ExType, printed, wait);
  ClassPercentagesAnnouncement();
  ClassificationReport(record, analysis.percentages, analysis.verbalEquivalent, printed);
  WaitIfAsked(wait);
  PlotWorkingCurve(analysis.curve, wait);
  StatisticsReport(analysis.modes, analysis.statistics, printed);
  if (pass.WriteResults && !WriteResultLine(record, analysis, pass.ExType)) StopProgram(ResultNotFiniteText);
  if (!pass.files.StatisticsFileName.empty()) WriteStatisticsLine(record, analysis, pass.ExType);
  if (PicturesWanted) RecordPictures(record, analysis, pass);
  if (ReportWanted) ReportAcceptedRecord(record, analysis, pass, pass.WriteResults);
}

void EndOfPass(const PassContext& pass) {
  // What fails from here on (the end of the print job) is no record's.
  place.inRecord = false;
  if (PicturesWanted) PassPicturesEnd("ternary", pass.files.DataFileName);
  // The page holds every pass so far, so that it is whole after each one.
  if (ReportWanted) {
    ReportSectionEnd();
    ReportWritePage();
  }
  ScreenClear();
  SampleFileClose();
  if (ResultFileIsOpen()) ResultFileClose();
  EndPrintJob();
  PrintBlankLine(Screen);
  PrintText(Screen, "End of File");
}
}  // namespace

bool AskPause() {
  PrintBlankLine(Screen);
  return FirstLetter(AskText("Do you wish to pause and examine the data for each record? [Y]")) != 'N';
}

void RecordLoop(const PassContext& pass, std::string firstField, long firstLine) {
  const PassFiles& files = pass.files;
  place = RecordPlace{true, files.DataDrive + files.DataPath + files.DataFileName, firstLine, ""};
  SetStopPlace(StopPlaceLine);
  if (ReportWanted) ReportSectionStart(place.sampleName, pass);
  RecordRoom room;
  do {
    ProcessRecord(pass, firstField, room);
  } while (NextRecordStart(firstField));
  EndOfPass(pass);
}

// A record, step by step: read it; analyse it; show that its size table
// was built, and for a rejected table why, then wait and go on to the next
// record; show the raise, the extension, the extrapolation report, the
// classification, the plot and the statistics; write its result line and
// its statistics line; wait "For next Sample - " when pausing.
void ProcessRecord(const PassContext& pass, const std::string& firstField, RecordRoom& room) {
  const SampleRecord& record = room.record;
  const RecordAnalysis& analysis = room.analysis;
  place.labNumber = firstField;
  if (ReportWanted) ReportRecordStart(firstField, place.line);
  ReadWholeRecord(firstField, room.record);
  AnalyseRecordInto(record, pass, room.analysis);
  SizeTableReport(analysis.check, pass.PrintedOutput);
  if (analysis.end == AnalysisEnd::Rejected) {
    if (ReportWanted) ReportRejectedRecord(SizeTableCheckMessage(analysis.check));
    PressAnyKey();
    return;
  }
  ShowAcceptedRecord(pass, record, analysis);
  if (pass.PauseEachRecord) {
    PrintText(Screen, "For next Sample - ", false);
    PressAnyKey();
  }
}

bool NextRecordStart(std::string& firstField) {
  place.labNumber.clear();
  const NextRecord next = ReadNextFirstField(firstField, &place.line);
  if (next == NextRecord::PastEnd) StopProgram(PastEndText);
  return next == NextRecord::Found;
}

bool AskContinue() {
  return FirstLetter(AskText("Enter 'C' to Continue or 'Q' to quit program. [Q] ")) == 'C';
}
