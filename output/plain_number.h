// The plain form of numbers: a sign position, the digits, one blank.
#pragma once
#include <cstdint>
#include <string>

// " 13 ", "-5 ", " 0 ".
std::string PlainNumberText(int16_t value);
// " 2.5 ", "-.25 ", " .3333333333333333 ", " 1D+20 ", " 1.5D-17 ".
std::string PlainNumberText(double value);
