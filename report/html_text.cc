// Escaping for HTML, byte by byte.
#include "report/html_text.h"

namespace {
// The length of the well-formed UTF-8 sequence at text[at] (2 to 4), or 0.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  // The bounds tighten for a few leads: after E0 or F0 a lower second byte would spell a character
  // longer than it needs, and after F4 a higher one would pass U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // Tested before a later byte is read, so a sequence cut off by the end of the text counts as
  // malformed.
  if (at + length > text.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (byte(at + k) < 0x80 || byte(at + k) > 0xBF) return 0;
  }
  return length;
}
}  // namespace

std::string HtmlText(std::string_view text) {
  std::string html;
  html.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c >= 0x80) {
      const std::size_t length = Utf8SequenceLength(text, at);
      // Just one byte is given up for each U+FFFD, so a markup character after a stray lead is
      // still escaped: the bytes C3 3C give U+FFFD, then the escaped less-than sign.
      if (length == 0) {
        html += "\xEF\xBF\xBD";
        ++at;
      } else {
        html.append(text.substr(at, length));
        at += length;
      }
      continue;
    }
    switch (c) {
      case '&': html += "&amp;"; break;
      case '<': html += "&lt;"; break;
      case '>': html += "&gt;"; break;
      case '"': html += "&quot;"; break;
      case '\'': html += "&#39;"; break;
      default: html += c < 0x20 || c == 0x7F ? ' ' : static_cast<char>(c);
    }
    ++at;
  }
  return html;
}

// Blanks are removed before the escaping turns control characters into blanks, so a leading tab
// stays, as one space.
std::string HtmlTrimmedText(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return HtmlText(text);
}
