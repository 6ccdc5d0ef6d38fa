// A record's text as a field of a comma-separated line: the one rule that
// the result file and the statistics file share.
#pragma once
#include <string>
#include <string_view>

#include "text/byte_scan.h"

// Appends `text` to `line`. A laboratory number read in double quotes may
// hold commas and line ends, which would split the line or shift its
// columns: they are written as blanks.
inline void AppendFieldText(std::string& line, std::string_view text) {
  const std::size_t start = line.size();
  line.append(text);
  // The usual text holds none of them, nor any other byte below 14: it is
  // looked at a word at a time and left as it is.
  if (!HasByteBelowOrEqual(text.data(), text.size(), 14, ',')) return;
  for (std::size_t k = start; k < line.size(); ++k) {
    const char c = line[k];
    if (c == ',' || c == '\r' || c == '\n') line[k] = ' ';
  }
}
