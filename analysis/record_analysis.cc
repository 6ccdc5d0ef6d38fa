// The analysis of one record, stage after stage, stopping at the first stage
// that fails.
#include "analysis/record_analysis.h"

// Runs the stages in a fixed order on the caller's `analysis`: the size table is built, then
// extrapolated, and only then classified. A failed stage sets `end` and returns at once, so in a
// reused room the later fields still hold the previous record's values; read `end` first.
// AnalyseRecord does the same in a fresh object.
void AnalyseRecordInto(const SampleRecord& record, const PassContext& pass, RecordAnalysis& analysis,
                       bool withGraphicStatistics) {
  // Cleared ahead of the early returns, or a reused room would pass off the last record's graphic
  // values as this one's.
  analysis.graphicComputed = false;
  analysis.check = BuildSizeTable(record, analysis.table);
  if (analysis.check != SizeTableCheck::Accepted) {
    analysis.end = AnalysisEnd::Rejected;
    return;
  }
  analysis.raise = InitialExtrapolation(analysis.table, pass.smallest);
  // Takes finestNonZeroClass from the raise, so the two steps cannot change places.
  analysis.extension = ExtendToThirteenPhi(analysis.table, analysis.raise.finestNonZeroClass, pass.method);
  if (analysis.extension != ExtensionCheck::Extended) {
    analysis.end = AnalysisEnd::ExtensionFailed;
    return;
  }
  analysis.curve = HandOver(analysis.table);
  analysis.percentages = ComputeClassPercentages(analysis.table.RevisedFrequency);
  const ClassPercentages& revised = analysis.percentages;
  analysis.classCode = ClassifyTexture(revised);
  analysis.verbalEquivalent = ClassName(analysis.classCode);
  analysis.modes = FindModes(analysis.curve);
  analysis.statistics = ComputeGrainSizeStatistics(analysis.curve);
  if (withGraphicStatistics) {
    analysis.graphic = ComputeGraphicStatistics(analysis.curve);
    analysis.usual = ComputeUsualMoments(analysis.curve);
    analysis.graphicComputed = true;
  }
  analysis.end = AnalysisEnd::Analysed;
}

RecordAnalysis AnalyseRecord(const SampleRecord& record, const PassContext& pass, bool withGraphicStatistics) {
  RecordAnalysis analysis;
  AnalyseRecordInto(record, pass, analysis, withGraphicStatistics);
  return analysis;
}
