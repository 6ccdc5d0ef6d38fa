// The escaping of sample-file text for the report page, case by case.
#include "report/html_text.h"

#include <gtest/gtest.h>

namespace {
struct Case {
  const char* text;
  const char* html;
};

TEST(HtmlText, EscapesWhatHtmlWouldReadAndKeepsTheRest) {
  const Case cases[] = {
      {"AHE001", "AHE001"},
      {"", ""},
      {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"A\"'1", "A&quot;&#39;1"},
      {"\"><img src=x onerror=alert(2)>", "&quot;&gt;&lt;img src=x onerror=alert(2)&gt;"},
      {"&amp;", "&amp;amp;"},
      {"SITE 4", "SITE 4"},
      // An escape sequence, a tab and DEL as blanks.
      {"\x1b[2J\tX\x7f", " [2J X "},
      // Well-formed UTF-8 kept, a Latin-1 byte, a cut sequence, an overlong
      // form and a surrogate each replaced.
      {"0.8 \xC2\xB5m \xCF\x86", "0.8 \xC2\xB5m \xCF\x86"},
      {"caf\xE9", "caf\xEF\xBF\xBD"},
      {"\xE2\x82", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
  };
  for (const Case& c : cases) EXPECT_EQ(HtmlText(c.text), c.html) << c.text;
}

TEST(HtmlText, ANulIsABlankNotTheEnd) {
  EXPECT_EQ(HtmlText(std::string_view("A\0<", 3)), "A &lt;");
}

TEST(HtmlText, TrimmedLeavesOutTheBlanksAround) {
  EXPECT_EQ(HtmlTrimmedText("  SILTY SAND "), "SILTY SAND");
  EXPECT_EQ(HtmlTrimmedText("   "), "");
  EXPECT_EQ(HtmlTrimmedText(" <b> "), "&lt;b&gt;");
}
}  // namespace
