// What every run of the program must leave, whatever went wrong: no "NAN" or
// "INF" on the screen, the printer or the result file, and a result file of
// whole lines only (the header, then 46 comma-ended items and "$" each).
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/sessions/program_session.h"

// The words the output layer writes for a value that is not finite.
inline void ExpectNoNotFiniteWords(const std::string& where, const std::string& text) {
  for (const char* word : {"NAN", "INF", "nan", "inf"})
    EXPECT_EQ(text.find(word), std::string::npos) << "\"" << word << "\" on the " << where;
}

// The record lines of a result file, each checked whole; the header is left
// out. A missing file gives no lines.
inline std::vector<std::string> WholeResultLines(const std::string& path) {
  std::vector<std::string> records;
  if (!std::filesystem::exists(path)) return records;
  const std::string bytes = ReadWholeFile(path);
  ExpectNoNotFiniteWords("result file", bytes);
  if (bytes.empty()) return records;
  EXPECT_TRUE(bytes.ends_with("\r\n")) << "the result file ends inside a line";
  const std::vector<std::string> lines = CrLfLines(bytes);
  EXPECT_TRUE(lines[0].starts_with("Lab Number,Field ID,")) << lines[0];
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    std::size_t commas = 0;
    for (char c : line) commas += c == ',';
    EXPECT_EQ(commas, 46u) << line;
    EXPECT_TRUE(line.ends_with(",$")) << line;
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    records.push_back(line);
  }
  return records;
}

// The promises for a run in `scratch` printing to printer.prn; returns the
// record lines of the result file `resultName`.
inline std::vector<std::string> ExpectPromisesKept(const ScratchDirectory& scratch, const SessionOutcome& outcome,
                                                   const std::string& resultName = "M_S.PG") {
  EXPECT_FALSE(outcome.timedOut) << "the program did not end";
  ExpectNoNotFiniteWords("screen", outcome.screen);
  const std::string printer = scratch / "printer.prn";
  if (std::filesystem::exists(printer)) ExpectNoNotFiniteWords("printer", ReadWholeFile(printer));
  return WholeResultLines(scratch / resultName);
}
