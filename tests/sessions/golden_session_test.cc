// Whole sessions over the worked records, one per extrapolation method, with
// printed output: the screen, the printer stream and the result file are
// compared with golden files whose numbers were checked by hand against the
// worked values (the example record's size table, the 88/10/2 extrapolation
// with a detected share of 0.25).
//
// GRAINSIZE_UPDATE_GOLDEN=1 rewrites the golden files instead of comparing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/sessions/program_session.h"

namespace {

// Printed output, the method, a diameter of 0.84720575 micron (11 phi class,
// detected share 0.2500000004) confirmed, the key wait; the sample file typed
// in upper case although it is stored in lower case; the first record; the
// default result file; no pausing; quit.
std::string WorkedScript(const std::string& method) {
  return "y\n" + method + "\n0.84720575\ny\n\n\n\nWORKED.PG\nAHE001\n\n\nn\nq\n";
}

void CompareWithGolden(const std::string& name, const std::string& actual) {
  const std::string path = std::string(GRAINSIZE_SOURCE_DIR) + "/tests/sessions/golden/" + name;
  if (std::getenv("GRAINSIZE_UPDATE_GOLDEN")) {
    WriteWholeFile(path, actual);
    return;
  }
  EXPECT_EQ(actual, ReadWholeFile(path)) << "golden file " << name;
}

struct MethodCase {
  const char* answer;
  const char* name;
  const char* resultFile;
};

TEST(GoldenSession, EachMethodOverTheWorkedRecords) {
  const MethodCase cases[] = {
      {"L", "linear", "L_WORKED.PG"},
      {"E", "exponential", "E_WORKED.PG"},
      {"M", "mean", "M_WORKED.PG"},
  };
  for (const MethodCase& c : cases) {
    ScratchDirectory scratch;
    WriteWholeFile(scratch / "worked.pg", SourceFile("tests/sessions/data/worked.pg"));
    const SessionOutcome outcome = RunGrainsize(scratch, WorkedScript(c.answer));
    ASSERT_EQ(DescribeEnd(outcome), "exit 0") << c.name << "\n" << outcome.errors;
    CompareWithGolden(std::string(c.name) + ".screen", ScreenText(outcome.screen) + "\n");
    CompareWithGolden(std::string(c.name) + ".printer", ReadWholeFile(scratch / "printer.prn"));
    CompareWithGolden(std::string(c.name) + ".result", ReadWholeFile(scratch / c.resultFile));
  }
}

}  // namespace
