// The example record of the laboratory's sample file, and helpers that build
// records and sample files from it for the tests of this folder.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "samples/sample_record.h"

inline const std::string ExampleLine =
    "AHE001,F12,P7,C3,LAB,7,27,98,40.5,-70.1,GRAB,SITE 4,12,0,2,35.2,63.4,0.9,25.8,9.9,"
    "SILTY SAND,3.8,4.4,2.3,0.6,2.9,2.5,22.9,0,0,0,0,1,11,99.7,10,94.8,9,90.1,8,86.2,7,81.0,"
    "6,75.4,5,69.9,4,64.3,3,53.0,2,30.1,1,8.2,0,1.7,-1,0.9,-2,0.5,-3,0.1,-4,0,-5,0,$";

// The texts between the commas of a line (a "$" stays with its field).
inline std::vector<std::string> SplitAtCommas(const std::string& line) {
  std::vector<std::string> parts{""};
  for (char c : line) {
    if (c == ',') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

// The record a correct line stands for, built without the reader.
inline SampleRecord RecordOf(const std::string& line) {
  SampleRecord record;
  const std::vector<std::string> parts = SplitAtCommas(line);
  for (std::size_t i = 0; i < parts.size() && i < SampleFieldCount; ++i) record.field[i + 1] = parts[i];
  return record;
}

// The line with the first `from` replaced by `to`; a `from` that is not in
// the line fails the test.
inline std::string Replaced(std::string line, const std::string& from, const std::string& to) {
  const std::size_t at = line.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? line : line.replace(at, from.size(), to);
}
