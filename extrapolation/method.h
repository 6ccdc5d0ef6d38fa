// The extrapolation methods of a pass and everything that varies with them:
// one table row per method.
#pragma once
#include <string_view>

enum class ExtrapolationMethod { Linear, Exponential, Mean };

struct MethodRow {
  ExtrapolationMethod method;
  double code;               // ExType as the operator's tables number it: 1, 3, 4 (no 2)
  char letter;               // the answer letter of the options dialogue
  const char* word;          // the batch form's --method word
  const char* announcement;  // begins the line of the extension message
  const char* phrase;        // ends the extrapolation report's column heading line
  const char* resultWord;    // the method's item in the result line, without its comma
  const char* filePrefix;    // begins the default result file name
};

// The row of a method.
const MethodRow& MethodRowOf(ExtrapolationMethod method);
// The method an answer's first letter (upper case) chooses: "L" Linear, "E"
// Exponential, anything else (0 for an empty answer) the default, Mean.
ExtrapolationMethod MethodOfLetter(char letter);
// The method a command line names: its word ("linear", "exponential",
// "mean") or its letter (L, E, M), in any case. False for anything else.
bool ReadMethodName(std::string_view name, ExtrapolationMethod& method);
