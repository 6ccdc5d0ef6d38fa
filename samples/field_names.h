// The 68 field names of a sample record, in field order; names 1 to 26 also
// head the result file.
#pragma once

extern const char* const FieldNames[69];  // [1] .. [68]; [0] unused
