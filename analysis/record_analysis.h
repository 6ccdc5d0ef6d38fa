// The analysis of one record: every value the reports, the plot and the
// result line show, computed without output, key waits or program-wide state.
#pragma once
#include <cstdint>

#include "analysis/pass_context.h"
#include "classification/class_percentages.h"
#include "classification/grain_size_statistics.h"
#include "classification/graphic_statistics.h"
#include "classification/usual_moments.h"
#include "extrapolation/extension.h"
#include "extrapolation/initial_extrapolation.h"
#include "extrapolation/working_curve.h"
#include "samples/sample_record.h"
#include "samples/size_table.h"

// How far the analysis went: a record whose size table fails a check is
// skipped; one whose extension fails stops the program (absurd data only).
enum class AnalysisEnd { Analysed, Rejected, ExtensionFailed };

struct RecordAnalysis {
  AnalysisEnd end = AnalysisEnd::Rejected;
  SizeTableCheck check = SizeTableCheck::Accepted;
  // PHI and FREQ as the record gives them; WorkingFrequency and
  // RevisedFrequency as the extrapolation leaves them.
  SizeTable table;
  SmallestClassRaise raise;
  ExtensionCheck extension = ExtensionCheck::Extended;
  // Set only for an analysed record:
  WorkingCurve curve;
  ClassPercentages percentages;
  int16_t classCode = 0;
  const char* verbalEquivalent = "";  // ClassName(classCode)
  ModeList modes;
  GrainSizeStatistics statistics;
  // Only when asked for (the statistics file and the page read them): the
  // graphic statistics of Folk and Ward and the usual moments.
  bool graphicComputed = false;
  GraphicStatistics graphic;
  UsualMoments usual;
};

// The frequency percent of class i (1 to 20) as the record gives it, before
// the extrapolation; the revised one is analysis.table.RevisedFrequency[i].
inline double OriginalFrequency(const RecordAnalysis& analysis, int i) { return analysis.table.FREQ[i]; }

// Builds and checks the size table, raises the smallest measurable class,
// extends to 13 phi, hands the revised distribution over, and computes the
// class percentages, the class, the modes and the statistics, and with
// `withGraphicStatistics` the graphic statistics of Folk and Ward and the
// usual moments too.
RecordAnalysis AnalyseRecord(const SampleRecord& record, const PassContext& pass,
                             bool withGraphicStatistics = false);
// The same into the room of the last record's analysis, which the record
// loop reuses so that a record costs no fresh table.
void AnalyseRecordInto(const SampleRecord& record, const PassContext& pass, RecordAnalysis& analysis,
                       bool withGraphicStatistics = false);

// The room a record is read and analysed in, reused from record to record.
struct RecordRoom {
  SampleRecord record;
  RecordAnalysis analysis;
};
