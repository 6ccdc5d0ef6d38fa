// Files that are not sample files: UTF-16 text, semicolons or tabs between
// the fields, a header line; the lines that say so, and no word for a file
// whose first line is a record.
#include <gtest/gtest.h>

#include <string>

#include "samples/foreign_files.h"
#include "tests/samples/sample_lines.h"

namespace {
// A text as UTF-16, little-endian or big-endian, of its 8-bit characters.
std::string Utf16(const std::string& text, bool littleEndian) {
  std::string bytes;
  for (const char c : text) {
    bytes += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
  }
  return bytes;
}

// The example record with its fields separated by `separator`, and its
// decimal points written as commas when asked.
std::string Separated(char separator, bool decimalCommas) {
  std::string line;
  for (const char c : ExampleLine) line += c == ',' ? separator : c == '.' && decimalCommas ? ',' : c;
  return line;
}

const std::string Expected =
    "grainsize reads records of comma-separated fields with decimal points, each ending in a \"$\" field, "
    "from the first line on (see SAMPLE FILE in grainsize(1))";
}  // namespace

TEST(ForeignFiles, FirstLine) {
  const struct {
    std::string start;
    std::string line;
  } cases[] = {
      {"AHE001,F12\r\nAHE002", "AHE001,F12"},
      {"\xEF\xBB\xBF" "AHE001\nAHE002", "AHE001"},
      {"\r\n   \r\n\nLab Number,Field ID\r\n", "Lab Number,Field ID"},
      {"AHE001,F1", "AHE001,F1"},  // the first bytes end inside the line
      {"AHE\x1a" "001", "AHE"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstLineOf(c.start), c.line) << c.start;
}

TEST(ForeignFiles, Utf16IsToldByItsMarkOrItsNullBytes) {
  const std::string advice = "; grainsize reads 8-bit text with comma-separated records: save it as UTF-8 or plain text";
  const struct {
    const char* label;
    std::string start;
    std::string problem;
  } cases[] = {
      {"little-endian mark", "\xFF\xFE" + Utf16(ExampleLine + "\r\n", true),
       "the file is UTF-16 text (its byte-order mark is FF FE)" + advice},
      {"big-endian mark", "\xFE\xFF" + Utf16(ExampleLine + "\r\n", false),
       "the file is UTF-16 text (its byte-order mark is FE FF)" + advice},
      {"little-endian, no mark", Utf16(ExampleLine + "\r\n", true),
       "the file looks like UTF-16 text (its first line holds null bytes)" + advice},
      {"big-endian, no mark, after a blank line", Utf16("\r\n" + ExampleLine, false),
       "the file looks like UTF-16 text (its first line holds null bytes)" + advice},
      {"8-bit", ExampleLine + "\r\n", ""},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + ExampleLine, ""},
      {"a null on the second line", ExampleLine + std::string("\r\nAHE\0" "002", 9), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf16Problem(c.start), c.problem) << c.label;
}

TEST(ForeignFiles, HintsForSeparatorsAndHeaders) {
  const std::string semicolons = "the first line has its fields separated by semicolons";
  const std::string tabs = "the first line has its fields separated by tabs";
  const struct {
    const char* label;
    std::string line;
    std::string hint;
  } cases[] = {
      {"semicolons, decimal commas", Separated(';', true), semicolons + ", with decimal commas; " + Expected},
      {"semicolons, decimal points", Separated(';', false), semicolons + "; " + Expected},
      {"tabs", Separated('\t', false), tabs + "; " + Expected},
      {"tabs, decimal commas", Separated('\t', true), tabs + ", with decimal commas; " + Expected},
      {"a header", "Lab Number,Field ID,Project ID,11 Phi,11 Phi Cumulative Fq %,End Flag",
       "the first line holds no number, as a header line does; " + Expected},
      {"a quoted header", "\"Lab Number\", \"Field ID\", \"Depth\"",
       "the first line holds no number, as a header line does; " + Expected},
      {"a title", "Cruise 7 grain sizes", "the first line holds no number, as a header line does; " + Expected},
      // A record that could not be read for another reason gets no hint.
      {"a record without its \"$\"", Replaced(ExampleLine, ",$", ""), ""},
      {"a semicolon in a text field", Replaced(ExampleLine, "SITE 4", "SITE 4; north; 2 m"), ""},
      {"a tab in a text field", Replaced(ExampleLine, "SITE 4", "SITE\t4"), ""},
      {"one number", "12", ""},
      {"nothing", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ForeignFileHint(c.line), c.hint) << c.label;
}
