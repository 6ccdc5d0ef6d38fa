// The line that names a record on standard error, "FILE:LINE: LABNUMBER:
// message": the batch's rejections and stops, and the dialogue's stops.
#pragma once
#include <string>
#include <string_view>

// `line` is where the record begins (from 1). Without a lab number (a stop
// before one was read) the line is "FILE:LINE: message". Control characters
// of the lab number (an escape sequence a terminal would act on) are shown
// as blanks, and the blanks the screen puts before some messages are left
// out. No line end.
std::string RecordLine(const std::string& file, long line, std::string_view labNumber, std::string_view message);
