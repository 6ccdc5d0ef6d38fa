// Where a run goes on after a record that could not be read whole: each
// place that could begin a record is tried in turn with the batch's own
// readers, and the sample file goes back to the one the run goes on from.
#include "samples/record_resumption.h"

#include <algorithm>
#include <climits>
#include <string>

namespace {
constexpr int EndOfFile = -1;

// Where the fields of a record may begin without making it whole, as far as
// the places tried so far tell: from `from` to `to`, bytes of the file.
// Fields that begin there meet the same "$" alone, or the end of the file,
// with no more fields than those that began at `from`: a "$" after a later
// start stands alone only when it is the first field, and so ends the
// record even earlier.
struct NoWholeRecord {
  long long from = -1;
  long long to = -2;
};

// The bytes of the file read so far: where the next byte lies.
long long Offset() { return SampleFileProgressNow().read; }

// What the last place tried read as the first field of its record, so that
// no place inside it is read through again: a place inside the empty items
// it passed over, or at its field, finds that field; a place inside a field
// that is not quoted, before the end of its content, finds a field that ends
// where it ends, and so the same fields after it; a place after the content,
// whose own first item is then empty, goes on as the first such place went
// on. Without this a file of line feeds alone with many lines and no comma
// inside a bad record would be read again from each of its lines.
struct LastTry {
  long long from = LLONG_MAX;  // the place tried; none yet
  long long fieldStart = 0;    // where the field it found begins
  FirstFieldExtent field;
  bool emptyTailTried = false;
};

// Whether a whole record reads from the reading place, with a lab number
// that is not empty; notes what was read in `last` when asked. Leaves the
// reading wherever the record's reading ended.
bool WholeRecordReadsHere(NoWholeRecord& known, LastTry* last) {
  std::string firstField;
  FirstFieldExtent extent;
  const long long from = Offset();
  const RecordStart start = ReadRecordStart(firstField, extent);
  const bool found = start.next == NextRecord::Found;
  if (last != nullptr) {
    *last = LastTry{from, found ? start.place.offset : LLONG_MAX, extent, false};
    if (!found) last->field.end = LLONG_MAX;  // the file ends in empty items: so it does for any later place
  }
  if (!found || start.labNumberEmpty) return false;
  const long long fields = extent.end;
  if (fields >= known.from && fields <= known.to) return false;
  const FieldsRead read = ReadFieldsOnly();
  if (read == FieldsRead::EarlyEndMarker) known = {fields, Offset() - 1};
  if (read == FieldsRead::PastEnd) known = {fields, LLONG_MAX};
  return read == FieldsRead::Whole;
}

// The try of a place, where the reading is: what the last try read answers
// for a place inside it.
bool WholeRecordReadsFrom(const SampleFilePlace& place, LastTry& last, NoWholeRecord& known) {
  const long long at = place.offset;
  if (at > last.from && at < last.field.end) {
    if (at <= last.fieldStart) return false;
    if (!last.field.quoted) {
      while (SampleFilePeekChar() == ' ') SampleFileGetChar();
      const int first = SampleFilePeekChar();
      // A quote begins a quoted item, a carriage return an empty one at once.
      if (first != '"' && first != '\r') {
        if (Offset() < last.field.contentEnd) return false;
        if (last.emptyTailTried) return false;
        last.emptyTailTried = true;
        SampleFileReturnTo(place);
        return WholeRecordReadsHere(known, nullptr);
      }
      SampleFileReturnTo(place);
    }
  }
  return WholeRecordReadsHere(known, &last);
}

// Whether a place is the start of a line: the places tried are never
// between a carriage return and its line feed.
bool BeginsALine(const SampleFilePlace& place) {
  return place.before == -1 || place.before == '\n' || place.before == '\r';
}

// From the record's first byte on, the places that could begin a record
// come right after each line end and each "$"; the first line start after
// the end marker ends the search.
void GoToTheResumption(const SampleFilePlace& recordStart) {
  const long long afterEndMarker = Offset();
  SampleFileReturnTo(recordStart);
  NoWholeRecord known;
  LastTry last;
  for (int c = SampleFileGetChar(); c != EndOfFile; c = SampleFileGetChar()) {
    if (c == '\r' && SampleFilePeekChar() == '\n') continue;  // the line feed ends this line
    if (c != '$' && c != '\r' && c != '\n') continue;
    const SampleFilePlace place = SampleFileHere();
    if (c != '$' && place.offset >= afterEndMarker) return;
    const bool whole = WholeRecordReadsFrom(place, last, known);
    SampleFileReturnTo(place);
    if (whole) return;
  }
}
}  // namespace

Resumption ResumeAfterBadRecord(const SampleFilePlace& recordStart, RecordRead read) {
  Resumption resumption;
  resumption.firstLine = recordStart.line;
  // After PastEnd the reading is already at the end of the file.
  if (read == RecordRead::MisplacedEndMarker) GoToTheResumption(recordStart);
  const SampleFilePlace here = SampleFileHere();
  resumption.lastLine = std::max(recordStart.line, BeginsALine(here) ? here.line - 1 : here.line);
  resumption.atEnd = SampleFileAtEnd();
  return resumption;
}
