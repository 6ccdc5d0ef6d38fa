// The three output channels (screen, printer, result file), each with its
// current column, and the plain and picture statements written to them.
// Print zones are 14 columns wide; the screen and the printer are taken as 80
// wide, the result file has no width. Only on the screen does a plain item
// that does not fit the rest of a started line begin a new line.
#pragma once
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <type_traits>

#include "output/picture.h"
#include "output/print_item.h"
#include "text/control_characters.h"

enum class OutputChannel { Screen, Printer, ResultFile };

// A plain statement: each item followed by its separator. A statement whose
// last separator is ";" or "," leaves the line open.
void PrintPlain(OutputChannel channel, const PlainItem* items, std::size_t count);
void PrintPlain(OutputChannel channel, std::initializer_list<PlainItem> items);
// A picture statement; with endLine false the line stays open.
void PrintPicture(OutputChannel channel, const Picture& picture, const PrintItem* items,
                  std::size_t count, bool endLine = true);
void PrintPicture(OutputChannel channel, const Picture& picture,
                  std::initializer_list<PrintItem> items, bool endLine = true);
// Shorthands for the commonest plain statements: one text, then the line end
// (or ";" with endLine false), and an empty line. A text written in quotes in
// the program takes the first form: the compiler looks at it for control
// characters (it must hold none), so it is not looked at again as it is
// written. Any other text takes the second form and is.
struct PrintableText {
  std::string_view text;
  consteval PrintableText(const char* literal) : text(literal) {
    for (char c : text) {
      if (IsControlCharacter(c)) throw "a text of the program holds a control character";
    }
  }
  // A part of such a text, as substr takes it.
  constexpr PrintableText Part(std::size_t from, std::size_t count = std::string_view::npos) const {
    PrintableText part = *this;
    part.text = text.substr(from, count);
    return part;
  }
};
void PrintText(OutputChannel channel, PrintableText text, bool endLine = true);
void PrintCheckedText(OutputChannel channel, std::string_view text, bool endLine);
// The second form; a text in quotes (an array) is kept out of it.
template <typename Text>
  requires(std::is_convertible_v<const Text&, std::string_view> && !std::is_array_v<Text>)
void PrintText(OutputChannel channel, const Text& text, bool endLine = true) {
  PrintCheckedText(channel, std::string_view(text), endLine);
}
void PrintBlankLine(OutputChannel channel);
// The new printer page: 12, 13, 10.
void NewPrinterPage();
// The current column of a channel, 0 at the start of a line (the screen's is
// the screen sink's cursor column).
int ChannelColumn(OutputChannel channel);
// A channel that is opened anew (the result file) starts at column 0; the
// screen's column belongs to its cursor and is left alone. The result file's
// sink also drops a line the file before left unfinished.
void ResetChannelColumn(OutputChannel channel);
