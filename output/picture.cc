// Picture formats: numeric fields "#..#[.#..#]" with the "%" overflow forms,
// text fields "\  \", literal characters, and the repetition of the picture.
#include "output/picture.h"

#include <cstdint>
#include <cstring>

#include "output/numeric_field.h"
#include "output/plain_number.h"
#include "text/control_characters.h"

namespace {

void AppendTextField(std::string& out, std::string_view text, std::size_t width) {
  if (text.size() >= width) {
    out.append(text.substr(0, width));
  } else {
    out.append(text);
    out.append(width - text.size(), ' ');
  }
}

// `control` is set when a text written may hold a control character.
void AppendField(std::string& out, const PictureField& field, const PrintItem& item, bool& control) {
  if (field.kind == PictureFieldKind::Numeric && item.kind != ItemKind::Text) {
    AppendNumericField(out, item.number, field.numeric);
    return;
  }
  // A mismatched item fills the field's width as a text field would.
  const std::size_t width = field.length;
  if (item.kind == ItemKind::Text) {
    control = control || HasControlCharacter(item.text);
    AppendTextField(out, item.text, width);
  } else {
    const std::string plain = item.kind == ItemKind::Whole
                                  ? PlainNumberText(static_cast<int16_t>(item.number))
                                  : PlainNumberText(item.number);
    AppendTextField(out, plain, width);
  }
}

// ---- A whole pass in place ----

// A field's text (at most 16 bytes) copied as words that may overlap.
[[gnu::always_inline]] inline void CopyShortText(char* place, std::string_view text) {
  CopyShortBytes(place, text.data(), text.size());
}

// A field's text written over its place in a copy of the picture, when it is
// exactly as wide as the field is there (a number that fits, a text field):
// false otherwise (an overflow, a value that is not finite, an item of the
// other kind), and the pass is made piece by piece instead.
bool WriteFieldInPlace(char* place, const PictureField& field, const PrintItem& item, bool& control,
                       KeptNumberText* texts) {
  if (field.kind == PictureFieldKind::Numeric && item.kind != ItemKind::Text)
    return WriteNumericFieldInPlace(place, item.number, field.keptPlaces, field.length, texts);
  if (field.kind != PictureFieldKind::Text || item.kind != ItemKind::Text) return false;
  const std::size_t kept = item.text.size() < field.length ? item.text.size() : field.length;
  control = control || HasControlCharacter(item.text);
  // The copy of the picture holds the field as "\  \": with its two ends
  // made blanks, only the text is written over it.
  place[0] = ' ';
  place[field.length - 1] = ' ';
  if (kept <= 16)
    CopyShortText(place, item.text.substr(0, kept));
  else
    std::memcpy(place, item.text.data(), kept);
  return true;
}

// A pass that has an item for every field: its text is as long as the
// picture wherever each field's text is as wide as the field, so the
// picture is copied whole and the fields written over their places. False,
// with out as it was, where a field's text is of another width.
bool AppendWholePass(std::string& out, const Picture& picture, const PrintItem* items, bool& control) {
  const std::size_t start = out.size();
  out.append(picture.text);
  char* const copy = out.data() + start;
  KeptNumberText* const texts = keptNumberTexts;
  for (std::size_t k = 0; k < picture.fieldCount; ++k) {
    const PictureField& field = picture.fields[k];
    if (!WriteFieldInPlace(copy + field.at, field, items[k], control, texts)) {
      out.resize(start);
      return false;
    }
  }
  return true;
}

// The same for a picture of numeric fields only, the commonest: a lean loop
// of its own.
bool AppendNumericPass(std::string& out, const Picture& picture, const PrintItem* items) {
  const std::size_t start = out.size();
  out.append(picture.text);
  char* const copy = out.data() + start;
  // The count read once: the writes into the copy might otherwise be taken
  // to change it.
  const PictureField* const end = picture.fields + picture.fieldCount;
  KeptNumberText* const texts = keptNumberTexts;
  for (const PictureField* field = picture.fields; field != end; ++field, ++items) {
    if (items->kind == ItemKind::Text ||
        !WriteNumericFieldInPlace(copy + field->at, items->number, field->keptPlaces, field->length, texts)) {
      out.resize(start);
      return false;
    }
  }
  return true;
}

// One pass piece by piece, from the item `next` on, going through the
// picture's text as it is; returns the next item.
std::size_t AppendPass(std::string& out, std::string_view picture, const PrintItem* items,
                       std::size_t count, std::size_t next, bool& control) {
  std::size_t literalStart = 0;
  for (std::size_t at = 0; at < picture.size();) {
    const char c = picture[at];
    const PictureField field = (c == '#' || c == '\\') ? PictureFieldAt(picture, at) : PictureField{};
    if (field.kind == PictureFieldKind::None) {
      ++at;
      continue;
    }
    out.append(picture.substr(literalStart, at - literalStart));
    if (next == count) return next;  // output stops before the field
    AppendField(out, field, items[next++], control);
    at += field.length;
    literalStart = at;
  }
  out.append(picture.substr(literalStart));
  return next;
}

// The passes from the item `next` on, once one is not whole or fewer items
// than fields are left: the loop of passes in general.
[[gnu::noinline]] bool AppendPasses(std::string& out, const Picture& picture, const PrintItem* items,
                                    std::size_t count, std::size_t next, bool mayHoldControlCharacter) {
  const bool hasField = picture.fieldCount > 0;
  for (;;) {
    const bool whole = hasField && picture.fieldsKept && count - next >= picture.fieldCount &&
                       AppendWholePass(out, picture, items + next, mayHoldControlCharacter);
    if (whole)
      next += picture.fieldCount;
    else
      next = AppendPass(out, picture.text, items, count, next, mayHoldControlCharacter);
    // A picture without fields is written once; one with fields is repeated
    // while items remain (output stops before the field that has none).
    if (next == count || !hasField) return mayHoldControlCharacter;
  }
}

}  // namespace

bool AppendPicture(std::string& out, const Picture& picture, const PrintItem* items,
                   std::size_t count) {
  // Numbers and blanks are printable: only the picture's own text and the
  // texts written can bring a control character.
  bool mayHoldControlCharacter = picture.hasControlCharacter;
  // Most statements are whole passes: an item for each field, as often as
  // the picture is repeated.
  std::size_t next = 0;
  if (picture.fieldCount > 0 && picture.fieldsKept) {
    while (count - next >= picture.fieldCount &&
           (picture.numericFieldsOnly ? AppendNumericPass(out, picture, items + next)
                                      : AppendWholePass(out, picture, items + next, mayHoldControlCharacter)))
      next += picture.fieldCount;
    if (next == count && next > 0) return mayHoldControlCharacter;
  }
  return AppendPasses(out, picture, items, count, next, mayHoldControlCharacter);
}

bool AppendPictureText(std::string& out, std::string_view picture, const PrintItem* items,
                       std::size_t count) {
  return AppendPicture(out, Picture(picture), items, count);
}

std::string PictureText(std::string_view picture, const PrintItem* items, std::size_t count) {
  std::string text;
  AppendPictureText(text, picture, items, count);
  return text;
}

std::string PictureText(std::string_view picture, std::initializer_list<PrintItem> items) {
  return PictureText(picture, items.begin(), items.size());
}
