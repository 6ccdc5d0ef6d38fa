// The signs of a file that is not a sample file, looked for in its first
// bytes and first line only, and the texts that name them.
#include "samples/foreign_files.h"

#include <algorithm>

#include "samples/decimal_number.h"

namespace {
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

// What every hint ends with: what a sample file holds, and where the manual
// page shows it field by field.
constexpr char ExpectedText[] =
    "grainsize reads records of comma-separated fields with decimal points, each ending in a \"$\" field, "
    "from the first line on (see SAMPLE FILE in grainsize(1))";

// A field without the blanks and double quotes around it.
std::string_view Trimmed(std::string_view field) {
  const std::size_t first = field.find_first_not_of(" \"");
  if (first == std::string_view::npos) return {};
  return field.substr(first, field.find_last_not_of(" \"") - first + 1);
}

// The fields of a line between its separators.
template <typename Visit>
void ForEachField(std::string_view line, char separator, Visit visit) {
  for (std::size_t from = 0;;) {
    const std::size_t to = line.find(separator, from);
    visit(Trimmed(line.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from)));
    if (to == std::string_view::npos) return;
    from = to + 1;
  }
}

// A number written with a comma where a decimal point belongs: "40,5".
bool IsDecimalCommaNumber(std::string_view field) {
  const std::size_t comma = field.find(',');
  if (comma == std::string_view::npos || field.find(',', comma + 1) != std::string_view::npos) return false;
  std::string withPoint(field);
  withPoint[comma] = '.';
  return comma + 1 < field.size() && IsDecimalDigit(field[comma + 1]) && IsDecimalNumber(withPoint);
}

std::string SeparatorHint(std::string_view line, char separator, const char* name) {
  bool decimalCommas = false;
  ForEachField(line, separator, [&](std::string_view field) { decimalCommas |= IsDecimalCommaNumber(field); });
  return std::string("the first line has its fields separated by ") + name +
         (decimalCommas ? ", with decimal commas; " : "; ") + ExpectedText;
}
}  // namespace

std::string_view FirstLineOf(std::string_view fileStart) {
  std::string_view rest = fileStart.starts_with(Utf8Mark) ? fileStart.substr(Utf8Mark.size()) : fileStart;
  for (;;) {
    const std::size_t end = std::min(rest.find_first_of("\r\n\x1a"), rest.size());
    const std::string_view line = rest.substr(0, end);
    const bool blank = line.find_first_not_of(' ') == std::string_view::npos;
    if (!blank || end == rest.size() || rest[end] == '\x1a') return line;
    rest = rest.substr(end + 1);
  }
}

std::string Utf16Problem(std::string_view fileStart) {
  std::string found;
  if (fileStart.starts_with("\xFF\xFE")) {
    found = "the file is UTF-16 text (its byte-order mark is FF FE)";
  } else if (fileStart.starts_with("\xFE\xFF")) {
    found = "the file is UTF-16 text (its byte-order mark is FE FF)";
  } else if (FirstLineOf(fileStart).find('\0') != std::string_view::npos) {
    found = "the file looks like UTF-16 text (its first line holds null bytes)";
  } else {
    return "";
  }
  return found + "; grainsize reads 8-bit text with comma-separated records: save it as UTF-8 or plain text";
}

std::string ForeignFileHint(std::string_view firstLine) {
  const auto count = [&](char c) { return std::count(firstLine.begin(), firstLine.end(), c); };
  const auto commas = count(',');
  if (count(';') > commas) return SeparatorHint(firstLine, ';', "semicolons");
  if (count('\t') > commas) return SeparatorHint(firstLine, '\t', "tabs");
  bool anyText = false, anyNumber = false;
  ForEachField(firstLine, ',', [&](std::string_view field) {
    anyText |= !field.empty();
    anyNumber |= IsDecimalNumber(field);
  });
  if (!anyText || anyNumber) return "";
  return std::string("the first line holds no number, as a header line does; ") + ExpectedText;
}
