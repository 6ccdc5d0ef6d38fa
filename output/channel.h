// The three output channels (screen, printer, result file), each with its
// current column, and the plain and picture statements written to them.
// Print zones are 14 columns wide; the screen and the printer are taken as 80
// wide, the result file has no width. Only on the screen does a plain item
// that does not fit the rest of a started line begin a new line.
#pragma once
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "output/picture.h"
#include "output/print_item.h"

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
// (or ";" with endLine false), and an empty line.
void PrintText(OutputChannel channel, std::string_view text, bool endLine = true);
void PrintBlankLine(OutputChannel channel);
// The new printer page: 12, 13, 10.
void NewPrinterPage();
// The current column of a channel, 0 at the start of a line (the screen's is
// the console's cursor column).
int ChannelColumn(OutputChannel channel);
// A channel that is opened anew (the result file) starts at column 0; the
// screen's column belongs to the console and is left alone.
void ResetChannelColumn(OutputChannel channel);
