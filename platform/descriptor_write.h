// Writing bytes out to a file descriptor whole: the one loop the screen, the
// printer and the result file share.
#pragma once
#include <string_view>

// Writes all of `bytes` to `descriptor`, resuming after partial writes and
// interruptions and waiting while a non-blocking descriptor is full.
// Returns 0, or the errno of the failure (ENOSPC for a device that accepts
// nothing more).
int WriteAllBytes(int descriptor, std::string_view bytes);
