// The places where a sample file can be cut into stretches that readers of
// their own take in turn: line starts from which a whole record reads.
#pragma once
#include <string>

#include "platform/sample_file.h"
#include "samples/record_reader.h"

// A record's start with its first field read, and the reading's place
// right after that field: where a reader of a stretch begins.
struct RecordCut {
  RecordStart start;
  std::string firstField;
  SampleFilePlace after;
};

// Moves the reading on to byte `offset` of the file, then on to the first
// line start from which a whole record reads (ReadRecordStart finds a lab
// number that is not empty and ReadFieldsOnly the fields after it whole,
// as the going on after a bad record asks), and gives that record's start
// in `cut`; the reading is left after the record. False at the end of the
// file (or a Ctrl-Z) before one is found. Whether the pass takes a record
// there is for its reader to find: inside a record that lacks its "$" a
// line can read whole.
bool FindRecordCut(long long offset, RecordCut& cut);
