// The case the program compares in: lab numbers, answers and DOS names are
// taken with their letters a to z in upper case, every other byte as it is.
#pragma once
#include <string>
#include <string_view>

inline char UpperCaseLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A letter a to z or A to Z.
inline bool IsLetter(char c) { return UpperCaseLetter(c) >= 'A' && UpperCaseLetter(c) <= 'Z'; }

// Two texts equal with their letters taken in upper case.
inline bool SameWithoutCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (UpperCaseLetter(a[i]) != UpperCaseLetter(b[i])) return false;
  return true;
}

inline std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpperCaseLetter(c);
  return upper;
}
