// Where a run goes on after a record that could not be read whole, and the
// lines it passes over to get there.
#pragma once
#include "platform/sample_file.h"
#include "samples/record_reader.h"

struct Resumption {
  long firstLine = 0;  // the line the bad record begins on
  long lastLine = 0;   // the last line passed over: the one before the place the run goes on
                       // from, or that place's own line when it lies after a "$" inside it
  bool atEnd = false;  // the run goes on at the end of the file: nothing follows
};

// To be called right after ReadRecord gave MisplacedEndMarker or PastEnd for
// the record whose first field began at `recordStart` (the place that
// ReadRecordStart or the search gave). Leaves the sample file at the place
// the run goes on from, for ReadRecordStart to read the next record there:
//  1. the first line start, or place right after a "$", after the record's
//     first byte and up to the first line start after its end marker, from
//     which a whole record reads (ReadRecordStart finds a lab number that is
//     not empty and ReadFieldsOnly finds the fields after it whole): a record
//     that the bad one ran into, when the bad one lacks its "$", is kept, and
//     one spread over two lines is not cut;
//  2. else that first line start after the end marker, whatever the record
//     there holds, so that a second bad record is named in its turn; else
//     the end of the file.
// Records that all lack their "$" run into one another and cannot be told
// apart: the first one's lines reach to the record that reads whole. After
// PastEnd no "$" stands alone after the record's first field, so nothing
// later can read whole and the run goes on at the end of the file.
// Each place tried costs at most the reading of one record from there: its
// first field and no more than 68 fields. What the tries found is kept, so
// that bytes are not read again for each place: the places inside the first
// field that the last try read, and the fields that begin before a "$" alone
// that came early, or before the end of the file, give no whole record. So
// a bad record on every line of a file, or many lines without a comma
// inside a bad record, cost a few readings of those bytes, not one for each
// line.
Resumption ResumeAfterBadRecord(const SampleFilePlace& recordStart, RecordRead read);
