// The numeric field of a picture ("##.##"): a value cut to the field's
// decimal places, right-aligned, with the "%" forms when it does not fit.
#pragma once
#include <string>
#include <string_view>

struct NumericField {
  int integerPositions = 0;  // the "#" before the point (the sign takes one)
  int decimalPlaces = 0;     // the "#" after it
  bool hasPoint = false;
};

// Appends the field's text for a value. The usual values (below 10^9, at most
// 8 places) are cut to the places as a whole number: from the binary product
// value x 10^places where that is safely away from a half, else from the
// decimal form. Every other value, and every overflow to the exponent form,
// goes by the digits. The short texts of the last values and fields (up to
// 1024) are kept, and a value printed again in the same field takes its text.
void AppendNumericField(std::string& out, double value, const NumericField& field);
// The same text where it is short (up to 14 characters) and takes the
// whole-number route or is kept: a view of it, good until the next call.
// Empty for every other value, which AppendNumericField then writes.
std::string_view ShortNumericFieldText(double value, const NumericField& field);

// The same text by the digits of the decimal form alone: the route any value
// can take, which the whole-number route must agree with byte for byte.
void AppendNumericFieldByDigits(std::string& out, double value, const NumericField& field);
