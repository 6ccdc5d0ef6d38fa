// The extrapolation methods by their ExType code: the word that announces the
// extension and the phrase that heads the report's revised column.
#pragma once

struct ExtrapolationMethod {
  double code;               // ExType, compared exactly
  const char* announcement;  // begins the line of the extension message
  const char* phrase;        // ends the report's column heading line
};

// The method of an ExType code, or nullptr for a code other than 1, 3 or 4.
const ExtrapolationMethod* MethodOf(double exType);
