// The options dialogue as the operator sees it, and the values derived from
// the smallest measured diameter.
#include <gtest/gtest.h>

#include <string>

#include "app/options_dialogue.h"
#include "tests/support/fake_platform.h"

namespace {

// The pass the last run of the dialogue set up.
PassContext Pass;

// Runs the dialogue with the given answers and returns the screen.
std::string RunOptions(std::initializer_list<std::string> answers) {
  // Clears what an earlier run left, so that the screen and the count of key waits belong to this
  // run alone. The answers are printed output, method, diameter and, outside the normal range, the
  // confirmation.
  FakeReset();
  FakeAnswers(answers);
  Pass = OptionsDialogue();
  return FakeScreenTrimmed();
}

// Turns the method of the last run into its number in the method table, so the tests compare with
// 1 (linear), 3 (exponential) and 4 (mean).
double MethodCode() { return MethodRowOf(Pass.method).code; }

const char DialogueHead[] =
    "[clear]\n"
    "\n"
    "                      ZARN   Pelotra\n"
    "            Ombrel    Version 072798.01 Y2K\n"
    "\n"
    "OPTIONS:\n";

// Compared character for character with the screen, so a change of wording in the dialogue has to
// be made here too.
const char MethodText[] =
    "\n"
    "Please READ the following carefully:\n"
    "\n"
    "   You may elect to estimate clay content from the smallest measured size to\n"
    "   13 phi. This may be done by LINEAR or EXPONENTIAL extrapolation, or the\n"
    "   MEAN of both sets of results.\n"
    "   Linear extrapolation may tend to over-estimate the clay present, while\n"
    "   exponential may under-estimate.\n"
    "   It is up to the operator to determine the best method based\n"
    "   upon the original data.\n"
    "\n";

const char DiameterText[] =
    "\n"
    "   The program needs to know the smallest measured size based upon\n"
    "   the Coulter callibration. Normally this will be a value between\n"
    "   0.5 and 0.8 microns. You MUST enter a value.\n"
    "\n";

// The empty method answer takes the default shown in brackets, the mean, hence code 4 below.
// Comparing the whole screen also fixes the order of the questions and the blank lines between
// them.
TEST(OptionsDialogue, WholeScreenForTheLargestNormalDiameter) {
  const std::string screen = RunOptions({"n", "", "0.8"});
  EXPECT_EQ(screen, std::string(DialogueHead) +
                        "       Do you want printed output (Y/N)?          [N] n\n" + MethodText +
                        "   Do you wish to use LINEAR, EXPONENTIAL, or MEAN (L/E/M)?  [M]\n" + DiameterText +
                        "        Smallest measured micron diameter? 0.8\n"
                        "   The value you entered corresponds to 10.33 Phi\n"
                        "   The 11 Phi Fraction will be increased in order to account\n"
                        "   for the 66.73 percent perceived to be undetected in this fraction.\n"
                        "\n"
                        "\n");
  EXPECT_EQ(FakeKeyWaits(), 1);
  EXPECT_FALSE(Pass.PrintedOutput);
  EXPECT_EQ(MethodCode(), 4);
  // This is 0.045 more than the plain conversion: MicronsToPhi(0.8) is 10.287712.
  EXPECT_NEAR(Pass.smallest.SmallestSizePhi, 10.332712, 1e-6);
  // The class is the whole phi above the size, 10.33 giving 11, and K is 6 more than KPHI in the
  // cases tested here.
  EXPECT_EQ(Pass.smallest.KPHI, 11);
  EXPECT_EQ(Pass.smallest.K, 17);
  // The detected share is the part of the class already covered: 10.332712 - 10.
  EXPECT_NEAR(Pass.smallest.DetectedShare, 0.332712, 1e-6);
  // The share is cut, not rounded, to hundredths of a percent before it is taken from 100: 33.2712
  // becomes 33.27, leaving 66.73.
  EXPECT_DOUBLE_EQ(Pass.smallest.UndetectedPercent, 100 - 3327 / 100.0);
}

struct DiameterCase {
  const char* diameter;
  double smallestSizePhi;
  int kphi;
  int k;
  // Phi, class and undetected percent as printed, parted by "|"; the loop below splits them again.
  const char* shownLines;  // the three derived lines' numbers
};

// The rows at 0.5 and 0.6 show that the share is cut: 1.0784 percent becomes 1.07 and leaves
// 98.93, where rounding would leave 98.92.
TEST(OptionsDialogue, DerivedValuesOfAcceptedDiameters) {
  const DiameterCase cases[] = {
      {"0.8", 10.332712, 11, 17, "10.33|11|66.73"},
      {"0.5", 11.010784, 12, 18, "11.01|12|98.93"},
      {"0.6", 10.747750, 11, 17, "10.75|11|25.23"},
  };
  for (const DiameterCase& c : cases) {
    const std::string screen = RunOptions({"", "", c.diameter});
    // Both ends of the range, 0.5 and 0.8, count as normal and bring no question.
    EXPECT_EQ(screen.find("Is this correct"), std::string::npos) << c.diameter;
    EXPECT_NEAR(Pass.smallest.SmallestSizePhi, c.smallestSizePhi, 1e-6) << c.diameter;
    EXPECT_EQ(Pass.smallest.KPHI, c.kphi) << c.diameter;
    EXPECT_EQ(Pass.smallest.K, c.k) << c.diameter;
    std::string shown = c.shownLines;
    const std::string phi = shown.substr(0, shown.find('|'));
    shown = shown.substr(shown.find('|') + 1);
    const std::string kphi = shown.substr(0, shown.find('|'));
    const std::string undetected = shown.substr(shown.find('|') + 1);
    EXPECT_NE(screen.find("   The value you entered corresponds to " + phi + " Phi\n"), std::string::npos);
    EXPECT_NE(screen.find("   The " + kphi + " Phi Fraction will be increased"), std::string::npos);
    EXPECT_NE(screen.find("   for the " + undetected + " percent perceived"), std::string::npos);
  }
}

// The question shows the plain conversion, 11.70 for 0.3, while the line after it shows the size
// with 0.045 added, 11.75. The two numbers are meant to differ.
TEST(OptionsDialogue, DiameterOutsideTheNormalRangeIsConfirmed) {
  std::string screen = RunOptions({"", "", "0.3", "y"});
  EXPECT_NE(screen.find("        Smallest measured micron diameter? 0.3\n"
                        "   You have entered a value which corresponds to  11.70 Phi\n"
                        "   Is this correct (Y/N)? y\n"
                        "   The value you entered corresponds to 11.75 Phi\n"),
            std::string::npos)
      << screen;
  EXPECT_NEAR(Pass.smallest.SmallestSizePhi, 11.747750, 1e-6);
  EXPECT_EQ(Pass.smallest.KPHI, 12);

  // A "n" goes back to the diameter, and 1.0 is outside the range as well, so it needs a
  // confirmation of its own.
  screen = RunOptions({"", "", "0.3", "n", "1.0", "Y"});
  EXPECT_NE(screen.find("   Is this correct (Y/N)? n\n"
                        "\n"
                        "        Smallest measured micron diameter? 1.0\n"),
            std::string::npos)
      << screen;
  EXPECT_NEAR(Pass.smallest.SmallestSizePhi, 10.010784, 1e-6);
  // The plain conversion of 1.0 is 9.965784; the added 0.045 lifts it over 10 and so into class
  // 11.
  EXPECT_EQ(Pass.smallest.KPHI, 11);

  RunOptions({"", "", "0.25", "yes"});
  // The same step again: 11.965784 + 0.045 is 12.010784, so the class is 13 and not 12.
  EXPECT_EQ(Pass.smallest.KPHI, 13);
  EXPECT_EQ(Pass.smallest.K, 19);
}

TEST(OptionsDialogue, NonPositiveDiameterAsksAgainAtOnceAndTextIsRedone) {
  // An empty answer reads as 0, so it is asked again silently like -1 and 0. Only "abc", which is
  // no number, brings the message.
  const std::string screen = RunOptions({"", "", "-1", "0", "", "abc", "0.8"});
  EXPECT_NE(screen.find("        Smallest measured micron diameter? -1\n"
                        "        Smallest measured micron diameter? 0\n"
                        "        Smallest measured micron diameter?\n"
                        "        Smallest measured micron diameter? abc\n"
                        "Redo from start\n"
                        "        Smallest measured micron diameter? 0.8\n"),
            std::string::npos)
      << screen;
}

// An unknown letter is not asked again: it means no printed output for the first question and the
// mean for the second.
TEST(OptionsDialogue, MethodAndPrinterAnswersLookAtTheFirstLetter) {
  const struct {
    const char* printed;
    const char* method;
    bool printedOutput;
    double exType;
  } cases[] = {
      {"Y", "lin", true, 1}, {"yes", "E", true, 3}, {"", "Mean", false, 4},
      {"x", "x", false, 4},  {"n", "", false, 4},   {"no", "exp", false, 3},
  };
  for (const auto& c : cases) {
    RunOptions({c.printed, c.method, "0.8"});
    EXPECT_EQ(Pass.PrintedOutput, c.printedOutput) << c.printed;
    EXPECT_EQ(MethodCode(), c.exType) << c.method;
  }
}

TEST(OptionsDialogue, NewPassResetsPrintedOutput) {
  RunOptions({"Y", "L", "0.8"});
  // Without printed output on here, the check after the second run would prove nothing.
  ASSERT_TRUE(Pass.PrintedOutput);
  RunOptions({"", "", "0.8"});
  EXPECT_FALSE(Pass.PrintedOutput);
  EXPECT_EQ(MethodCode(), 4);
}

// Phi is the base 2 logarithm of 1000 / microns, so 1000 gives 0 and 0.5 gives log2(2000) =
// 10.965784. The 0.045 of the smallest size is not part of it.
TEST(OptionsDialogue, MicronsToPhiExamples) {
  EXPECT_NEAR(MicronsToPhi(1000), 0, 1e-15);
  EXPECT_NEAR(MicronsToPhi(0.5), 10.965784, 1e-6);
  EXPECT_NEAR(MicronsToPhi(0.8), 10.287712, 1e-6);
}

}  // namespace
