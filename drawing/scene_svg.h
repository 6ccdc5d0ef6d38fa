// A scene written as SVG text: one element for each item (a text as a real
// <text> in DejaVu Sans), its title and its link kept. The pictures' SVG
// files and the report page's drawings are this text.
#pragma once
#include <string>
#include <string_view>

#include "drawing/scene.h"

// The items [from, to) of the scene as SVG elements, appended to `svg`.
// Consecutive dots (filled and stroked circles) that share their stroke's
// width and their fill or their stroke's colour are written in a group that
// gives them what they share: a diagram's thousands of dots are most of its
// text. Written in pieces, the text is the same but for the groups' bounds.
void AppendSvgItems(std::string& svg, const Scene& scene, std::size_t from, std::size_t to);
// A whole SVG file of the scene: its XML declaration, a root of the scene's
// size in points with its view box and font family, a white background,
// `itemsBefore` (the SVG elements of items drawn under the scene's own, such
// as a frame that every picture shares, made into text once), the items.
std::string SceneSvgFile(const Scene& scene, std::string_view itemsBefore = "");
// A coordinate or length as the SVG writes it: at most two decimals, no
// trailing zeros ("72", "72.5", "-0.25").
void AppendSvgNumber(std::string& svg, double value);
// "#rrggbb".
void AppendSvgColour(std::string& svg, Colour colour);
