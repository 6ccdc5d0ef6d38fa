// The reading of a text as UTF-8 or Windows-1252, and its forms: each form a
// table of what the bytes below 128 become, read by one loop that copies the
// runs of bytes kept as they are at once.
#include "text/markup.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "text/byte_scan.h"
#include "text/control_characters.h"

namespace {

// ---- UTF-8 ----

// The length of the well-formed UTF-8 sequence of two to four bytes at
// bytes[at], or 0. The second byte's range is narrower after four leads:
// E0 and F0 (no overlong forms), ED (no surrogates) and F4 (nothing above
// U+10FFFF). C0 and C1 would lead only overlong forms, F5 and above only
// characters past U+10FFFF, so they lead none.
std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t at) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + length > bytes.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (byte(at + k) < 0x80 || byte(at + k) > 0xBF) return 0;
  }
  return length;
}

// A character of the Basic Multilingual Plane in UTF-8.
void AppendUtf8(std::string& out, char32_t character) {
  if (character < 0x80) {
    out += static_cast<char>(character);
  } else if (character < 0x800) {
    out += static_cast<char>(0xC0 | character >> 6);
    out += static_cast<char>(0x80 | (character & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | character >> 12);
    out += static_cast<char>(0x80 | (character >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (character & 0x3F));
  }
}

// ---- Windows-1252 ----

// The characters of the bytes 0x80 to 0x9F, where Windows-1252 differs from
// Latin-1 (whose bytes there are control characters); U+FFFD for the five
// that it leaves undefined.
constexpr char16_t Windows1252From80[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,  // 88-8F
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,  // 98-9F
};

// A byte of 0x80 or more as its Windows-1252 character.
void AppendWindows1252Character(std::string& out, unsigned char byte) {
  AppendUtf8(out, byte < 0xA0 ? Windows1252From80[byte - 0x80] : byte);
}

// ---- The forms ----

// What a byte below 128 becomes in a form; a size of 0 keeps the byte.
struct Replacement {
  char text[7] = {};
  unsigned char size = 0;
};
using AsciiForms = std::array<Replacement, 128>;

constexpr Replacement ReplacementOf(std::string_view text) {
  Replacement replacement;
  for (std::size_t k = 0; k < text.size(); ++k) replacement.text[k] = text[k];
  replacement.size = static_cast<unsigned char>(text.size());
  return replacement;
}

constexpr AsciiForms ShownForms() {
  AsciiForms forms{};
  for (std::size_t c = 0; c < forms.size(); ++c) {
    if (IsControlCharacter(static_cast<char>(c))) forms[c] = ReplacementOf(" ");
  }
  return forms;
}

constexpr AsciiForms MarkupForms() {
  AsciiForms forms = ShownForms();
  forms['&'] = ReplacementOf("&amp;");
  forms['<'] = ReplacementOf("&lt;");
  forms['>'] = ReplacementOf("&gt;");
  forms['"'] = ReplacementOf("&quot;");
  forms['\''] = ReplacementOf("&#39;");
  return forms;
}

constexpr AsciiForms ScriptForms() {
  constexpr char Hex[] = "0123456789abcdef";
  AsciiForms forms{};
  for (std::size_t c = 0; c < forms.size(); ++c) {
    if (!IsControlCharacter(static_cast<char>(c))) continue;
    const char escape[] = {'\\', 'u', '0', '0', Hex[c >> 4], Hex[c & 15]};
    forms[c] = ReplacementOf(std::string_view(escape, sizeof escape));
  }
  forms['"'] = ReplacementOf("\\\"");
  forms['\\'] = ReplacementOf("\\\\");
  forms['<'] = ReplacementOf("\\u003c");
  return forms;
}

constexpr AsciiForms Shown = ShownForms();
constexpr AsciiForms Markup = MarkupForms();
constexpr AsciiForms Script = ScriptForms();

// U+2028 or U+2029 (E2 80 A8, E2 80 A9) at bytes[at].
bool IsLineSeparatorAt(std::string_view bytes, std::size_t at) {
  return bytes[at] == '\xE2' && at + 2 < bytes.size() && bytes[at + 1] == '\x80' &&
         (bytes[at + 2] == '\xA8' || bytes[at + 2] == '\xA9');
}

// Appends the text read as UTF-8 or Windows-1252 in the form, with U+2028
// and U+2029 escaped as a script's string needs them.
void AppendInForm(std::string& out, std::string_view bytes, const AsciiForms& forms, bool separatorsEscaped) {
  const bool utf8 = IsWellFormedUtf8(bytes);
  std::size_t kept = 0;  // the first byte not yet appended
  const auto appendKept = [&](std::size_t end) { out.append(bytes.data() + kept, end - kept); };
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (byte < 0x80) {
      const Replacement& form = forms[byte];
      if (form.size == 0) continue;
      appendKept(at);
      out.append(form.text, form.size);
    } else if (!utf8) {
      appendKept(at);
      AppendWindows1252Character(out, byte);
    } else if (separatorsEscaped && IsLineSeparatorAt(bytes, at)) {
      appendKept(at);
      out += bytes[at + 2] == '\xA8' ? "\\u2028" : "\\u2029";
      at += 2;
    } else {
      continue;
    }
    kept = at + 1;
  }
  appendKept(bytes.size());
}

std::string_view WithoutBlanksAround(std::string_view bytes) {
  while (!bytes.empty() && bytes.front() == ' ') bytes.remove_prefix(1);
  while (!bytes.empty() && bytes.back() == ' ') bytes.remove_suffix(1);
  return bytes;
}
}  // namespace

bool IsWellFormedUtf8(std::string_view bytes) {
  constexpr std::uint64_t TopBits = 0x8080808080808080ULL;
  std::size_t at = 0;
  while (at < bytes.size()) {
    // Plain ASCII, the commonest text, eight bytes at a time.
    if (at + 8 <= bytes.size() && (LoadWord<std::uint64_t>(bytes.data() + at) & TopBits) == 0) {
      at += 8;
    } else if (static_cast<unsigned char>(bytes[at]) < 0x80) {
      ++at;
    } else {
      const std::size_t length = Utf8SequenceLength(bytes, at);
      if (length == 0) return false;
      at += length;
    }
  }
  return true;
}

void AppendMarkupText(std::string& out, std::string_view bytes) { AppendInForm(out, bytes, Markup, false); }

void AppendMarkupTrimmedText(std::string& out, std::string_view bytes) {
  AppendMarkupText(out, WithoutBlanksAround(bytes));
}

void AppendShownText(std::string& out, std::string_view bytes) { AppendInForm(out, bytes, Shown, false); }

void AppendScriptString(std::string& out, std::string_view bytes) {
  out += '"';
  AppendInForm(out, bytes, Script, true);
  out += '"';
}

std::string MarkupText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  AppendMarkupText(text, bytes);
  return text;
}

std::string MarkupTrimmedText(std::string_view bytes) { return MarkupText(WithoutBlanksAround(bytes)); }

std::string ShownText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  AppendShownText(text, bytes);
  return text;
}
