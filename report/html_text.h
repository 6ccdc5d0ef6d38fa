// Text from a sample file as the report page shows it: escaped for HTML so
// that whatever a field holds shows as written and runs nothing; the markup
// escaper of the text floor under the page's own names.
#pragma once
#include <string>
#include <string_view>

#include "text/markup.h"

// `text` for an element's content or a quoted attribute value, read as UTF-8
// or else Windows-1252 (text/markup.h).
inline std::string HtmlText(std::string_view text) { return MarkupText(text); }
// The same without the blanks around it.
inline std::string HtmlTrimmedText(std::string_view text) { return MarkupTrimmedText(text); }
