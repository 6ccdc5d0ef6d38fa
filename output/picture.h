// Picture formats: numeric fields ("##.##"), text fields ("\   \") and literal
// characters, repeated while items remain.
#pragma once
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "output/print_item.h"

// The text the picture makes of the items: numeric fields take numbers, text
// fields take texts; output stops before the next field when items run out.
// A picture without fields is written once. An item of the wrong kind is
// written as a text field of the field's width would write it (a number as its
// plain form). A value that is not finite gives "% INF", "%-INF" or "% NAN".
std::string PictureText(std::string_view picture, const PrintItem* items, std::size_t count);
std::string PictureText(std::string_view picture, std::initializer_list<PrintItem> items);

// The same text appended to out (the channels reuse one buffer). False when
// the text appended is sure to hold no control character (neither the
// picture nor a text item has one), so that it need not be looked through.
bool AppendPictureText(std::string& out, std::string_view picture, const PrintItem* items,
                       std::size_t count);
