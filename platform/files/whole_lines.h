// Writing blocks of whole lines to a file so that it never keeps part of a
// line: the one rule the result file and the line file share.
#pragma once
#include <sys/types.h>

#include <string_view>

// Writes `bytes`, whole lines, to `descriptor`, whose file holds `committed`
// bytes from the writes before; returns 0 and adds them to `committed`, or
// the errno of the failure. A failed write cuts the file back to the whole
// lines of `bytes` that got in (a device or a pipe cannot be cut back: what
// it took stays taken). With `guardFromSignals` a signal that ends the
// program is held off until the write is over, so that it finds whole lines.
int WriteWholeLines(int descriptor, off_t& committed, std::string_view bytes, bool guardFromSignals);
