// Picture formats: numeric fields "#..#[.#..#]" with the "%" overflow forms,
// text fields "\  \", literal characters, and the repetition of the picture.
#include "output/picture.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "output/numeric_field.h"
#include "output/plain_number.h"
#include "platform/control_characters.h"

namespace {

enum class FieldKind { None, Numeric, Text };

struct Field {
  FieldKind kind = FieldKind::None;
  std::size_t length = 0;  // characters of the picture it takes
  NumericField numeric;
};

Field FieldAt(std::string_view picture, std::size_t at) {
  Field field;
  std::size_t end = at;
  if (picture[at] == '#') {
    while (end < picture.size() && picture[end] == '#') ++end;
    field.kind = FieldKind::Numeric;
    field.numeric.integerPositions = static_cast<int>(end - at);
    if (end + 1 < picture.size() && picture[end] == '.' && picture[end + 1] == '#') {
      std::size_t point = end++;
      while (end < picture.size() && picture[end] == '#') ++end;
      field.numeric.hasPoint = true;
      field.numeric.decimalPlaces = static_cast<int>(end - point - 1);
    }
  } else if (picture[at] == '\\') {
    ++end;
    while (end < picture.size() && picture[end] == ' ') ++end;
    if (end == picture.size() || picture[end] != '\\') return field;
    ++end;
    field.kind = FieldKind::Text;
  }
  field.length = end - at;
  return field;
}

void AppendTextField(std::string& out, std::string_view text, std::size_t width) {
  if (text.size() >= width) {
    out.append(text.substr(0, width));
  } else {
    out.append(text);
    out.append(width - text.size(), ' ');
  }
}

// `control` is set when a text written may hold a control character.
void AppendField(std::string& out, const Field& field, const PrintItem& item, bool& control) {
  if (field.kind == FieldKind::Numeric && item.kind != ItemKind::Text) {
    AppendNumericField(out, item.number, field.numeric);
    return;
  }
  // A mismatched item fills the field's width as a text field would.
  std::size_t width = field.length;
  if (item.kind == ItemKind::Text) {
    control = control || HasControlCharacter(item.text);
    AppendTextField(out, item.text, width);
  } else {
    std::string plain = item.kind == ItemKind::Whole
                            ? PlainNumberText(static_cast<int16_t>(item.number))
                            : PlainNumberText(item.number);
    AppendTextField(out, plain, width);
  }
}

// ---- The picture taken apart ----

// A literal run of the picture and the field after it (none after the last
// run).
struct Segment {
  std::size_t literalStart = 0;
  std::size_t literalLength = 0;
  Field field;
};

struct ParsedPicture {
  bool parsed = false;
  std::string text;               // the picture itself
  std::vector<Segment> segments;  // the last one has no field
  bool hasField = false;
  std::size_t fieldCount = 0;
  bool hasControlCharacter = false;  // in the picture itself
};

ParsedPicture Parse(std::string_view picture) {
  ParsedPicture parsed;
  parsed.parsed = true;
  parsed.text = picture;
  parsed.hasControlCharacter = HasControlCharacter(picture);
  std::size_t at = 0;
  for (;;) {
    Segment segment;
    segment.literalStart = at;
    while (at < picture.size()) {
      const char c = picture[at];
      if ((c == '#' || c == '\\') && (segment.field = FieldAt(picture, at)).kind != FieldKind::None) break;
      ++at;
    }
    segment.literalLength = at - segment.literalStart;
    parsed.segments.push_back(segment);
    if (at == picture.size()) return parsed;
    parsed.hasField = true;
    ++parsed.fieldCount;
    at += segment.field.length;
  }
}

// The reports print the same few dozen pictures over and over: each is taken
// apart once and found again by its place in memory (the next few slots
// after its own, when that one is taken), and used only while its text is
// still the same. When all those slots hold other pictures, the first of
// them gives way.
constexpr std::size_t RememberedPictures = 256;
constexpr std::size_t SlotsTried = 8;
static_assert(RememberedPictures == 256, "the home slot is the top 8 bits of the hash");

const ParsedPicture& ParsedPictureOf(std::string_view picture) {
  static ParsedPicture remembered[RememberedPictures];
  const std::uint64_t place = reinterpret_cast<std::uintptr_t>(picture.data()) ^ picture.size();
  const std::size_t home = static_cast<std::size_t>((place * 0x9E3779B97F4A7C15ULL) >> 56);  // 0..255
  for (std::size_t k = 0; k < SlotsTried; ++k) {
    ParsedPicture& slot = remembered[(home + k) % RememberedPictures];
    if (!slot.parsed) {
      slot = Parse(picture);
      return slot;
    }
    if (slot.text == picture) return slot;
  }
  ParsedPicture& slot = remembered[home];
  slot = Parse(picture);
  return slot;
}

// ---- A whole pass in place ----

// A field's text (at most 15 bytes) copied as two words that may overlap:
// plain moves where a library call per field would cost several times more.
void CopyShortText(char* place, std::string_view text) {
  const char* from = text.data();
  const std::size_t size = text.size();
  if (size >= 8) {
    std::uint64_t first, last;
    std::memcpy(&first, from, 8);
    std::memcpy(&last, from + size - 8, 8);
    std::memcpy(place, &first, 8);
    std::memcpy(place + size - 8, &last, 8);
  } else if (size >= 4) {
    std::uint32_t first, last;
    std::memcpy(&first, from, 4);
    std::memcpy(&last, from + size - 4, 4);
    std::memcpy(place, &first, 4);
    std::memcpy(place + size - 4, &last, 4);
  } else {
    for (std::size_t k = 0; k < size; ++k) place[k] = from[k];
  }
}

// A field's text written over its place in a copy of the picture, when it is
// exactly as wide as the field is there (a number that fits, a text field):
// false otherwise (an overflow, a value that is not finite, an item of the
// other kind), and the pass is made piece by piece instead.
bool WriteFieldInPlace(char* place, const Field& field, const PrintItem& item, bool& control) {
  if (field.kind == FieldKind::Numeric && item.kind != ItemKind::Text) {
    const std::string_view text = ShortNumericFieldText(item.number, field.numeric);
    if (text.size() != field.length) return false;
    CopyShortText(place, text);
    return true;
  }
  if (field.kind != FieldKind::Text || item.kind != ItemKind::Text) return false;
  const std::size_t kept = item.text.size() < field.length ? item.text.size() : field.length;
  control = control || HasControlCharacter(item.text);
  std::memcpy(place, item.text.data(), kept);
  std::memset(place + kept, ' ', field.length - kept);
  return true;
}

// A pass that has an item for every field: its text is as long as the
// picture wherever each field's text is as wide as the field, so the
// picture is copied whole and the fields written over their places. False,
// with out as it was, where a field's text is of another width.
bool AppendWholePass(std::string& out, std::string_view picture, const ParsedPicture& parsed,
                     const PrintItem* items, bool& control) {
  const std::size_t start = out.size();
  out.append(picture);
  std::size_t next = 0;
  for (const Segment& segment : parsed.segments) {
    if (segment.field.kind == FieldKind::None) break;
    char* place = out.data() + start + segment.literalStart + segment.literalLength;
    if (!WriteFieldInPlace(place, segment.field, items[next++], control)) {
      out.resize(start);
      return false;
    }
  }
  return true;
}

// One pass piece by piece, from the item `next` on; returns the next item.
std::size_t AppendPass(std::string& out, std::string_view picture, const ParsedPicture& parsed,
                       const PrintItem* items, std::size_t count, std::size_t next, bool& control) {
  for (const Segment& segment : parsed.segments) {
    if (segment.literalLength > 0) out.append(picture.data() + segment.literalStart, segment.literalLength);
    if (segment.field.kind == FieldKind::None) break;  // the end of the picture
    if (next == count) break;
    AppendField(out, segment.field, items[next++], control);
  }
  return next;
}

}  // namespace

bool AppendPictureText(std::string& out, std::string_view picture, const PrintItem* items,
                       std::size_t count) {
  const ParsedPicture& parsed = ParsedPictureOf(picture);
  // Numbers and blanks are printable: only the picture's own text and the
  // texts written can bring a control character.
  bool mayHoldControlCharacter = parsed.hasControlCharacter;
  std::size_t next = 0;  // the next item
  for (;;) {
    const bool whole = parsed.hasField && count - next >= parsed.fieldCount &&
                       AppendWholePass(out, picture, parsed, items + next, mayHoldControlCharacter);
    if (whole)
      next += parsed.fieldCount;
    else
      next = AppendPass(out, picture, parsed, items, count, next, mayHoldControlCharacter);
    // A picture without fields is written once; one with fields is repeated
    // while items remain (output stops before the field that has none).
    if (next == count || !parsed.hasField) return mayHoldControlCharacter;
  }
}

std::string PictureText(std::string_view picture, const PrintItem* items, std::size_t count) {
  std::string text;
  AppendPictureText(text, picture, items, count);
  return text;
}

std::string PictureText(std::string_view picture, std::initializer_list<PrintItem> items) {
  return PictureText(picture, items.begin(), items.size());
}
