// The readers of the sample file. Both keep at most LongestStoredText
// characters of an item, so memory stays the same whatever the file holds.
// The usual items and fields are read straight from the bytes waiting in the
// read buffer; any other goes byte by byte.
#include "samples/record_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "text/byte_scan.h"
#include "platform/sample_file.h"

namespace {
constexpr int EndOfFile = -1;
constexpr int CarriageReturn = 13;
constexpr int LineFeed = 10;

void Keep(std::string& text, int c) {
  if (text.size() < LongestStoredText) text += static_cast<char>(c);
}

void SkipBlanks() {
  while (SampleFilePeekChar() == ' ') SampleFileGetChar();
}

// Where an item began and how it ended, for the readers that ask.
struct ItemShape {
  SampleFilePlace place;        // as ReadItem gives it
  bool endedAtComma = false;    // a comma ended it (and was taken)
  bool endedAtLineEnd = false;  // a carriage return ended it (taken with a line feed after it)
  bool lineFeedInside = false;  // a line feed was passed over inside it
  bool quoted = false;
  // Only when asked: the bytes of the file up to the end of the item's last
  // byte that it keeps and that is not a blank (its place when there is none).
  long long contentEnd = 0;
};

// A line end after an item: the carriage return, and a line feed right after it.
void ConsumeLineEnd() {
  SampleFileGetChar();
  if (SampleFilePeekChar() == LineFeed) SampleFileGetChar();
}

std::string ReadQuotedItem(ItemShape* shape) {
  if (shape != nullptr) {
    shape->place = SampleFileHere();
    shape->quoted = true;
  }
  SampleFileGetChar();  // the opening quote
  std::string item;
  for (int c = SampleFileGetChar(); c != '"' && c != EndOfFile; c = SampleFileGetChar()) Keep(item, c);
  SkipBlanks();
  if (SampleFilePeekChar() == ',') {
    SampleFileGetChar();
    if (shape != nullptr) shape->endedAtComma = true;
  } else if (SampleFilePeekChar() == CarriageReturn) {
    ConsumeLineEnd();
    if (shape != nullptr) shape->endedAtLineEnd = true;
  }
  return item;
}

// The bytes that end a plain item or are passed over in it, as a table.
constexpr auto PlainItemStops = [] {
  std::array<bool, 256> stops{};
  for (const int c : {int{','}, CarriageReturn, LineFeed, 0}) stops[static_cast<unsigned char>(c)] = true;
  return stops;
}();

// A plain item that lies whole in the waiting bytes and ends at a comma or a
// carriage return, with no line feed or null before it (the usual item), is
// taken from there in one step, the line feed after its carriage return too.
// False, with nothing read, for any other.
bool ReadWaitingPlainItem(std::string_view waiting, std::string& item, ItemShape* shape, bool trackContent) {
  std::size_t end = 0;
  while (end < waiting.size() && !PlainItemStops[static_cast<unsigned char>(waiting[end])]) ++end;
  if (end == waiting.size() || waiting[end] == LineFeed || waiting[end] == '\0') return false;
  if (shape != nullptr) {
    shape->place = SampleFileHere();
    shape->endedAtComma = waiting[end] == ',';
    shape->endedAtLineEnd = !shape->endedAtComma;
  }
  if (trackContent) {
    std::size_t last = end;
    while (last > 0 && waiting[last - 1] == ' ') --last;
    shape->contentEnd = shape->place.offset + static_cast<long long>(last);
  }
  item.assign(waiting.data(), std::min(end, LongestStoredText));
  while (!item.empty() && item.back() == ' ') item.pop_back();
  std::size_t taken = end + 1;
  if (waiting[end] == CarriageReturn && taken < waiting.size() && waiting[taken] == LineFeed) ++taken;
  SampleFileTake(taken);
  // A line feed that the waiting bytes do not hold yet.
  if (waiting[end] == CarriageReturn && taken == waiting.size() && SampleFilePeekChar() == LineFeed)
    SampleFileGetChar();
  return true;
}

// Blanks, line feeds, nulls and a carriage return right after a line feed
// are the bytes passed over before an item's place.
std::string ReadPlainItem(ItemShape* shape, bool trackContent) {
  std::string item;
  bool afterLineFeed = false;  // a carriage return right after a line feed does not end the item
  bool placed = shape == nullptr;
  for (;;) {
    if (!placed) {
      const int next = SampleFilePeekChar();
      if (next != ' ' && next != LineFeed && next != 0 && !(next == CarriageReturn && afterLineFeed)) {
        shape->place = SampleFileHere();
        shape->contentEnd = shape->place.offset;
        placed = true;
      }
    }
    const int c = SampleFileGetChar();
    if (c == EndOfFile) break;
    if (c == ',') {
      if (shape != nullptr) shape->endedAtComma = true;
      break;
    }
    if (c == CarriageReturn) {
      if (afterLineFeed) {
        afterLineFeed = false;
        continue;
      }
      if (SampleFilePeekChar() == LineFeed) SampleFileGetChar();
      if (shape != nullptr) shape->endedAtLineEnd = true;
      break;
    }
    afterLineFeed = c == LineFeed;
    if (c == LineFeed) {
      if (shape != nullptr) shape->lineFeedInside = true;
      continue;
    }
    if (c == 0) continue;
    Keep(item, c);
    if (trackContent && c != ' ') shape->contentEnd = SampleFileProgressNow().read;
  }
  while (!item.empty() && item.back() == ' ') item.pop_back();
  return item;
}

// One field of ReadRecord: up to a comma, or up to and including a "$".
// The bytes waiting in the read buffer are scanned in runs up to the next
// byte that matters; a byte that needs a read of the file comes one at a time.
// This is the whole route; ReadRecord takes most fields by a shortcut.
bool MattersInAField(char c) { return c == ',' || c == '$' || c == CarriageReturn || c == LineFeed; }

// False when the file ends inside the field.
bool ReadField(std::string& field) {
  field.clear();
  for (;;) {
    const std::string_view waiting = SampleFileWaitingBytes();
    if (waiting.empty()) {  // the next byte needs a read of the file, or there is none
      const int c = SampleFileGetChar();
      if (c == EndOfFile) return false;
      if (c == CarriageReturn || c == LineFeed) continue;
      if (c == ',') return true;
      Keep(field, c);
      if (c == '$') return true;
      continue;
    }
    std::size_t run = 0;
    while (run < waiting.size() && !MattersInAField(waiting[run])) ++run;
    if (field.size() < LongestStoredText)
      field.append(waiting.substr(0, std::min(run, LongestStoredText - field.size())));
    if (run == waiting.size()) {
      SampleFileTake(run);
      continue;
    }
    const char c = waiting[run];
    SampleFileTake(run + 1);
    if (c == ',') return true;
    if (c == '$') {
      Keep(field, c);
      return true;
    }
    // A line end inside the field is passed over.
  }
}

// What a byte is to the shortcut's scan, as a table: one look per byte.
enum FieldStopKind : unsigned char { NoStop, CommaStop, EndMarkerStop, LineEndStop };
constexpr auto FieldStopKinds = [] {
  std::array<FieldStopKind, 256> kinds{};
  kinds[','] = CommaStop;
  kinds['$'] = EndMarkerStop;
  kinds[CarriageReturn] = LineEndStop;
  kinds[LineFeed] = LineEndStop;
  return kinds;
}();

struct FieldStop {
  const char* at;      // the stop, or the end of the bytes
  FieldStopKind kind;  // NoStop at the end of the bytes
};

// The first byte of [at, end) that ends a field or is passed over in it.
// Every such byte lies below '-', and most bytes of a record (digits, points,
// minus signs, letters) do not, so eight bytes at a time are passed over while
// none of them is below '-'; only a byte that is gets its look in the table.
// Words of eight bytes are loaded only from before `wordsEnd` (seven bytes
// before `end`, or the start when there are fewer than eight).
FieldStop FindFieldStop(const char* at, const char* wordsEnd, const char* end) {
  while (at < wordsEnd) {
    const std::uint64_t below = FlagsOfBytesBelow(LoadWord<std::uint64_t>(at), '-');
    if (below == 0) {
      at += 8;
      continue;
    }
    at += FirstFlaggedByte(below);
    const FieldStopKind kind = FieldStopKinds[static_cast<unsigned char>(*at)];
    if (kind != NoStop) return {at, kind};
    ++at;
  }
  for (; at < end; ++at) {
    const FieldStopKind kind = FieldStopKinds[static_cast<unsigned char>(*at)];
    if (kind != NoStop) return {at, kind};
  }
  return {end, NoStop};
}

// A field's text into its place. A short text (the usual case) is copied
// over the last record's text in at most four moves, with no call into the
// string's own routines. Always inline: it is the body of ReadRecord's loop.
[[gnu::always_inline]] inline void Store(std::string& field, const char* from, std::size_t size) {
  if (size > 16) {
    field.assign(from, std::min(size, LongestStoredText));
    return;
  }
  // A text that grows does so by a character or two; it is made that long
  // first and then written over.
  if (size <= field.size()) {
    field.erase(size);
  } else {
    do field.push_back('\0');
    while (field.size() < size);
  }
  CopyShortBytes(field.data(), from, size);
}

// The bytes fetched from the read buffer for a record: its fields are read
// from there and the bytes taken from the file in one step, when the record
// is done or a field needs ReadField.
struct FetchedBytes {
  const char* start;
  const char* at;
  const char* wordsEnd;  // for FindFieldStop
  const char* end;
};

FetchedBytes Fetch() {
  const std::string_view waiting = SampleFileWaitingBytes();
  const char* const start = waiting.data();
  const std::size_t wordStarts = waiting.size() >= 8 ? waiting.size() - 7 : 0;
  return {start, start, start + wordStarts, start + waiting.size()};
}

void TakeRead(const FetchedBytes& bytes) { SampleFileTake(static_cast<std::size_t>(bytes.at - bytes.start)); }

bool IsEndMarker(const std::string& field) { return field.size() == 1 && field[0] == '$'; }

// A field of ReadRecord by ReadField, after the bytes read so far are taken;
// the bytes after it are fetched anew. False when the file ends inside it.
bool ReadFieldAfter(FetchedBytes& bytes, std::string& field) {
  TakeRead(bytes);
  const bool read = ReadField(field);
  bytes = Fetch();
  return read;
}

// ReadItem, telling the shape of the item when asked, and the end of its
// content when `trackContent` (with a shape).
std::optional<std::string> ReadShapedItem(ItemShape* shape, bool trackContent = false) {
  if (shape != nullptr) *shape = ItemShape{};
  const std::string_view waiting = SampleFileWaitingBytes();
  if (!waiting.empty() && waiting[0] != ' ' && waiting[0] != '"') {
    std::string item;
    if (ReadWaitingPlainItem(waiting, item, shape, trackContent)) return item;
  }
  if (shape != nullptr) shape->place = SampleFileHere();  // no item begins with its first blank
  SkipBlanks();
  if (SampleFilePeekChar() == EndOfFile) return std::nullopt;
  if (SampleFilePeekChar() == '"') return ReadQuotedItem(shape);
  return ReadPlainItem(shape, trackContent);
}

// The line end after a record's "$" reads as an empty item. With more of
// the file waiting behind it, it is passed over at once: ReadItem would
// take just these two bytes and give "". True when it was.
bool PassOverLineEndAfterEndMarker() {
  const std::string_view waiting = SampleFileWaitingBytes();
  if (waiting.size() <= 2 || waiting[0] != '\r' || waiting[1] != '\n') return false;
  SampleFileTake(2);
  return true;
}

// Whether the rest of the line holds a field: a byte that is not a blank,
// a comma or a null before its end. Reads nothing: the reading goes back.
bool RestOfLineHoldsAField() {
  const SampleFilePlace here = SampleFileHere();
  bool field = false;
  for (int c = SampleFileGetChar(); c != EndOfFile && c != CarriageReturn && c != LineFeed; c = SampleFileGetChar()) {
    if (c != ' ' && c != ',' && c != 0) {
      field = true;
      break;
    }
  }
  SampleFileReturnTo(here);
  return field;
}
}  // namespace

NextRecord ReadNextFirstField(std::string& firstField, long* line) {
  PassOverLineEndAfterEndMarker();
  ItemShape shape;
  while (!SampleFileAtEnd()) {
    std::optional<std::string> item = ReadShapedItem(line != nullptr ? &shape : nullptr);
    if (line != nullptr) *line = shape.place.line;
    if (!item) return NextRecord::PastEnd;
    if (!item->empty()) {
      firstField = std::move(*item);
      return NextRecord::Found;
    }
  }
  return NextRecord::EndOfFile;
}

namespace {
// An empty item begins a line when the one before it ended at a line end
// (or none came before it), or when a line feed lies inside it. The shape
// of the item that ended the step is told when asked.
RecordStart ReadShapedRecordStart(std::string& firstField, ItemShape* last, bool trackContent) {
  RecordStart start;
  bool atLineStart = PassOverLineEndAfterEndMarker() || SampleFileAtLineStart();
  ItemShape own;
  ItemShape& shape = last != nullptr ? *last : own;
  while (!SampleFileAtEnd()) {
    std::optional<std::string> item = ReadShapedItem(&shape, trackContent);
    start.place = shape.place;
    if (!item) {
      start.next = NextRecord::PastEnd;
      return start;
    }
    if (!item->empty()) {
      firstField = std::move(*item);
      start.next = NextRecord::Found;
      return start;
    }
    if ((atLineStart || shape.lineFeedInside) && shape.endedAtComma && RestOfLineHoldsAField()) {
      firstField.clear();
      start.next = NextRecord::Found;
      start.labNumberEmpty = true;
      return start;
    }
    atLineStart = shape.endedAtLineEnd;
  }
  start.next = NextRecord::EndOfFile;
  return start;
}
}  // namespace

RecordStart ReadRecordStart(std::string& firstField) { return ReadShapedRecordStart(firstField, nullptr, false); }

RecordStart ReadRecordStart(std::string& firstField, FirstFieldExtent& extent) {
  ItemShape shape;
  const RecordStart start = ReadShapedRecordStart(firstField, &shape, true);
  extent.quoted = shape.quoted;
  extent.contentEnd = shape.contentEnd;
  extent.end = SampleFileProgressNow().read;
  return start;
}

std::optional<std::string> ReadItem(SampleFilePlace* start) {
  if (start == nullptr) return ReadShapedItem(nullptr);
  ItemShape shape;
  std::optional<std::string> item = ReadShapedItem(&shape);
  *start = shape.place;
  return item;
}

// Each field is read into its place, reusing the room of the last record's.
// A field that lies whole in the fetched bytes with no line end inside it is
// read straight from there; any other goes to ReadField.
RecordRead ReadRecord(const std::string& firstField, SampleRecord& record) {
  Store(record.field[1], firstField.data(), firstField.size());
  FetchedBytes bytes = Fetch();
  std::string* const lastField = &record.field[SampleFieldCount];
  for (std::string* place = &record.field[2]; place <= lastField; ++place) {
    std::string& field = *place;
    const FieldStop stop = FindFieldStop(bytes.at, bytes.wordsEnd, bytes.end);
    if (stop.kind == CommaStop) {
      Store(field, bytes.at, static_cast<std::size_t>(stop.at - bytes.at));
      bytes.at = stop.at + 1;
      continue;
    }
    bool endMarker;
    if (stop.kind == EndMarkerStop) {  // the "$" stays with its field
      Store(field, bytes.at, static_cast<std::size_t>(stop.at - bytes.at) + 1);
      endMarker = stop.at == bytes.at;
      bytes.at = stop.at + 1;
    } else {
      if (!ReadFieldAfter(bytes, field)) return RecordRead::PastEnd;
      endMarker = IsEndMarker(field);
    }
    if (endMarker) {
      TakeRead(bytes);
      return place == lastField ? RecordRead::Whole : RecordRead::MisplacedEndMarker;
    }
  }
  // 68 fields and no end marker yet: read on to it to tell a late one.
  TakeRead(bytes);
  std::string beyond;
  do {
    if (!ReadField(beyond)) return RecordRead::PastEnd;
  } while (!IsEndMarker(beyond));
  return RecordRead::MisplacedEndMarker;
}

FieldsRead ReadFieldsOnly() {
  std::string field;
  for (int k = 2; k <= SampleFieldCount; ++k) {
    if (!ReadField(field)) return FieldsRead::PastEnd;
    if (IsEndMarker(field)) return k == SampleFieldCount ? FieldsRead::Whole : FieldsRead::EarlyEndMarker;
  }
  return FieldsRead::NoEndMarker;
}
