// The search of a sample file for the record of a laboratory number.
#include "samples/lab_number_search.h"

#include <optional>

#include "platform/sample_file.h"
#include "samples/record_reader.h"
#include "text/upper_case.h"

namespace {
// Whether item[from, from + number's length) is the number, the item's
// letters taken in upper case.
bool HoldsNumberAt(const std::string& item, std::size_t from, const std::string& labNumber) {
  if (item.size() < from + labNumber.size()) return false;
  for (std::size_t k = 0; k < labNumber.size(); ++k) {
    if (UpperCaseLetter(item[from + k]) != labNumber[k]) return false;
  }
  return true;
}

// Where the lab number of an item matched after its leading "$" begins: at
// the item's next byte that it keeps, past the line ends and nulls that an
// item passes over. The item's end is where the reading goes back to.
SampleFilePlace PlaceAfterEndMarker(const SampleFilePlace& itemStart) {
  const SampleFilePlace itemEnd = SampleFileHere();
  SampleFileReturnTo(itemStart);
  SampleFilePlace place = itemStart;
  if (SampleFileGetChar() == '$') {
    bool afterLineFeed = false;  // a carriage return right after a line feed is passed over too
    for (int c = SampleFilePeekChar(); c == '\n' || c == 0 || (c == '\r' && afterLineFeed); c = SampleFilePeekChar()) {
      afterLineFeed = c == '\n';
      SampleFileGetChar();
    }
    place = SampleFileHere();
  }
  SampleFileReturnTo(itemEnd);
  return place;
}
}  // namespace

bool MatchLabNumber(const std::string& item, const std::string& labNumber, std::string& firstField) {
  if (!HoldsNumberAt(item, 0, labNumber) && !HoldsNumberAt(item, 1, labNumber)) return false;
  firstField = !item.empty() && item[0] == '$' ? item.substr(1, labNumber.size()) : item;
  return true;
}

SearchResult SearchLabNumber(const std::string& labNumber, bool countLines) {
  SearchResult result;
  while (!SampleFileAtEnd()) {
    const std::optional<std::string> item = ReadItem(countLines ? &result.place : nullptr);
    if (countLines) result.line = result.place.line;
    if (!item) {
      result.pastEnd = true;
      return result;
    }
    if (item->empty()) continue;  // a blank line, or the line end after a record
    result.anyRecord = true;
    if (MatchLabNumber(*item, labNumber, result.firstField)) {
      result.found = true;
      if (countLines && (*item)[0] == '$' && !labNumber.empty()) {
        result.place = PlaceAfterEndMarker(result.place);
        result.line = result.place.line;
      }
      return result;
    }
  }
  return result;
}
