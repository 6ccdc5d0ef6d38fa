// Numbers written with a fixed count of decimals or of significant digits,
// character for character as printf's "%.*f" and "%.*g" write them, except
// that a negative zero is written without its sign.
#pragma once
#include <cstddef>
#include <string>

// The counts the routines take; a count outside 0 to these is taken as the
// nearer end.
inline constexpr int MostFixedDecimals = 17;
inline constexpr int MostSignificantDigits = 17;

// Appends the value with `decimals` digits after the point (none and no
// point for 0): the characters of printf("%.*f", decimals, value), the exact
// binary value rounded to nearest with exact ties to even (0.125 at two
// decimals is "0.12", 2.5 at none is "2"). A result that reads as a negative
// zero ("-0", "-0.0000", from -0.0 or from a negative value that rounds to
// zero) is written without its sign. A NaN is "nan" whatever its sign, the
// infinities "inf" and "-inf".
void AppendFixed(std::string& out, double value, int decimals);

// Appends the value with `significant` digits (0 is taken as 1, as printf
// does): the characters of printf("%.*g", significant, value), with the same
// rule for a negative zero and the same texts for NaN and the infinities.
void AppendGeneral(std::string& out, double value, int significant);

// The most characters either routine writes: a sign, the 309 digits of the
// widest finite double, the point and the most decimals, and room to spare.
inline constexpr std::size_t MostNumberCharacters =
    1 + 309 + 1 + (MostFixedDecimals > MostSignificantDigits ? MostFixedDecimals : MostSignificantDigits) + 8;
// AppendFixed's characters written at `out`, which has room for
// MostNumberCharacters; returns their end. For a line of many numbers
// composed in one buffer.
char* WriteFixed(char* out, double value, int decimals);

// The same as texts of their own.
std::string FixedText(double value, int decimals);
std::string GeneralText(double value, int significant);
