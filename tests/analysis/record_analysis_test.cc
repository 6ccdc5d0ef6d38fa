// The analysis of one record called on its own: no dialogue, no key wait, no
// program-wide setting, and nothing printed; its values are those the
// reports and the result line show.
#include "analysis/record_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/analysis/worked_record.h"
#include "tests/samples/sample_lines.h"
#include "tests/support/fake_platform.h"

namespace {
PassContext PassWith(ExtrapolationMethod method) { return WorkedPass(method); }

// A value as the reports show it, to two places.
double Hundredths(double value) { return std::round(value * 100) / 100; }
}  // namespace

// The worked sample's revised values, checked by hand: the 11 phi class is
// raised from 2 to 2 / 0.25 = 8 %, the line and the exponential are fitted
// through it and the 14 phi anchor, and the mean takes both.
TEST(RecordAnalysis, WorkedSampleWithEachMethod) {
  const struct {
    ExtrapolationMethod method;
    double twelvePhi, thirteenPhi;  // the revised classes filled by the extension
    double median, mean, standardDeviation, skewness, kurtosis;
    double modePhi;
  } cases[] = {
      {ExtrapolationMethod::Linear, 4.68, 2.34, 8.65, 8.96, 0.93, 1.23, 4.44, 8.5},
      {ExtrapolationMethod::Exponential, 0.02, 0.00, 8.60, 8.75, 0.50, 1.72, 6.59, 8.5},
      {ExtrapolationMethod::Mean, 2.43, 1.21, 8.63, 8.86, 0.76, 1.51, 7.50, 8.5},
  };
  for (const auto& c : cases) {
    const char* word = MethodRowOf(c.method).resultWord;
    FakeReset();
    const RecordAnalysis analysis = AnalyseRecord(RecordOf(WorkedLine), PassWith(c.method));
    EXPECT_EQ(FakeScreen(), "") << word;
    EXPECT_EQ(FakePrinter(), "") << word;
    EXPECT_EQ(FakeKeyWaits(), 0) << word;
    ASSERT_EQ(analysis.end, AnalysisEnd::Analysed) << word;
    EXPECT_TRUE(analysis.raise.changed) << word;
    EXPECT_EQ(analysis.raise.finestNonZeroClass, 17) << word;
    EXPECT_NEAR(analysis.raise.raised, 8, 1e-6) << word;
    EXPECT_EQ(Hundredths(analysis.table.RevisedFrequency[18]), c.twelvePhi) << word;
    EXPECT_EQ(Hundredths(analysis.table.RevisedFrequency[19]), c.thirteenPhi) << word;
    double sum = 0;
    for (int i = 1; i <= 20; ++i) sum += analysis.table.RevisedFrequency[i];
    EXPECT_NEAR(sum, 100, 1e-9) << word;
    EXPECT_EQ(analysis.classCode, 5) << word;
    EXPECT_STREQ(analysis.verbalEquivalent, "CLAY") << word;
    EXPECT_EQ(Hundredths(analysis.statistics.median), c.median) << word;
    EXPECT_EQ(Hundredths(analysis.statistics.mean), c.mean) << word;
    EXPECT_EQ(Hundredths(analysis.statistics.standardDeviation), c.standardDeviation) << word;
    EXPECT_EQ(Hundredths(analysis.statistics.skewness), c.skewness) << word;
    EXPECT_EQ(Hundredths(analysis.statistics.kurtosis), c.kurtosis) << word;
    ASSERT_EQ(analysis.modes.count, 1) << word;
    EXPECT_EQ(analysis.modes.modes[0].phi, c.modePhi) << word;
    EXPECT_EQ(analysis.modes.modes[0].frequency, analysis.table.RevisedFrequency[15]) << word;
  }
}

// The original distribution stays beside the revised one, and the curve the
// classification reads is the revised one.
TEST(RecordAnalysis, OriginalAndRevisedDistributionsBothKept) {
  const RecordAnalysis analysis = AnalyseRecord(RecordOf(WorkedLine), PassWith(ExtrapolationMethod::Mean));
  ASSERT_EQ(analysis.end, AnalysisEnd::Analysed);
  EXPECT_EQ(analysis.table.FREQ[15], 88);
  EXPECT_EQ(analysis.table.FREQ[16], 10);
  EXPECT_EQ(analysis.table.FREQ[17], 2);
  EXPECT_EQ(analysis.table.FREQ[18], 0);
  EXPECT_EQ(analysis.curve.count, 20);
  EXPECT_EQ(analysis.curve.step, 1);
  EXPECT_EQ(analysis.curve.start, -5.5);
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(analysis.curve.values[i], analysis.table.RevisedFrequency[i]) << i;
}

// What the operator chose to see (printing, pausing, writing) changes no value.
TEST(RecordAnalysis, ChoicesOfOutputChangeNoValue) {
  const SampleRecord record = RecordOf(ExampleLine);
  PassContext quiet = PassWith(ExtrapolationMethod::Mean);
  quiet.PauseEachRecord = false;
  quiet.PrintedOutput = false;
  quiet.WriteResults = false;
  PassContext loud = PassWith(ExtrapolationMethod::Mean);
  loud.PauseEachRecord = true;
  loud.PrintedOutput = true;
  const RecordAnalysis a = AnalyseRecord(record, quiet);
  const RecordAnalysis b = AnalyseRecord(record, loud);
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(a.table.RevisedFrequency[i], b.table.RevisedFrequency[i]) << i;
  EXPECT_EQ(a.statistics.kurtosis, b.statistics.kurtosis);
  EXPECT_EQ(a.classCode, b.classCode);
}

// The analysis stops at the first stage that fails and says which.
TEST(RecordAnalysis, StopsAtTheFailingStage) {
  SampleRecord sumFails = RecordOf(WorkedLine);
  sumFails.field[35] = "97";  // the 11 phi cumulative percent
  RecordAnalysis analysis = AnalyseRecord(sumFails, PassWith(ExtrapolationMethod::Mean));
  EXPECT_EQ(analysis.end, AnalysisEnd::Rejected);
  EXPECT_EQ(analysis.check, SizeTableCheck::SumNotHundred);

  SampleRecord intervalsFail = RecordOf(WorkedLine);
  intervalsFail.field[34] = "10.5";  // the 11 phi size
  analysis = AnalyseRecord(intervalsFail, PassWith(ExtrapolationMethod::Mean));
  EXPECT_EQ(analysis.end, AnalysisEnd::Rejected);
  EXPECT_EQ(analysis.check, SizeTableCheck::IntervalsNotEven);
}

// The room of one record's analysis reused for the next holds nothing of it.
TEST(RecordAnalysis, ReusedRoomHoldsOnlyTheNewRecord) {
  const PassContext pass = PassWith(ExtrapolationMethod::Linear);
  const RecordAnalysis fresh = AnalyseRecord(RecordOf(WorkedLine), pass);
  RecordAnalysis reused = AnalyseRecord(RecordOf(ExampleLine), pass);
  AnalyseRecordInto(RecordOf(WorkedLine), pass, reused);
  for (int i = 1; i <= 20; ++i) {
    EXPECT_EQ(reused.table.FREQ[i], fresh.table.FREQ[i]) << i;
    EXPECT_EQ(reused.table.WorkingFrequency[i], fresh.table.WorkingFrequency[i]) << i;
    EXPECT_EQ(reused.table.RevisedFrequency[i], fresh.table.RevisedFrequency[i]) << i;
  }
  EXPECT_EQ(reused.modes.count, fresh.modes.count);
  EXPECT_EQ(reused.statistics.median, fresh.statistics.median);
}
