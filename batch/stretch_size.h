// How much of a sample file one helper thread takes at a time under --jobs.
#pragma once
#include "batch/batch_options.h"

// The bytes of a stretch, about: large enough that handing it out costs
// little beside its records, small enough that the stretches in hand (two
// a thread) hold little memory with the outputs the run writes; a stretch
// of printed reports, pictures or page data holds much more a record than
// result lines do. In its own file so that a test program links its own.
long long StretchBytesOf(const BatchOptions& options);
