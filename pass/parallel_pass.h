// A pass over the cores there are: the sample file cut into stretches of
// records, each read, analysed and made into its outputs by a helper thread
// into memory, and the outputs written by the program's thread in the order
// of the input, byte for byte as one thread writes them.
#pragma once
#include <string>
#include <string_view>

#include "pass/pass_runner.h"

struct ParallelPass {
  int jobs = 2;                      // helper threads, 2 or more
  long long stretchBytes = 1 << 18;  // the bytes of the file a stretch holds, about
  // The front end's state for a helper's run over a stretch (`later`: not
  // the pass's first stretch, so that a record of it is never the file's
  // first), made from the run's by the program's thread, and dropped.
  void* (*helperFrontEnd)(Run& run, bool later) = nullptr;
  void (*dropFrontEnd)(void* frontEnd) = nullptr;
  // A write to standard error that a helper's record made, in its turn.
  void (*sayLine)(Run& run, std::string_view bytes) = nullptr;
  // After each stretch written (the front end's progress); may be null.
  void (*stretchDone)(Run& run) = nullptr;
};

// RunRecords with `parallel.jobs` helper threads. The file is cut at line
// starts from which a whole record reads (FindRecordCut), every
// `stretchBytes` or so; a helper takes the records that begin in its
// stretch, the last one as far as it reaches. The program's thread writes
// each stretch's outputs once the stretch before it is written, when the
// stretch begins where the one before it left the pass; else (a record or
// the going on after a bad one ran past the cut, or a helper's read failed)
// it takes that stretch itself, from where the pass stands, as one thread
// would. At most 2 x jobs stretches are in hand at once. The ending signals
// are looked at between stretches, where every output ends at a whole
// record. A file too short for a cut goes as RunRecords goes, on this thread
// alone.
bool RunRecordsInParallel(Run& run, const PassContext& pass, std::string firstField, const RecordStart& first,
                          const PassHooks& hooks, const ParallelPass& parallel);
