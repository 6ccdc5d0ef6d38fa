// Text from a sample file as the page and the pictures show it: read as
// UTF-8 or else as Windows-1252, then escaped for where it stands (markup,
// a string in a page's script, or none for a picture's own text).
#pragma once
#include <string>
#include <string_view>

// ---- The reading ----
// A text is taken as UTF-8 when it is well-formed UTF-8 as a whole (no
// overlong form, no surrogate, nothing above U+10FFFF, no sequence cut
// short); otherwise each of its bytes is a Windows-1252 character, as a
// spreadsheet writes them: 0x80 to 0x9F by the Windows-1252 table (the five
// bytes it leaves undefined, 0x81, 0x8D, 0x8F, 0x90 and 0x9D, as U+FFFD),
// 0xA0 to 0xFF as in Latin-1. Either way what is written is valid UTF-8.

bool IsWellFormedUtf8(std::string_view bytes);

// ---- The forms ----

// For an element's content or a quoted attribute value, in HTML and SVG
// alike: & < > " ' as character references (&amp; &lt; &gt; &quot; &#39;),
// the control characters (the bytes below 32 and 127) as blanks.
void AppendMarkupText(std::string& out, std::string_view bytes);
// The same for the text without the blanks (' ') before and after it.
void AppendMarkupTrimmedText(std::string& out, std::string_view bytes);

// As a picture drawn with cairo shows the text: the control characters as
// blanks and nothing escaped.
void AppendShownText(std::string& out, std::string_view bytes);

// A JSON string literal, its quotes included, that is also safe inside an
// HTML <script> element: \" and \\, the control characters as \u00XX, '<' as
// \u003c (so that neither "</script" nor "<!--" can appear), U+2028 and
// U+2029 as \u2028 and \u2029 (which old script readers take as line ends).
void AppendScriptString(std::string& out, std::string_view bytes);

// The same as texts of their own.
std::string MarkupText(std::string_view bytes);
std::string MarkupTrimmedText(std::string_view bytes);
std::string ShownText(std::string_view bytes);
