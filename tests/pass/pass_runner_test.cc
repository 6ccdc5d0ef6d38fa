// The pass runner: what each record becomes (accepted, rejected, a stop), in
// which order the front end is told, what is counted, and that a record's
// outputs are written only once it has been shown.
#include "pass/pass_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extrapolation/smallest_measurable_class.h"
#include "platform/sample_file.h"
#include "samples/record_reader.h"
#include "tests/samples/sample_lines.h"
#include "tests/support/fake_platform.h"

namespace {
// What the hooks were told, in order.
std::vector<std::string> told;

// The hooks below only append to the shared list, so a case can compare the whole sequence at
// once. This one takes the lab number from the record's field 1, while the others read it from the
// run's own state.
void Accepted(Run& run, const PassContext&, const SampleRecord& record, const RecordAnalysis&) {
  told.push_back("accepted " + record.field[1] + " at line " + std::to_string(run.record.line));
}
void Rejected(Run& run, const PassContext&, const RecordAnalysis&) {
  told.push_back("rejected " + std::string(run.record.labNumber) + " at line " + std::to_string(run.record.line));
}
// A stop can come before a lab number is known; the name is then empty and two blanks stand before
// "at". The ending "(read whole)" appears only when the stop carries a record, as for one without
// a lab number.
void Stopped(Run& run, const PassContext&, const RecordStop& stop) {
  told.push_back("stopped " + std::string(run.record.labNumber) + " at line " + std::to_string(run.record.line) +
                 ": " + stop.message + (stop.record ? " (read whole)" : ""));
}
void Skipped(Run&, const PassContext&, long firstLine, long lastLine) {
  told.push_back("skipped lines " + std::to_string(firstLine) + "-" + std::to_string(lastLine));
}
// Told after an accepted and after a rejected record, but not after a stopped or skipped one.
void Done(Run&, const PassContext&, const RecordAnalysis&) { told.push_back("done"); }
// The initializer is positional, so the functions must stay in the order of the PassHooks members.
constexpr PassHooks Hooks = {Accepted, Rejected, Stopped, Skipped, Done};

struct PassCase {
  const char* what;
  std::string bytes;  // the sample file after the first record's first field
  // Set on the run as two switches, so the cases with false also leave the telling of a missing
  // lab number off.
  bool goesOn;        // the batch form's way past a bad record
  // What RunRecords returns: true also when records were rejected or skipped on the way, false
  // when a stop ended the pass.
  bool whole;
  std::vector<std::string> told;
  // A rejected record counts as read. A stopped one counts as read only once it is skipped: the
  // file ending inside record 2 gives read 1 without going on, read 2 and skipped 1 with it.
  long read, rejected, skipped;
};

PassContext QuietPass() {
  PassContext pass;
  pass.WriteResults = false;
  pass.PauseEachRecord = false;
  pass.smallest = DeriveSmallestMeasurableClass(0.8);
  return pass;
}
}  // namespace

TEST(PassRunner, EachRecordIsToldInTurn) {
  const std::string second = Replaced(ExampleLine, "AHE001", "AHE002");
  const std::string third = Replaced(ExampleLine, "AHE001", "AHE004");
  const std::string rejected = Replaced(Replaced(ExampleLine, "AHE001", "AHE003"), ",11,99.7,", ",11,97.7,");
  // With one field gone the later ones move up a place, so the "$" comes a field too early.
  const std::string misplaced = Replaced(second, ",GRAB,", ",");
  // RunRecords is handed "AHE001" as already read, so the bytes must begin right behind its comma;
  // later records stand in them whole.
  const std::string rest = ExampleLine.substr(7);  // after "AHE001,"
  const PassCase cases[] = {
      {"accepted, rejected, accepted", rest + "\r\n" + rejected + "\r\n" + second + "\r\n", false, true,
       {"accepted AHE001 at line 1", "done", "rejected AHE003 at line 2", "done", "accepted AHE002 at line 3",
        "done"},
       3, 1, 0},
      {"LF line ends", rest + "\n" + second + "\n", false, true,
       {"accepted AHE001 at line 1", "done", "accepted AHE002 at line 2", "done"}, 2, 0, 0},
      {"a misplaced end marker ends the pass", rest + "\r\n" + misplaced + "\r\n" + rejected, false, false,
       {"accepted AHE001 at line 1", "done",
        "stopped AHE002 at line 2: End of Record Character ($) NOT IN PROPER LOCATION"},
       1, 0, 0},
      {"or is skipped, and the pass goes on", rest + "\r\n" + misplaced + "\r\n" + third + "\r\n", true, true,
       {"accepted AHE001 at line 1", "done",
        "stopped AHE002 at line 2: End of Record Character ($) NOT IN PROPER LOCATION", "skipped lines 2-2",
        "accepted AHE004 at line 3", "done"},
       3, 0, 1},
      {"a record without a lab number is told and skipped", rest + "\r\n," + rest + "\r\n" + third + "\r\n", true,
       true,
       {"accepted AHE001 at line 1", "done", "stopped  at line 2: the record has no lab number (read whole)",
        "skipped lines 2-2", "accepted AHE004 at line 3", "done"},
       3, 0, 1},
      {"the file ends inside a record", rest + "\r\n" + second.substr(0, 100), false, false,
       {"accepted AHE001 at line 1", "done", "stopped AHE002 at line 2: Input past end of file"}, 1, 0, 0},
      {"skipped to the end of the file", rest + "\r\n" + second.substr(0, 100), true, true,
       {"accepted AHE001 at line 1", "done", "stopped AHE002 at line 2: Input past end of file",
        "skipped lines 2-2"},
       2, 0, 1},
      {"blanks where the next record was to begin", rest + "\r\n   ", false, false,
       {"accepted AHE001 at line 1", "done", "stopped  at line 2: Input past end of file"}, 1, 0, 0},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.what);
    FakeReset();
    told.clear();
    SampleFileOpenBytes(c.bytes);
    ::Run run;
    // The type above is written ::Run because inside a TEST body plain Run would name a member
    // function of testing::Test.
    run.tellsNoLabNumber = run.goesOnPastBadRecords = c.goesOn;
    const PassContext pass = QuietPass();
    StartPass(run, pass, "S.PG", "S.PG-");
    EXPECT_EQ(RunRecords(run, pass, "AHE001", RecordFoundAt({}), Hooks), c.whole);
    EXPECT_EQ(told, c.told);
    EXPECT_EQ(run.counts.read, c.read);
    EXPECT_EQ(run.counts.rejected, c.rejected);
    EXPECT_EQ(run.counts.skipped, c.skipped);
    EXPECT_EQ(run.counts.written, 0) << "the pass writes no results";
    // After a stop inside a record too, EndPass must leave the run outside any record.
    EndPass(run);
    EXPECT_FALSE(run.record.inRecord);
    SampleFileClose();
  }
}

// Both separators, backslash and slash, end the folder part; only a count of 1 takes the singular,
// so 0 gives "0 records".
TEST(PassRunner, TheDiagramsTitlesNameTheFileAlone) {
  EXPECT_EQ(DiagramTitle("C:\\DATA\\SAMPLES.PG", 32), "Sand, silt and clay of SAMPLES.PG (32 records)");
  EXPECT_EQ(DiagramTitle("cruise/7/S.PG", 1), "Sand, silt and clay of S.PG (1 record)");
  EXPECT_EQ(DiagramTitle("S.PG", 0), "Sand, silt and clay of S.PG (0 records)");
  EXPECT_EQ(GravelSandMudTitle("C:\\DATA\\SAMPLES.PG", 32), "Gravel, sand and mud of SAMPLES.PG (32 records)");
  EXPECT_EQ(GravelSandMudTitle("cruise/7/S.PG", 1), "Gravel, sand and mud of S.PG (1 record)");
}
