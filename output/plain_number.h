// The plain form of numbers: a sign position, the digits, one blank.
#pragma once
#include <cstdint>
#include <string>

// " 13 ", "-5 ", " 0 ".
std::string PlainNumberText(int16_t value);
// " 2.5 ", "-.25 ", " .3333333333333333 ", " 1D+20 ", " 1.5D-17 ".
// A value that is not finite gives " INF ", "-INF " or " NAN ".
std::string PlainNumberText(double value);

// The same texts appended to out (the channels reuse one buffer).
void AppendPlainNumberText(std::string& out, int16_t value);
void AppendPlainNumberText(std::string& out, double value);
