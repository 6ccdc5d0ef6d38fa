// The record loop: one record's steps as the operator meets them (the waits,
// the stops), and the step to the next record: what follows a record's "$"
// up to the first field of the next record or the end of the file.
#include "app/record_loop.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>

#include "platform/program_stop.h"
#include "platform/sample_file.h"
#include "samples/record_reader.h"
#include "tests/samples/sample_lines.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temporary_file.h"

namespace {
class RecordLoopTest : public ::testing::Test {
 protected:
  void SetUp() override { FakeReset(); }
  void TearDown() override { SampleFileClose(); }
};

// Reads the record at the current position as ProcessRecord does.
void ReadWholeRecord() {
  SampleRecord record;
  ASSERT_EQ(ReadRecord(ReadItem().value_or(""), record), RecordRead::Whole);
}

}  // namespace

// The line end after the "$" is an empty item like any other; so are blank
// lines. The item after them is the next record's first field, and reading
// goes on right after it.
TEST_F(RecordLoopTest, NextRecordStartsAfterTheEmptyItems) {
  const struct {
    const char* label;
    std::string after;  // the bytes after the record's "$"
    bool found;
    std::string firstField;
    std::string rest;  // what the next item reads
  } cases[] = {
      {"next line", "\r\nAHE002,F10", true, "AHE002", "F10"},
      {"glued to the end marker", "AHE002,F10", true, "AHE002", "F10"},
      {"after blank lines", "\r\n\r\n\r\nAHE002,F10", true, "AHE002", "F10"},
      {"after a line feed alone", "\r\n\nAHE002,F10", true, "AHE002", "F10"},
      {"after blanks", "\r\n  AHE002,F10", true, "AHE002", "F10"},
      {"quoted", "\r\n\"AHE 2\",F10", true, "AHE 2", "F10"},
      {"alone on its line", "\r\nAHE002\r\nF10", true, "AHE002", "F10"},
      {"one byte long", "\r\nA,F10", true, "A", "F10"},
      {"after an empty item", "\r\n,AHE002,F10", true, "AHE002", "F10"},
      {"line end, then the file's end", "\r\n", false, "", ""},
      {"blank lines, then the file's end", "\r\n\r\n", false, "", ""},
      {"line end, then a Ctrl-Z", "\r\n\x1a" "AHE002,", false, "", ""},
      {"a Ctrl-Z right after it", "\x1a" "AHE002,", false, "", ""},
  };
  for (const auto& c : cases) {
    SampleFileOpenBytes(ExampleLine + c.after);
    ReadWholeRecord();
    std::string firstField = "AHE001";
    EXPECT_EQ(ReadNextFirstField(firstField) == NextRecord::Found, c.found) << c.label;
    if (c.found) {
      EXPECT_EQ(firstField, c.firstField) << c.label;
      EXPECT_EQ(ReadItem().value_or("no item"), c.rest) << c.label;
    }
    SampleFileClose();
  }
}

// The file is read in blocks of 64 KiB; the edge of the first block falls on
// every byte of the line end and of the next record's first field.
TEST_F(RecordLoopTest, NextRecordStartsAcrossTheEdgeOfAReadBlock) {
  constexpr std::size_t Block = 64 * 1024;
  const std::string tail = "\r\nAHE002,F10";
  for (const std::string& between : {std::string(), std::string("\r\n"), std::string("\n")}) {
    for (std::size_t edge = 0; edge <= tail.size() + between.size(); ++edge) {
      const std::size_t lead = Block - ExampleLine.size() - edge;
      const TemporaryFile file(std::string(lead, ' ') + ExampleLine + between + tail);
      SampleFileOpen(file.path);
      const std::string label = "block edge at byte " + std::to_string(edge) + " of " +
                                std::to_string(between.size()) + " + the tail";
      ReadWholeRecord();
      std::string firstField;
      EXPECT_TRUE(ReadNextFirstField(firstField) == NextRecord::Found) << label;
      EXPECT_EQ(firstField, "AHE002") << label;
      EXPECT_EQ(ReadItem().value_or("no item"), "F10") << label;
      SampleFileClose();
    }
  }
}

namespace {
// The pass of these tests: no result file, the diameter of the example data.
PassContext TestPass(bool pause, bool printed) {
  PassContext pass;
  pass.PauseEachRecord = pause;
  pass.PrintedOutput = printed;
  pass.WriteResults = false;
  pass.smallest = DeriveSmallestMeasurableClass(0.8);
  return pass;
}

// Processes the record of `line` (its first field already read, as after the
// search) and returns how the program stopped, if it did.
std::optional<ProgramStopped> ProcessLine(const PassContext& pass, const std::string& line) {
  const std::size_t comma = line.find(',');
  SampleFileOpenBytes(line.substr(comma + 1) + "\r\n");
  ::Run run;
  try {
    StartPass(run, pass, "S.PG", "");
    RunRecords(run, pass, line.substr(0, comma), RecordFoundAt({}), DialogueHooks);
  } catch (const ProgramStopped& stop) {
    return stop;
  }
  return std::nullopt;
}

}  // namespace

// With pausing, an accepted record waits before and after the heading of the
// extrapolation report and after its table, after the classification, before
// the 20th line of the plot, and for the next sample; without, never.
TEST_F(RecordLoopTest, AcceptedRecordWaitsSixTimesWhenPausing) {
  for (const bool pause : {true, false}) {
    FakeReset();
    EXPECT_FALSE(ProcessLine(TestPass(pause, false), ExampleLine).has_value());
    EXPECT_EQ(FakeKeyWaits(), pause ? 6 : 0) << "pausing " << pause;
    const std::string screen = FakeScreenTrimmed();
    EXPECT_NE(screen.find("Revised Classification:  "), std::string::npos);
    EXPECT_EQ(screen.ends_with("For next Sample -"), pause) << screen.substr(screen.size() - 40);
    EXPECT_EQ(FakePrinter(), "");
  }
}

// A rejected record is shown with its message and always waits once, also
// without pausing; nothing of the later reports follows.
TEST_F(RecordLoopTest, RejectedRecordWaitsOnceAndShowsNothingMore) {
  const std::string line = Replaced(ExampleLine, ",11,99.7,", ",11,97.7,");
  for (const bool pause : {true, false}) {
    FakeReset();
    EXPECT_FALSE(ProcessLine(TestPass(pause, true), line).has_value());
    EXPECT_EQ(FakeKeyWaits(), 1);
    EXPECT_EQ(FakeScreenTrimmed(), "\nCumulative Frequency Percent is not 100 +/- 1\n\n");
    EXPECT_EQ(FakePrinter(), "Cumulative Frequency Percent is not 100 +/- 1\r\n\r\n");
  }
}

TEST_F(RecordLoopTest, PrintedRecordEndsItsPageWithAFormFeed) {
  EXPECT_FALSE(ProcessLine(TestPass(false, true), ExampleLine).has_value());
  const std::string& printed = FakePrinter();
  EXPECT_NE(printed.find("     Revised Classification:  "), std::string::npos);
  EXPECT_TRUE(printed.ends_with("\f\r\n"));
}

// A record that cannot be read whole ends the program: a misplaced end marker
// after its report and beeps (the screen shows its message once), the end of
// the file with the stop's message. Either stop names the record on
// standard error with the line it begins on; a stop while the next record's
// first field is read names the line of that item.
TEST_F(RecordLoopTest, RecordThatCannotBeReadEndsTheProgramNamingIt) {
  const std::string second = Replaced(ExampleLine, "AHE001", "AHE002");
  const struct {
    const char* label;
    std::string after;  // the bytes after the first record's line
    std::string place;
    int beeps;
  } cases[] = {
      {"misplaced end marker", "\r\n" + Replaced(second, ",GRAB,", ",") + "\r\n",
       "C:\\DATA\\S.PG:3: AHE002: End of Record Character ($) NOT IN PROPER LOCATION", 3},
      {"file ends inside the record", "\r\n" + second.substr(0, 120),
       "C:\\DATA\\S.PG:3: AHE002: Input past end of file", 0},
      {"file ends in blanks where the next record was to begin", "\r\n   ",
       "C:\\DATA\\S.PG:3: Input past end of file", 0},
  };
  for (const auto& c : cases) {
    FakeReset();
    PassContext pass = TestPass(false, false);
    pass.files.DataPath = "\\DATA\\";
    pass.files.DataFileName = "S.PG";
    SampleFileOpenBytes(ExampleLine.substr(7) + "\r\n" + c.after);
    std::optional<ProgramStopped> stop;
    ::Run run;
    HandRunToTheStop(run);
    try {
      RecordLoop(run, pass, "AHE001", {});
    } catch (const ProgramStopped& stopped) {
      stop = stopped;
    }
    SetRunToEnd({});
    ASSERT_TRUE(stop.has_value()) << c.label;
    EXPECT_EQ(stop->status, 1) << c.label;
    EXPECT_EQ(stop->place, c.place) << c.label;
    EXPECT_EQ(FakeBeeps(), c.beeps) << c.label;
    std::string screen = FakeScreenTrimmed();
    while (screen.ends_with("\n")) screen.pop_back();
    const std::string message = c.place.substr(c.place.rfind(": ") + 2);
    EXPECT_EQ(screen.find(message), screen.rfind(message)) << c.label;
    EXPECT_TRUE(screen.ends_with(message + (c.beeps ? "\nAborting Program" : ""))) << screen;
    SampleFileClose();
  }
}
