// The hand-over of the revised distribution to the classification stage.
#include "extrapolation/working_curve.h"

#include <gtest/gtest.h>

#include "tests/extrapolation/table_fixture.h"

namespace {

// The curve takes the revised classes 1 to 20 and nothing beyond; the
// table keeps its original frequencies for the reports that show both.
TEST(HandOver, CurveOfTheRevisedDistribution) {
  SizeTable table = WorkedSample();
  for (int i = 1; i <= 20; ++i) table.RevisedFrequency[i] = 0.5 * i;
  table.RevisedFrequency[21] = 99;
  const SizeTable before = table;

  const WorkingCurve curve = HandOver(table);

  EXPECT_EQ(curve.count, 20);
  EXPECT_EQ(curve.step, 1.0);
  EXPECT_EQ(curve.start, -5.5);
  for (int i = 1; i <= 20; ++i) {
    EXPECT_EQ(curve.values[i], before.RevisedFrequency[i]) << "class " << i;
    EXPECT_EQ(table.FREQ[i], before.FREQ[i]) << "class " << i;
    EXPECT_EQ(table.RevisedFrequency[i], before.RevisedFrequency[i]) << "class " << i;
  }
  EXPECT_EQ(curve.values[21], 0.0);
}

// The scale comes from the table's own phi sizes: the width of the 20th
// class and the middle of the first.
TEST(HandOver, ScaleFromThePhiSizes) {
  SizeTable table = WorkedSample();
  for (int i = 1; i <= 20; ++i) table.PHI[i] = 0.5 * i;
  const WorkingCurve curve = HandOver(table);
  EXPECT_EQ(curve.step, 0.5);
  EXPECT_EQ(curve.start, 0.25);
}
}  // namespace
