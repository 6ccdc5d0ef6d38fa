// Picture formats: numeric fields "#..#[.#..#]" with the "%" overflow forms,
// text fields "\  \", literal characters, and the repetition of the picture.
#include "output/picture.h"

#include "output/decimal_form.h"
#include "output/plain_number.h"

namespace {

// Overflow beyond this many positions switches to the exponent form.
constexpr int MostOverflowPositions = 4;

enum class FieldKind { None, Numeric, Text };

struct Field {
  FieldKind kind = FieldKind::None;
  std::size_t length = 0;  // characters of the picture it takes
  int integerPositions = 0;
  int decimalPlaces = 0;
  bool hasPoint = false;
};

Field FieldAt(std::string_view picture, std::size_t at) {
  Field field;
  std::size_t end = at;
  if (picture[at] == '#') {
    while (end < picture.size() && picture[end] == '#') ++end;
    field.kind = FieldKind::Numeric;
    field.integerPositions = static_cast<int>(end - at);
    if (end + 1 < picture.size() && picture[end] == '.' && picture[end + 1] == '#') {
      std::size_t point = end++;
      while (end < picture.size() && picture[end] == '#') ++end;
      field.hasPoint = true;
      field.decimalPlaces = static_cast<int>(end - point - 1);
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

bool IsZero(const DecimalDigits& form) { return form.count == 1 && form.digit[0] == '0'; }

void MakeZero(DecimalDigits& form) {
  form.count = 1;
  form.digit[0] = '0';
  form.exponent = 0;
}

// Keeps the first keep significant digits (keep may be 0 or below), a first
// dropped digit of 5 or more raising the last kept one, with carry.
void RoundToDigits(DecimalDigits& form, int keep) {
  if (IsZero(form) || keep >= form.count) return;
  if (keep < 0 || (keep == 0 && form.digit[0] < '5')) {
    MakeZero(form);
    return;
  }
  bool up = form.digit[keep] >= '5';
  form.exponent += form.count - keep;
  form.count = keep;
  if (up) {
    int k = keep - 1;
    while (k >= 0 && form.digit[k] == '9') form.digit[k--] = '0';
    if (k >= 0) {
      ++form.digit[k];
    } else {  // 99|5 becomes 1 at the place above
      form.exponent += keep;
      form.count = 1;
      form.digit[0] = '1';
    }
  }
  while (form.count > 1 && form.digit[form.count - 1] == '0') {
    --form.count;
    ++form.exponent;
  }
}

// Appends the digits standing for 10^high down to 10^low (high >= low - 1).
void AppendDigitsForPowers(std::string& out, const DecimalDigits& form, int high, int low) {
  int first = form.exponent + form.count - 1 - high;  // index into form.digit
  int last = form.exponent + form.count - 1 - low;
  if (first > last) return;
  if (first < 0) {
    int zeros = (last < 0 ? last : -1) - first + 1;
    out.append(zeros, '0');
    first += zeros;
  }
  if (first <= last && first < form.count) {
    int end = last < form.count ? last + 1 : form.count;
    out.append(form.digit + first, end - first);
    first = end;
  }
  if (first <= last) out.append(last - first + 1, '0');
}

int IntegerDigits(const DecimalDigits& form) {
  if (IsZero(form)) return 0;
  int before = form.count + form.exponent;
  return before > 0 ? before : 0;
}

void AppendCutValue(std::string& out, const DecimalDigits& cut, const Field& field) {
  AppendDigitsForPowers(out, cut, IntegerDigits(cut) - 1, 0);
  if (!field.hasPoint) return;
  out += '.';
  AppendDigitsForPowers(out, cut, -1, -field.decimalPlaces);
}

void AppendExponent(std::string& out, int exponent) {
  out += 'D';
  out += exponent < 0 ? '-' : '+';
  if (exponent < 0) exponent = -exponent;
  if (exponent >= 100) out += static_cast<char>('0' + exponent / 100);
  out += static_cast<char>('0' + exponent / 10 % 10);
  out += static_cast<char>('0' + exponent % 10);
}

// "%", the sign position, the mantissa with one integer digit fewer than the
// field has positions, and the exponent.
void AppendExponentOverflow(std::string& out, DecimalDigits form, const Field& field) {
  int mantissaIntegers = field.integerPositions - 1;
  int significant = mantissaIntegers + field.decimalPlaces;
  if (significant == 0) mantissaIntegers = significant = 1;
  RoundToDigits(form, significant);
  out += '%';
  out += form.negative ? '-' : ' ';
  for (int k = 0; k < mantissaIntegers; ++k) out += k < form.count ? form.digit[k] : '0';
  if (field.hasPoint) {
    out += '.';
    for (int k = mantissaIntegers; k < significant; ++k) out += k < form.count ? form.digit[k] : '0';
  }
  AppendExponent(out, form.count + form.exponent - mantissaIntegers);
}

void AppendNumericField(std::string& out, double value, const Field& field) {
  DecimalDigits form = DecimalDigitsOf(value);
  if (form.notFinite) {
    out += '%';
    out += form.negative ? '-' : ' ';
    out += value != value ? "NAN" : "INF";
    return;
  }
  DecimalDigits cut = form;
  RoundToDigits(cut, cut.count + cut.exponent + field.decimalPlaces);
  int integers = IntegerDigits(cut);
  int needed = integers + (cut.negative ? 1 : 0);
  int positions = field.integerPositions;
  if (needed <= positions) {
    bool zeroBeforePoint = integers == 0 && needed < positions;
    out.append(positions - needed - (zeroBeforePoint ? 1 : 0), ' ');
    if (cut.negative) out += '-';
    if (zeroBeforePoint) out += '0';
    AppendCutValue(out, cut, field);
  } else if (needed - positions <= MostOverflowPositions) {
    out += '%';
    if (cut.negative) out += '-';
    AppendCutValue(out, cut, field);
  } else {
    AppendExponentOverflow(out, form, field);
  }
}

void AppendTextField(std::string& out, std::string_view text, std::size_t width) {
  if (text.size() >= width) {
    out.append(text.substr(0, width));
  } else {
    out.append(text);
    out.append(width - text.size(), ' ');
  }
}

void AppendField(std::string& out, const Field& field, const PrintItem& item) {
  if (field.kind == FieldKind::Numeric && item.kind != ItemKind::Text) {
    AppendNumericField(out, item.number, field);
    return;
  }
  // A mismatched item fills the field's width as a text field would.
  std::size_t width = field.length;
  if (item.kind == ItemKind::Text) {
    AppendTextField(out, item.text, width);
  } else {
    std::string plain = item.kind == ItemKind::Whole
                            ? PlainNumberText(static_cast<int16_t>(item.number))
                            : PlainNumberText(item.number);
    AppendTextField(out, plain, width);
  }
}

}  // namespace

void AppendPictureText(std::string& out, std::string_view picture, const PrintItem* items,
                       std::size_t count) {
  std::size_t next = 0;     // the next item
  std::size_t at = 0;       // the reading position in the picture
  bool hasField = false;    // a picture without fields is written once
  for (;;) {
    std::size_t literal = at;
    Field field;
    while (at < picture.size()) {
      char c = picture[at];
      if ((c == '#' || c == '\\') && (field = FieldAt(picture, at)).kind != FieldKind::None) break;
      ++at;
    }
    out.append(picture.substr(literal, at - literal));
    if (at == picture.size()) {
      if (next == count || !hasField) return;
      at = 0;
      continue;
    }
    hasField = true;
    if (next == count) return;
    AppendField(out, field, items[next++]);
    at += field.length;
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
