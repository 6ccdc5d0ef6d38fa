// The places where a sample file can be cut between records.
#include "samples/record_cuts.h"

#include <algorithm>
#include <string_view>

namespace {
// The bytes up to `offset` taken; false at the end of the file first.
bool MoveOnTo(long long offset) {
  for (long long at; (at = SampleFileProgressNow().read) < offset;) {
    const std::string_view waiting = SampleFileWaitingBytes();
    if (waiting.empty()) {
      if (SampleFileAtEnd()) return false;
      continue;
    }
    SampleFileTake(static_cast<std::size_t>(std::min<long long>(static_cast<long long>(waiting.size()), offset - at)));
  }
  return true;
}

// The bytes up to the next line start taken (a carriage return, a line
// feed, or the two together end a line); false at the end of the file first.
bool MoveOnToALineStart() {
  for (;;) {
    const std::string_view waiting = SampleFileWaitingBytes();
    if (waiting.empty()) {
      if (SampleFileAtEnd()) return false;
      continue;
    }
    const std::size_t end = waiting.find_first_of("\r\n");
    if (end == std::string_view::npos) {
      SampleFileTake(waiting.size());
      continue;
    }
    const bool carriageReturn = waiting[end] == '\r';
    SampleFileTake(end + 1);
    if (carriageReturn && SampleFilePeekChar() == '\n') SampleFileGetChar();
    return true;
  }
}
}  // namespace

bool FindRecordCut(long long offset, RecordCut& cut) {
  if (!MoveOnTo(offset)) return false;
  for (;;) {
    if (!MoveOnToALineStart()) return false;
    RecordCut found;
    found.start = ReadRecordStart(found.firstField);
    if (found.start.next != NextRecord::Found) return false;
    if (found.start.labNumberEmpty) continue;
    found.after = SampleFileHere();
    if (ReadFieldsOnly() == FieldsRead::Whole) {
      cut = std::move(found);
      return true;
    }
  }
}
