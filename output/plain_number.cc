// The plain form of whole numbers and doubles: fixed notation while the
// decimal form has at most 16 digits on either side of the point, else the
// exponent notation with "D".
#include "output/plain_number.h"

#include "output/decimal_form.h"
#include "text/digit_tables.h"

namespace {

// Both sides of the point are held to this limit separately, so up to 16 digits may stand before
// it and 16 after it.
constexpr int MostFixedDigits = 16;

// The value is the digits times ten to the exponent, so the point falls after count + exponent
// digits. With digits 25, exponent 1 gives 250, -1 gives 2.5, -2 gives .25 and -3 gives .025; no
// zero is put before a leading point.
void AppendFixed(std::string& out, const DecimalDigits& form) {
  int before = form.count + form.exponent;  // digits before the point
  if (before >= form.count) {
    out.append(form.digit, form.count);
    out.append(before - form.count, '0');
  } else if (before > 0) {
    out.append(form.digit, before);
    out += '.';
    out.append(form.digit + before, form.count - before);
  } else {
    out += '.';
    out.append(-before, '0');
    out.append(form.digit, form.count);
  }
}

void AppendExponentForm(std::string& out, const DecimalDigits& form) {
  out += form.digit[0];
  if (form.count > 1) {
    out += '.';
    out.append(form.digit + 1, form.count - 1);
  }
  out += 'D';
  // The point moves to just after the first digit: 15 with exponent -18 becomes 1.5 with 2 - 18 -
  // 1 = -17.
  AppendExponentDigits(out, form.count + form.exponent - 1);
}

}  // namespace

void AppendPlainNumberText(std::string& out, int16_t value) {
  int whole = value;
  out += whole < 0 ? '-' : ' ';
  // Negating as an int keeps -32768 in range, which int16_t could not hold as 32768.
  if (whole < 0) whole = -whole;
  char digits[10];
  char* const end = digits + sizeof digits;
  out.append(WriteAllDigitsBefore(end, static_cast<std::uint32_t>(whole)), end);
  out += ' ';
}

void AppendPlainNumberText(std::string& out, double value) {
  DecimalDigits form = DecimalDigitsOf(value);
  out += form.negative ? '-' : ' ';
  if (form.notFinite) {
    out += value != value ? "NAN" : "INF";
  } else if (form.count == 1 && form.digit[0] == '0') {
    out += '0';
  } else {
    int before = form.count + form.exponent;
    // One third as 16 digits with exponent -16 has before 0 and after 16, so it just stays fixed.
    int after = form.exponent < 0 ? -form.exponent : 0;
    if (before <= MostFixedDigits && after <= MostFixedDigits)
      AppendFixed(out, form);
    else
      AppendExponentForm(out, form);
  }
  out += ' ';
}

std::string PlainNumberText(int16_t value) {
  std::string text;
  AppendPlainNumberText(text, value);
  return text;
}

std::string PlainNumberText(double value) {
  std::string text;
  AppendPlainNumberText(text, value);
  return text;
}
