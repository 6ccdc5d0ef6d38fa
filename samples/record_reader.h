// The readers of the sample file: ReadItem for a record's first field and the
// search, the steps from one record to the next, ReadRecord for fields 2 to 68.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "platform/sample_file.h"
#include "samples/sample_record.h"

// The most characters kept of one item or field (the longest text the system
// holds); the rest of a longer one is read and dropped.
constexpr std::size_t LongestStoredText = 32767;

// The stop of a read that runs into the end of the file.
inline constexpr char PastEndText[] = "Input past end of file";
// The message of a record whose end marker is not its 68th field.
inline constexpr char MisplacedEndMarkerText[] = "End of Record Character ($) NOT IN PROPER LOCATION";

// One comma-separated item at the current position of the sample file.
// The caller tests for the end of the file first; an item of nothing but
// blanks up to the end is no item (the program then stops with PastEndText).
// When asked, `start` is where the item begins: its first byte that is not
// a blank (the opening quote of a quoted one), or for an empty item the
// comma or line end that ends it, or for no item the first of the blanks.
std::optional<std::string> ReadItem(SampleFilePlace* start = nullptr);

// After a record: the empty items passed over to the first field of the
// next record (Found, with it in `firstField` and, when asked, the line it
// begins on in `line`), or the end of the file, or an item of nothing but
// blanks up to the end (PastEnd).
enum class NextRecord { Found, EndOfFile, PastEnd };
NextRecord ReadNextFirstField(std::string& firstField, long* line = nullptr);

// The batch's step to the next record: ReadNextFirstField's, except that an
// empty item that begins a line and ends at a comma, with more fields after
// it on its line, is the first field of a record with no lab number
// (Found, with labNumberEmpty and an empty `firstField`): ReadRecord reads
// that record whole, so the run goes on after its "$", instead of taking
// its second field for a lab number. An empty item after a "$" on the
// record's own line, a line of nothing but commas and blank lines are
// passed over as before.
struct RecordStart {
  NextRecord next = NextRecord::EndOfFile;
  bool labNumberEmpty = false;
  SampleFilePlace place;  // where the first field begins, as ReadItem gives it
};
RecordStart ReadRecordStart(std::string& firstField);
// The same step, also telling how far the first field it found reaches in
// the file (bytes before each place), for the search of the place a run goes
// on from after a bad record: a try from inside a field that is not quoted,
// before the end of its last byte that is not a blank, finds a field that
// ends where this one ends.
struct FirstFieldExtent {
  bool quoted = false;
  long long contentEnd = 0;  // after its last byte that is kept and is not a blank
  long long end = 0;         // after it and the comma or line end that ended it: where its fields begin
};
RecordStart ReadRecordStart(std::string& firstField, FirstFieldExtent& extent);

// How a record read ended: whole (its "$" in field 68), with its "$" in
// another field (the program then ends after MisplacedEndMarkerReport), or
// at the end of the file inside the record (it stops with PastEndText).
enum class RecordRead { Whole, MisplacedEndMarker, PastEnd };

// Reads fields 2 to 68 after `firstField`. Prints nothing.
RecordRead ReadRecord(const std::string& firstField, SampleRecord& record);

// How the fields after a first field read, taken as ReadRecord takes them
// but kept nowhere, and read no further than the 68th: whole (a "$" alone
// the 68th field), a "$" alone before the 68th (the reading stops right
// after it), 68 fields without one (the reading stops after the 68th), or
// the end of the file first. A field of the record costs no more than
// ReadRecord's reading of it, and a record without its "$" no more than its
// own 68 fields.
enum class FieldsRead { Whole, EarlyEndMarker, NoEndMarker, PastEnd };
FieldsRead ReadFieldsOnly();
