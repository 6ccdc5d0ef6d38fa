// The extension to 13 phi and the scaling to 100 %: the worked sample under
// each method and its announcement, a coarser finest class, and the checks
// that refuse a table no fit can extend.
#include "extrapolation/extension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "reports/extrapolation_report.h"
#include "extrapolation/initial_extrapolation.h"
#include "extrapolation/least_squares.h"
#include "tests/extrapolation/table_fixture.h"
#include "tests/support/fake_platform.h"

namespace {

double Total(const double values[]) {
  double sum = 0;
  for (int i = 1; i <= 20; ++i) sum += values[i];
  return sum;
}

// The worked sample after the raise with a detected share of 0.25:
// W(15..17) = 88, 10, 8 and NZ = 17.
struct MethodCase {
  ExtrapolationMethod method;
  const char* announcement;
  double W18, W19;   // to the ninth significant digit
  double S;
  double R[6];       // R(15..20), to half a unit of the sixth decimal
};

const MethodCase MethodCases[] = {
    {ExtrapolationMethod::Linear, "Linear Extrapolation will now be performed to 13 Phi.(14 Phi Fraction=0)",
     5.33333337, 2.66666673, 114.0000001, {77.192982, 8.771930, 7.017544, 4.678363, 2.339181, 0}},
    {ExtrapolationMethod::Exponential,
     "Exponential Extrapolation will now be performed to 13 Phi.(14 Phi Fraction=0)", 0.0185663554,
     0.0000430886941, 106.018609, {83.004296, 9.432306, 7.545845, 0.017512, 0.000041, 0}},
    {ExtrapolationMethod::Mean,
     "Mean of L./E. Extrapolation will now be performed to 13 Phi.(14 Phi Fraction=0)", 2.67594986,
     1.33335491, 110.009305, {79.993233, 9.090140, 7.272112, 2.432476, 1.212038, 0}},
};

TEST(ExtendToThirteenPhi, WorkedSampleByEachMethod) {
  for (const MethodCase& c : MethodCases) {
    SCOPED_TRACE(c.announcement);
    FakeReset();
    SizeTable table = WorkedSample();
    const int16_t finest = InitialExtrapolation(table, SmallestClass(17, 0.25)).finestNonZeroClass;
    ASSERT_EQ(finest, 17);
    ASSERT_EQ(table.WorkingFrequency[17], 8.0);

    EXPECT_EQ(ExtendToThirteenPhi(table, finest, c.method), ExtensionCheck::Extended);

    EXPECT_EQ(FakeScreen(), "");
    const double* W = table.WorkingFrequency;
    EXPECT_EQ(W[15], 88.0);
    EXPECT_EQ(W[16], 10.0);
    EXPECT_EQ(W[17], 8.0);
    EXPECT_NEAR(W[18], c.W18, c.W18 * 2e-9);
    EXPECT_NEAR(W[19], c.W19, c.W19 * 2e-9);
    EXPECT_EQ(W[20], 0.0);
    EXPECT_NEAR(Total(W), c.S, 5e-7);
    for (int i = 15; i <= 20; ++i) {
      EXPECT_NEAR(table.RevisedFrequency[i], c.R[i - 15], 5e-7) << "class " << i;
    }
    EXPECT_EQ(table.RevisedFrequency[20], 0.0);
    for (int i = 1; i <= 20; ++i) {
      EXPECT_EQ(table.RevisedFrequency[i], W[i] * 100 / Total(W)) << "class " << i;
    }
    EXPECT_EQ(table.FREQ[17], 2.0);
    EXPECT_EQ(table.FREQ[18], 0.0);

    ExtensionAnnouncement(c.method);
    EXPECT_EQ(FakeScreen(), std::string(c.announcement) + "\n\n");
    EXPECT_EQ(FakePrinter(), "");
  }
}

// 9 phi the finest class: the line falls from 1.00 to the anchor over five
// classes, replacing the empty 10 and 11 phi classes too. Every revised value
// is rewritten, whatever the previous sample left.
TEST(ExtendToThirteenPhi, LinearFromNinePhi) {
  SizeTable table = StandardTable({{10, 60.0}, {14, 39.0}, {15, 1.0}});
  for (double& revised : table.RevisedFrequency) revised = 999;
  const int16_t finest = InitialExtrapolation(table, SmallestClass(17, 0.25)).finestNonZeroClass;
  ASSERT_EQ(finest, 15);

  EXPECT_EQ(ExtendToThirteenPhi(table, finest, ExtrapolationMethod::Linear), ExtensionCheck::Extended);

  const double* W = table.WorkingFrequency;
  const double expected[] = {0.8, 0.6, 0.4, 0.2};
  for (int i = 16; i <= 19; ++i) {
    EXPECT_GT(W[i] - expected[i - 16], 0.00000001) << "class " << i;
    EXPECT_LT(W[i] - expected[i - 16], 0.0000001) << "class " << i;
  }
  EXPECT_EQ(W[20], 0.0);
  EXPECT_NEAR(Total(table.RevisedFrequency), 100, 1e-12);
  EXPECT_EQ(table.RevisedFrequency[20], 0.0);
  EXPECT_NEAR(table.RevisedFrequency[10], 60.0 * 100 / 102.0, 1e-6);
}

// The extended values are exactly those of the two fits through the finest
// class and the anchor at 14 phi, for any finest class and value.
TEST(ExtendToThirteenPhi, ExtendedValuesAreExactlyTheFits) {
  constexpr double Anchor = 1.0000000116860974E-07;
  for (const MethodCase& m : MethodCases) {
    for (const int16_t finest : {1, 6, 12, 15, 17, 19}) {
      for (const double value : {8.0, 0.01, 63.4, 1e-5, 99.99, 0.3}) {
        const std::string label = std::string(MethodRowOf(m.method).resultWord) + ", class " +
                                  std::to_string(finest) + " at " + std::to_string(value);
        SizeTable table = StandardTable({{finest, value}});
        for (int i = 1; i <= 20; ++i) table.WorkingFrequency[i] = table.FREQ[i];

        ASSERT_EQ(ExtendToThirteenPhi(table, finest, m.method), ExtensionCheck::Extended) << label;

        const double x[] = {0, static_cast<double>(finest), static_cast<double>(finest), 20};
        const double y[] = {0, value, value, Anchor};
        const double logY[] = {0, std::log(value), std::log(value), std::log(Anchor)};
        double A1 = 0, B1 = 0, A3 = 0, B3 = 0;
        LeastSquaresFit(3, x, y, A1, B1);
        LeastSquaresFit(3, x, logY, A3, B3);
        A3 = std::exp(A3);
        for (int i = finest + 1; i <= 19; ++i) {
          const double line = B1 * i + A1;
          const double exponential = A3 * std::exp(B3 * i);
          const double expected = m.method == ExtrapolationMethod::Linear        ? line
                                  : m.method == ExtrapolationMethod::Exponential ? exponential
                                                                                 : (line + exponential) / 2;
          EXPECT_EQ(table.WorkingFrequency[i], expected) << label << ", class " << i;
        }
      }
    }
  }
}

// A finest class that gives no fit (none above 0, or none coarser than
// 14 phi) cannot come from a checked table; the extension refuses it, with
// the message the program stops with, rather than let a NaN reach the
// report. The revised distribution stays as it was.
TEST(ExtendToThirteenPhi, FinestClassWithoutMaterialIsRefused) {
  struct {
    const char* name;
    SizeTable table;
    int16_t finest;
  } cases[] = {
      {"no material", StandardTable({{3, -1.0}}), 1},
      {"class 0", WorkedSample(), 0},
      {"14 phi", StandardTable({{20, 100.0}}), 20},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 1; i <= 20; ++i) c.table.WorkingFrequency[i] = c.table.FREQ[i];
    for (int i = 1; i <= 20; ++i) c.table.RevisedFrequency[i] = 7.0;

    const ExtensionCheck check = ExtendToThirteenPhi(c.table, c.finest, ExtrapolationMethod::Mean);

    EXPECT_EQ(check, ExtensionCheck::NoFinestClass);
    EXPECT_STREQ(ExtensionCheckMessage(check), "error at the finest non-zero class. Program halted.");
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(c.table.RevisedFrequency[i], 7.0) << "class " << i;
  }
}

TEST(ExtendToThirteenPhi, TotalThatIsNotPositiveIsRefused) {
  SizeTable table = StandardTable({{1, -50.0}, {17, 1.0}});
  for (int i = 1; i <= 20; ++i) table.WorkingFrequency[i] = table.FREQ[i];

  const ExtensionCheck check = ExtendToThirteenPhi(table, 17, ExtrapolationMethod::Linear);

  EXPECT_EQ(check, ExtensionCheck::SumNotFinite);
  EXPECT_STREQ(ExtensionCheckMessage(check), "error at the sum of the working frequencies. Program halted.");
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(table.RevisedFrequency[i], 0.0) << "class " << i;
  EXPECT_STREQ(ExtensionCheckMessage(ExtensionCheck::Extended), "");
}
}  // namespace
