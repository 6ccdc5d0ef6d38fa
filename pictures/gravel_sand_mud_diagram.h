// Folk's gravel-sand-mud diagram of a pass: the fields of the textural
// groups cut from the triangle by the groups' own bounds, each named, a key
// giving each group in words, and a dot per accepted record in its group's
// colour.
#pragma once
#include <string>
#include <vector>

#include "drawing/scene.h"
#include "pictures/gravel_sand_mud_fields.h"
#include "pictures/ternary_diagram.h"

// The colour of a textural group's dots (the group as TexturalGroup names
// it); its field is the same colour, light. Grey for a null group.
Colour TexturalGroupColour(const char* group);
// The picture's size, points, and where shares of the triangle stand on it:
// gravel at the top, mud at the lower left, sand at the lower right.
constexpr double GravelSandMudWidth = 720, GravelSandMudHeight = 720;
ScenePoint GravelSandMudPosition(const GravelSandMudShares& shares);
// What is drawn: the title (the diagram's gravelSandMudTitle); the fields
// in light colours with their edges where the group changes and each group
// that is high enough named by Folk's letters; the frame with ticks and
// percents along its sides; under the base, a strip of the groups of no
// gravel (whose band along the base is only TraceGravel high) cut where the
// base is, at their sand:mud ratios; the key; a dot per kept record at its
// gravel, sand and mud (titled with its lab number and group, and linked to
// `rowLink` followed by its row when `rowLink` is not empty); and the lines
// of its note (GravelSandMudNote) under the key.
Scene GravelSandMudScene(const TernaryDiagram& diagram, const std::string& rowLink = "");
std::vector<std::string> GravelSandMudNote(const TernaryDiagram& diagram);
