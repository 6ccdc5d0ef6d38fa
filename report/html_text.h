// Text from a sample file as the report page shows it: escaped for HTML so
// that whatever a field holds shows as written and runs nothing.
#pragma once
#include <string>
#include <string_view>

// `text` for an element's content or a quoted attribute value: & < > " '
// as character references, control characters (an escape sequence, a NUL)
// as blanks, and a byte that is not part of well-formed UTF-8 (a Latin-1
// letter of an old file) as U+FFFD, so that the page stays valid UTF-8.
std::string HtmlText(std::string_view text);
// The same without the blanks around it.
std::string HtmlTrimmedText(std::string_view text);
