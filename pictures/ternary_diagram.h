// The ternary diagram of sand (with gravel, as the classification combines
// them), silt and clay: the fields of the twelve classes cut from the
// triangle by the classification's own thresholds and ratio tests, and a dot
// per accepted record in its class's colour; and the model of a pass that
// both triangle diagrams are drawn from.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "classification/class_percentages.h"
#include "drawing/scene.h"
#include "pictures/gravel_sand_mud_fields.h"
#include "pictures/triangle.h"

// A point of the triangle, percent; sand + silt + clay = 100.
struct TernaryShares {
  double sand = 0;  // the combined sand: sand + gravel
  double silt = 0;
  double clay = 0;
};

// The point of the triangle where a share stands: sand at the top, silt at
// the lower left, clay at the lower right.
inline TrianglePoint TernaryPoint(const TernaryShares& shares) { return {shares.sand, shares.silt, shares.clay}; }

// A field of the diagram: a convex piece of the triangle in which every point
// has the one class `classCode` (3 to 12). A class's field may be several
// pieces.
struct TernaryField {
  int16_t classCode = 0;
  TrianglePiece corners;  // of TernaryPoint, in order around the piece
};

// The triangle cut along every threshold and ratio line of KOLVAN (a share
// of DominantShare or of MinorShare, two shares equal), each piece named by
// KOLVAN at a point inside it.
std::vector<TernaryField> TernaryFields();
// Whether a point lies in a field's piece or on its edge, within `slack`
// percent.
bool FieldHolds(const TernaryField& field, const TernaryShares& point, double slack = 1e-9);

// The records of a pass, from which both of its triangle diagrams are drawn
// (the sand-silt-clay one here, the gravel-sand-mud one in
// pictures/gravel_sand_mud_diagram.h): the first MostDotsDrawn are kept and
// drawn, the rest only counted, so that a run of any length holds a bounded
// list.
constexpr std::size_t MostDotsDrawn = 20000;
struct TernaryDot {
  TernaryShares shares;  // normalised to 100
  double gravel = 0;     // percent
  int16_t classCode = 0;
  GravelSandMudShares gravelSandMud;     // normalised to 100
  const char* texturalGroup = nullptr;  // of its percentages as written (WrittenTexturalGroup); null where not written
  std::string labNumber;
  long row = 0;          // the record's place among the pass's accepted records, from 1
};
struct TernaryDiagram {
  std::string title;                // of the sand-silt-clay diagram
  std::string gravelSandMudTitle;  // of the gravel-sand-mud diagram
  std::vector<TernaryDot> dots;
  long records = 0;  // every record noted, drawn or not
  long gravelly = 0;  // of them with GravellyShare of gravel or more
};
// Notes the `row`th accepted record of the pass: its class percentages, its
// class, and the textural group of its percentages as the result file
// writes them, which its statistics line names. A record whose shares do
// not add up to a finite positive total, in either triangle, is counted but
// has no dot.
void NoteTernaryRecord(TernaryDiagram& diagram, const std::string& labNumber, const ClassPercentages& percentages,
                       int16_t classCode, long row);

// The colour of a class's dots; its field is the same colour, light.
Colour ClassColour(int16_t classCode);
// The picture's size, points, and where a point of the triangle stands on it.
constexpr double TernaryWidth = 720, TernaryHeight = 700;
void TernaryPosition(const TernaryShares& shares, double& x, double& y);
// What is drawn: the title, the fields with their names, the frame, a dot
// per kept record (titled with its lab number and class, and linked to
// `rowLink` followed by its row when `rowLink` is not empty), and the lines
// of its note (TernaryNote) under the triangle.
Scene TernaryScene(const TernaryDiagram& diagram, const std::string& rowLink = "");
std::vector<std::string> TernaryNote(const TernaryDiagram& diagram);
// The note's line of a pass whose dots were not all kept ("The first 20000
// of 25000 records are drawn."), the same under both triangles; "" when all are.
std::string DrawnDotsNote(const TernaryDiagram& diagram);
// A note's lines under either triangle, from `top` down, in the same type.
void AddNoteLines(Scene& scene, double top, const std::vector<std::string>& lines);
