// The record loop's step to the next record: what follows a record's "$"
// up to the first field of the next record or the end of the file.
#include "app/record_loop.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/pass_files.h"
#include "platform/sample_file.h"
#include "samples/record_reader.h"
#include "tests/samples/sample_lines.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temporary_file.h"

namespace {
class RecordLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FakeReset();
    Files = PassFiles{};
  }
  void TearDown() override {
    SampleFileClose();
    Files = PassFiles{};
  }
};

// Reads the record at the current position as ProcessRecord does.
void ReadWholeRecord() {
  SampleRecord record;
  ReadRecord(ReadItem(), record);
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
      {"a Ctrl-Z right after it", "\x1a" "AHE002,", false, "AHE001", ""},
  };
  for (const auto& c : cases) {
    SampleFileOpenBytes(ExampleLine + c.after);
    ReadWholeRecord();
    Files.NextFirstField = "AHE001";
    EXPECT_EQ(NextRecordStart(), c.found) << c.label;
    EXPECT_EQ(Files.NextFirstField, c.firstField) << c.label;
    if (c.found) {
      EXPECT_EQ(ReadItem(), c.rest) << c.label;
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
      EXPECT_TRUE(NextRecordStart()) << label;
      EXPECT_EQ(Files.NextFirstField, "AHE002") << label;
      EXPECT_EQ(ReadItem(), "F10") << label;
      SampleFileClose();
    }
  }
}
