// The reading of sample-file text (UTF-8 or else Windows-1252) and its three
// forms, case by case: markup, a picture's own text and a script's string;
// the check of UTF-8 against a decoder of its own over every short sequence,
// and random texts, none of which may leave invalid UTF-8 or a way out of
// the markup or the script behind.
#include "text/markup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int Scale = 10;  // the instrumented build is many times slower
#else
constexpr int Scale = 1;
#endif

struct Case {
  std::string_view text;
  std::string_view written;
};

// Texts that read the same in every form: how a text that is not UTF-8 is
// read, byte by byte, as Windows-1252.
const Case Readings[] = {
    {"AHE001", "AHE001"},
    {"", ""},
    // Well-formed UTF-8 is kept: two, three and four bytes, and the last
    // character there is.
    {"0.8 \xC2\xB5m \xCF\x86", "0.8 \xC2\xB5m \xCF\x86"},
    {"\xE2\x82\xAC 5", "\xE2\x82\xAC 5"},
    {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
    // Latin-1 letters, the same in Windows-1252.
    {"caf\xE9", "caf\xC3\xA9"},
    {"\xC0\xFF\xA0", "\xC3\x80\xC3\xBF\xC2\xA0"},
    // 0x80 to 0x9F by the Windows-1252 table: the euro, quotes and dashes,
    // the letters with a caron, and U+FFFD for the five undefined bytes.
    {"\x80", "\xE2\x82\xAC"},
    {"\x82\x84\x85", "\xE2\x80\x9A\xE2\x80\x9E\xE2\x80\xA6"},
    {"\x91Q\x92 \x93Q\x94", "\xE2\x80\x98Q\xE2\x80\x99 \xE2\x80\x9CQ\xE2\x80\x9D"},
    {"\x96\x97\x99", "\xE2\x80\x93\xE2\x80\x94\xE2\x84\xA2"},
    {"\x8A\x9A\x8E\x9E\x9F\x83", "\xC5\xA0\xC5\xA1\xC5\xBD\xC5\xBE\xC5\xB8\xC6\x92"},
    {"\x81\x8D\x8F\x90\x9D", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    // One byte that is not UTF-8 makes every byte of the text Windows-1252,
    // the well-formed sequences too.
    {"\xC2\xB5m caf\xE9", "\xC3\x82\xC2\xB5m caf\xC3\xA9"},
    // A cut sequence, overlong forms, a surrogate and a character above
    // U+10FFFF are not UTF-8.
    {"\xE2\x82", "\xC3\xA2\xE2\x80\x9A"},
    {"\xC0\xAF", "\xC3\x80\xC2\xAF"},
    {"\xE0\x80\xAF", "\xC3\xA0\xE2\x82\xAC\xC2\xAF"},
    {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
    {"\xF4\x90\x80\x80", "\xC3\xB4\xEF\xBF\xBD\xE2\x82\xAC\xE2\x82\xAC"},
    // A long ASCII text with the one byte that is not UTF-8 at its end.
    {"SILTY SAND, COARSE\xB0", "SILTY SAND, COARSE\xC2\xB0"},
};

TEST(Markup, ReadsUtf8OrWindows1252) {
  for (const Case& c : Readings) {
    EXPECT_EQ(MarkupText(c.text), c.written) << c.text;
    EXPECT_EQ(ShownText(c.text), c.written) << c.text;
    std::string script;
    AppendScriptString(script, c.text);
    EXPECT_EQ(script, "\"" + std::string(c.written) + "\"") << c.text;
  }
}

TEST(Markup, EscapesWhatMarkupWouldRead) {
  const Case cases[] = {
      {"&", "&amp;"},
      {"<", "&lt;"},
      {">", "&gt;"},
      {"\"", "&quot;"},
      {"'", "&#39;"},
      {"&amp;", "&amp;amp;"},
      {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"\"><img src=x onerror=alert(2)>", "&quot;&gt;&lt;img src=x onerror=alert(2)&gt;"},
      {"A\"'1", "A&quot;&#39;1"},
      // An escape sequence, a tab, DEL and a NUL as blanks, not the end.
      {"\x1b[2J\tX\x7f", " [2J X "},
      {std::string_view("A\0<", 3), "A &lt;"},
      // The escapes with a text read as Windows-1252.
      {"<\xE9>\t", "&lt;\xC3\xA9&gt; "},
  };
  for (const Case& c : cases) EXPECT_EQ(MarkupText(c.text), c.written) << c.text;
  std::string appended = "<p>";
  AppendMarkupText(appended, "a<b");
  EXPECT_EQ(appended, "<p>a&lt;b");
}

TEST(Markup, TrimmedLeavesOutTheBlanksAround) {
  const Case cases[] = {
      {"  SILTY SAND ", "SILTY SAND"},
      {"   ", ""},
      {" <b> ", "&lt;b&gt;"},
      {" caf\xE9 ", "caf\xC3\xA9"},
      // Only blanks: a tab around the text shows as one.
      {"\tA ", " A"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MarkupTrimmedText(c.text), c.written) << c.text;
    std::string appended = "|";
    AppendMarkupTrimmedText(appended, c.text);
    EXPECT_EQ(appended, "|" + std::string(c.written)) << c.text;
  }
}

// A picture's text: the control characters as blanks, nothing escaped.
TEST(Markup, ShownTextEscapesNothing) {
  const Case cases[] = {
      {"AB C\x1b[2J", "AB C [2J"},
      {"<&>\"'", "<&>\"'"},
      {std::string_view("A\0B\x7f", 4), "A B "},
      {"\xE2\x80\xA8", "\xE2\x80\xA8"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownText(c.text), c.written) << c.text;
}

TEST(Markup, ScriptStringsCannotLeaveTheScript) {
  const Case cases[] = {
      {"a\"b\\c", R"("a\"b\\c")"},
      {"</script><script>alert(1)</script>", R"("\u003c/script>\u003cscript>alert(1)\u003c/script>")"},
      {"<!-- x -->", R"("\u003c!-- x -->")"},
      {"</SCRIPT", R"("\u003c/SCRIPT")"},
      {"&'>", R"("&'>")"},
      {"\n\t\x01\x1f\x7f", R"("\u000a\u0009\u0001\u001f\u007f")"},
      {std::string_view("\0", 1), R"("\u0000")"},
      // The line and paragraph separators, not their neighbour U+2027, nor
      // their bytes in a text read as Windows-1252.
      {"a\xE2\x80\xA8" "b\xE2\x80\xA9", R"("a\u2028b\u2029")"},
      {"\xE2\x80\xA7", "\"\xE2\x80\xA7\""},
      {"\xE2\x80\xA8\xFF", "\"\xC3\xA2\xE2\x82\xAC\xC2\xA8\xC3\xBF\""},
      {"\xE2\x80", "\"\xC3\xA2\xE2\x82\xAC\""},
  };
  for (const Case& c : cases) {
    std::string script = "x=";
    AppendScriptString(script, c.text);
    EXPECT_EQ(script, "x=" + std::string(c.written)) << c.text;
  }
}

// ---- UTF-8 by a second route ----

// Well-formed UTF-8 by decoding: each sequence's character from its bits,
// held to the shortest form, outside the surrogates and at most U+10FFFF.
bool DecodesAsUtf8(const std::string& bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    int more;
    std::uint32_t character, least;
    if (lead < 0x80) {
      ++at;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      more = 1, character = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      more = 2, character = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      more = 3, character = lead & 0x07, least = 0x10000;
    } else {
      return false;
    }
    if (at + more >= bytes.size()) return false;
    for (int k = 1; k <= more; ++k) {
      const auto next = static_cast<unsigned char>(bytes[at + k]);
      if ((next & 0xC0) != 0x80) return false;
      character = character << 6 | (next & 0x3F);
    }
    if (character < least || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) return false;
    at += more + 1;
  }
  return true;
}

TEST(Markup, Utf8AgreesWithADecoder) {
  // Every text of one, two and three bytes (of three, every tenth under the
  // sanitizers), some also after seven plain bytes and before nine, where
  // the check takes eight at a time.
  std::string bytes;
  for (std::uint32_t n = 0; n < (1u << 24); n += n < (1u << 16) ? 1 : Scale) {
    const int size = n < (1u << 8) ? 1 : n < (1u << 16) ? 2 : 3;
    bytes.clear();
    for (int k = size - 1; k >= 0; --k) bytes += static_cast<char>(n >> (8 * k));
    ASSERT_EQ(IsWellFormedUtf8(bytes), DecodesAsUtf8(bytes)) << n;
    if (n % 7 == 0) {
      const std::string placed = "ABCDEFG" + bytes + "123456789";
      ASSERT_EQ(IsWellFormedUtf8(placed), DecodesAsUtf8(placed)) << n;
    }
  }
  // Four-byte leads with random continuations, and random texts of bytes
  // near the edges of the ranges.
  std::mt19937_64 random(61);
  const unsigned char edges[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2,
                                 0xDF, 0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF3, 0xF4, 0xF5, 0xFF};
  for (int n = 0; n < 2000000 / Scale; ++n) {
    bytes.clear();
    const std::size_t size = n % 2 == 0 ? 4 : 1 + random() % 20;
    for (std::size_t k = 0; k < size; ++k) bytes += static_cast<char>(edges[random() % std::size(edges)]);
    if (n % 2 == 0) bytes[0] = static_cast<char>(0xF0 + random() % 8);
    ASSERT_EQ(IsWellFormedUtf8(bytes), DecodesAsUtf8(bytes)) << n;
  }
}

// Random texts of the bytes that matter: whatever they hold, every form is
// valid UTF-8, the markup holds no markup character but its references, and
// the script's string no way out of the script.
TEST(Markup, NoTextEscapesItsForm) {
  const char pieces[][4] = {"<", "/", "!", "-", "&", "\"", "'", ">", "\\", "\n", "\x7f", "a", "\xE9", "\x80",
                            "\xE2", "\x80\xA8", "\xE2\x80\xA9", "\xC2\xB5", "s", "S", "\0"};
  std::mt19937_64 random(67);
  for (int n = 0; n < 200000 / Scale; ++n) {
    std::string text;
    const std::size_t count = random() % 24;
    for (std::size_t k = 0; k < count; ++k) {
      const std::size_t piece = random() % std::size(pieces);
      text += piece + 1 == std::size(pieces) ? std::string(1, '\0') : std::string(pieces[piece]);
    }
    const std::string markup = MarkupText(text);
    const std::string shown = ShownText(text);
    std::string script;
    AppendScriptString(script, text);
    ASSERT_TRUE(IsWellFormedUtf8(markup) && IsWellFormedUtf8(shown) && IsWellFormedUtf8(script)) << text;
    ASSERT_EQ(markup.find_first_of(std::string("<>\"'\n\x7f\0", 8)), std::string::npos) << text;
    ASSERT_EQ(shown.find_first_of(std::string("\n\x7f\0", 3)), std::string::npos) << text;
    const std::string inside = script.substr(1, script.size() - 2);
    ASSERT_EQ(inside.find_first_of(std::string("<\n\x7f\0", 4)), std::string::npos) << text;
    ASSERT_EQ(inside.find("\xE2\x80\xA8"), std::string::npos) << text;
    ASSERT_EQ(inside.find("\xE2\x80\xA9"), std::string::npos) << text;
    // Each quote inside is escaped: an odd run of backslashes before it.
    for (std::size_t at = inside.find('"'); at != std::string::npos; at = inside.find('"', at + 1)) {
      std::size_t backslashes = 0;
      while (backslashes < at && inside[at - 1 - backslashes] == '\\') ++backslashes;
      ASSERT_EQ(backslashes % 2, 1u) << text;
    }
  }
}
}  // namespace
