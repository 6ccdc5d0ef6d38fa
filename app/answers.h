// How every operator answer is read: one typed line taken as one item, with
// "Redo from start" for an answer that is not one item (or not a number).
#pragma once
#include <string>
#include <string_view>

#include "text/upper_case.h"

// The outcome of taking a typed line as one item.
struct AnswerItem {
  bool oneItem = false;  // false: something other than the line end follows the item
  std::string text;      // the item, without its quotes and outer blanks
};

// Splits a typed line into its item (pure; no output).
AnswerItem ParseAnswer(std::string_view line);
// Whether an item is a decimal number (sign, digits, point, exponent), and
// its value; the empty item is the number 0.
bool ParseNumberAnswer(std::string_view item, double& value);

// Shows the prompt and reads a text answer, asking again after
// "Redo from start" until the answer is one item.
std::string AskText(std::string_view prompt);
// The same for a number question.
double AskNumber(std::string_view prompt);
// The first character of an answer, upper-cased; 0 for an empty answer.
char FirstLetter(std::string_view answer);
