// The items of output statements: texts, whole numbers and doubles, and the
// separators of a plain statement.
#pragma once
#include <cstdint>
#include <string_view>

enum class ItemKind { Text, Whole, Number };

struct PrintItem {
  ItemKind kind;
  std::string_view text;  // for Text; must outlive the statement
  double number;          // for Whole (exact) and Number
};

inline PrintItem TextItem(std::string_view text) { return {ItemKind::Text, text, 0.0}; }
inline PrintItem WholeItem(int16_t value) { return {ItemKind::Whole, {}, static_cast<double>(value)}; }
inline PrintItem NumberItem(double value) { return {ItemKind::Number, {}, value}; }

// ";" the next item follows at once; "," the next item starts at the next
// print zone; EndOfLine ends the line.
enum class Separator { Semicolon, Comma, EndOfLine };

struct PlainItem {
  PrintItem item;
  Separator separator;
};
