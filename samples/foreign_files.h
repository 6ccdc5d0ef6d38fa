// What a file that is not a sample file looks like at its start (UTF-16
// text, fields separated by semicolons or tabs, a header line), and the one
// line that tells the user so and what the program reads instead.
#pragma once
#include <string>
#include <string_view>

// The first line of a file from its first bytes: after a UTF-8 byte-order
// mark and any lines of nothing but blanks, up to the next line end or
// Ctrl-Z (the end of the bytes when there is none).
std::string_view FirstLineOf(std::string_view fileStart);

// Why a file that begins with these bytes cannot be read as the 8-bit text
// of a sample file: it is UTF-16 text, told by its byte-order mark (FF FE
// or FE FF) or by null bytes in its first line. A line that says what was
// found and what the program reads, or "" for a file that may be read.
std::string Utf16Problem(std::string_view fileStart);

// The help for a file whose first record could not be read, from its first
// line: a line that says what the line holds instead of a record, when its
// fields are separated by semicolons or tabs (more of them than commas;
// decimal commas are named), or when none of its fields is a number, as in
// a header; "" otherwise. It says what the program reads, and guesses no
// conversion.
std::string ForeignFileHint(std::string_view firstLine);
