// The options dialogue of the real program as the operator sees it, driven
// through standard input; each script ends at the drive question, where the
// program stops for the end of its input.
#include <gtest/gtest.h>

#include <string>

#include "tests/sessions/program_session.h"

namespace {

// The script has to run dry right after the key, because `shown` is compared up to the very end of
// the screen.
struct OptionsCase {
  const char* what;
  std::string script;  // printed output, method, diameter answers, the key
  std::string shown;   // what the screen shows from the diameter question on
};

// Printed once the key is pressed. Its last line is the message of the stop itself, so the
// expected screens cover the stop as well.
const std::string Ending =
    "\n\n"
    "Enter Drive Letter for data file - [C:]\n"
    "Input ended at a question";

// Appends Ending itself, so it can only come last in an expected screen. `kphi` is the next whole
// phi above `phi`, and `undetected` is roughly the distance between them in percent: 10.33 up to
// 11 gives 66.73, while 10.75 up to 11 and 11.75 up to 12 both give 25.23.
std::string Derived(const char* phi, const char* kphi, const char* undetected) {
  return std::string("   The value you entered corresponds to ") + phi + " Phi\n   The " + kphi +
         " Phi Fraction will be increased in order to account\n   for the " + undetected +
         " percent perceived to be undetected in this fraction.\n" + Ending;
}

TEST(OptionsSession, DiameterAnswers) {
  const OptionsCase cases[] = {
      {"0.8 is inside the range", "n\n\n0.8\n\n",
       "        Smallest measured micron diameter? 0.8\n" + Derived("10.33", "11", "66.73")},
      {"0.5 is inside the range", "n\n\n0.5\n\n",
       "        Smallest measured micron diameter? 0.5\n" + Derived("11.01", "12", "98.93")},
      {"0.6", "n\n\n0.6\n\n", "        Smallest measured micron diameter? 0.6\n" + Derived("10.75", "11", "25.23")},
      {"0.3 confirmed", "n\n\n0.3\ny\n\n",
       "        Smallest measured micron diameter? 0.3\n"
       "   You have entered a value which corresponds to  11.70 Phi\n"
       "   Is this correct (Y/N)? y\n" +
           Derived("11.75", "12", "25.23")},
      {"0.3 refused, then 0.8", "n\n\n0.3\nn\n0.8\n\n",
       "        Smallest measured micron diameter? 0.3\n"
       "   You have entered a value which corresponds to  11.70 Phi\n"
       "   Is this correct (Y/N)? n\n"
       "\n"
       "        Smallest measured micron diameter? 0.8\n" +
           Derived("10.33", "11", "66.73")},
      {"abc is not a number, -1 is asked again at once", "n\n\nabc\n-1\n0.8\n\n",
       "        Smallest measured micron diameter? abc\n"
       "Redo from start\n"
       "        Smallest measured micron diameter? -1\n"
       "        Smallest measured micron diameter? 0.8\n" +
           Derived("10.33", "11", "66.73")},
  };
  for (const OptionsCase& c : cases) {
    ScratchDirectory scratch;
    const SessionOutcome outcome = RunGrainsize(scratch, c.script);
    EXPECT_EQ(DescribeEnd(outcome), "exit 1") << c.what;
    const std::string screen = ScreenText(outcome.screen);
    // The first occurrence is wanted: where the question is asked again, as after a refused 0.3,
    // the comparison must cover both askings and what stands between them. The assertion below has
    // to come before substr, which throws when given npos.
    const std::size_t from = screen.find("        Smallest measured micron diameter?");
    ASSERT_NE(from, std::string::npos) << c.what << "\n" << screen;
    EXPECT_EQ(screen.substr(from), c.shown) << c.what;
  }
}

// A lower-case word and a single capital letter both choose a method; an empty answer and an
// unknown one both fall back to the mean.
TEST(OptionsSession, MethodAnswers) {
  const struct {
    const char* answer;
    const char* word;
  } cases[] = {{"lin", "Linear "}, {"E", "Exponential "}, {"", "Mean of L./E. "}, {"x", "Mean of L./E. "}};
  for (const auto& c : cases) {
    ScratchDirectory scratch;
    WriteWholeFile(scratch / "S.PG", SourceFile("tests/sessions/data/worked.pg"));
    const SessionOutcome outcome =
        RunGrainsize(scratch, std::string("\n") + c.answer + "\n0.8\n\n\n\nS.PG\nAHE001\nn\nn\n");
    EXPECT_EQ(DescribeEnd(outcome), "exit 1") << c.answer;
    // The leading newline ties the method's word to the start of a line, so the same words further
    // along a line do not count.
    EXPECT_NE(ScreenText(outcome.screen)
                  .find(std::string("\n") + c.word + "Extrapolation will now be performed to 13 Phi."),
              std::string::npos)
        << c.answer;
  }
}

// Accepting the proposed name M_S.PG must write into the m_s.pg already there. On a file system
// that tells case apart, a second file would appear beside it, which the check for M_S.PG rules
// out.
TEST(OptionsSession, ResultFileReplacesAnExistingFileThatDiffersOnlyInCase) {
  ScratchDirectory scratch;
  WriteWholeFile(scratch / "S.PG", SourceFile("tests/sessions/data/worked.pg"));
  WriteWholeFile(scratch / "m_s.pg", "old contents\r\n");
  const SessionOutcome outcome = RunGrainsize(scratch, "n\n\n0.8\n\n\n\nS.PG\nAHE001\n\n\nn\nq\n");
  ASSERT_EQ(DescribeEnd(outcome), "exit 0") << outcome.errors;
  EXPECT_FALSE(std::filesystem::exists(scratch / "M_S.PG"));
  const std::string replaced = ReadWholeFile(scratch / "m_s.pg");
  EXPECT_EQ(replaced.substr(0, 11), "Lab Number,");
  // The heading and two result lines, with nothing left over from the old contents.
  EXPECT_EQ(CrLfLines(replaced).size(), 3u);
}

}  // namespace
