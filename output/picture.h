// Picture formats: numeric fields ("##.##"), text fields ("\   \") and literal
// characters, repeated while items remain.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "output/numeric_field.h"
#include "output/print_item.h"
#include "text/control_characters.h"

enum class PictureFieldKind : std::uint8_t { None, Numeric, Text };

// A field of a picture: where it stands and how many characters it takes.
struct PictureField {
  PictureFieldKind kind = PictureFieldKind::None;
  std::size_t at = 0;
  std::size_t length = 0;
  NumericField numeric;
  KeptPlaces keptPlaces = NoKeptPlaces;  // KeptPlacesOf(numeric), once for all
};

// The field that starts at `at`, or one of kind None when the character there
// starts none ("#" always does; "\" only when blanks and a "\" follow).
constexpr PictureField PictureFieldAt(std::string_view picture, std::size_t at) {
  PictureField field;
  field.at = at;
  std::size_t end = at;
  if (picture[at] == '#') {
    while (end < picture.size() && picture[end] == '#') ++end;
    field.kind = PictureFieldKind::Numeric;
    field.numeric.integerPositions = static_cast<int>(end - at);
    if (end + 1 < picture.size() && picture[end] == '.' && picture[end + 1] == '#') {
      const std::size_t point = end++;
      while (end < picture.size() && picture[end] == '#') ++end;
      field.numeric.hasPoint = true;
      field.numeric.decimalPlaces = static_cast<int>(end - point - 1);
    }
    field.keptPlaces = KeptPlacesOf(field.numeric);
  } else if (picture[at] == '\\') {
    ++end;
    while (end < picture.size() && picture[end] == ' ') ++end;
    if (end == picture.size() || picture[end] != '\\') return field;
    ++end;
    field.kind = PictureFieldKind::Text;
  }
  field.length = end - at;
  return field;
}

// The pictures of the reports have a few fields each; the result line's
// frequencies take 19.
constexpr std::size_t MostPictureFields = 20;

// A picture taken apart once: the program's own pictures by the compiler (a
// text in quotes becomes a Picture where one is asked for), others when the
// program runs. A picture of more fields than are kept here is written by
// going through its text as it is.
struct Picture {
  std::string_view text;
  std::size_t fieldCount = 0;
  bool fieldsKept = true;            // all fields are in `fields`
  bool hasControlCharacter = false;  // in the picture itself
  bool numericFieldsOnly = true;
  PictureField fields[MostPictureFields] = {};

  consteval Picture(const char* literal) : Picture(std::string_view(literal)) {}
  constexpr explicit Picture(std::string_view picture) : text(picture) {
    for (char c : picture) hasControlCharacter = hasControlCharacter || IsControlCharacter(c);
    for (std::size_t at = 0; at < picture.size();) {
      const PictureField field = (picture[at] == '#' || picture[at] == '\\')
                                     ? PictureFieldAt(picture, at)
                                     : PictureField{};
      if (field.kind == PictureFieldKind::None) {
        ++at;
        continue;
      }
      numericFieldsOnly = numericFieldsOnly && field.kind == PictureFieldKind::Numeric;
      if (fieldCount < MostPictureFields)
        fields[fieldCount] = field;
      else
        fieldsKept = false;
      ++fieldCount;
      at += field.length;
    }
  }
};

// The text the picture makes of the items: numeric fields take numbers, text
// fields take texts; output stops before the next field when items run out.
// A picture without fields is written once. An item of the wrong kind is
// written as a text field of the field's width would write it (a number as its
// plain form). A value that is not finite gives "% INF", "%-INF" or "% NAN".
std::string PictureText(std::string_view picture, const PrintItem* items, std::size_t count);
std::string PictureText(std::string_view picture, std::initializer_list<PrintItem> items);

// The same text appended to out (the channels reuse one buffer). False when
// the text appended is sure to hold no control character (neither the
// picture nor a text item has one), so that it need not be looked through.
bool AppendPicture(std::string& out, const Picture& picture, const PrintItem* items,
                   std::size_t count);
bool AppendPictureText(std::string& out, std::string_view picture, const PrintItem* items,
                       std::size_t count);
