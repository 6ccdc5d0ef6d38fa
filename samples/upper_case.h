// The case the program compares in: lab numbers, answers and DOS names are
// taken with their letters a to z in upper case, every other byte as it is.
#pragma once
#include <string>
#include <string_view>

inline char UpperCaseLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpperCaseLetter(c);
  return upper;
}
