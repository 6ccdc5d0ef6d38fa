// The gravel-sand-mud diagram: the fields of the textural groups, their
// names and key, the strip of the base's groups, the dots, the note.
#include "pictures/gravel_sand_mud_diagram.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "classification/textural_group.h"
#include "text/fixed_decimals.h"
#include "text/markup.h"

namespace {
constexpr Colour Ink = {0.1, 0.1, 0.1};
constexpr Colour EdgeInk = {0.35, 0.35, 0.35};
constexpr Colour NoGroupColour = {0.3, 0.3, 0.3};
constexpr double Side = 540;
constexpr double Left = (GravelSandMudWidth - Side) / 2, Base = 540;
constexpr TriangleFrame Frame = {Left, Base, Side};
constexpr double NameSize = 9, SmallSize = 8, KeySize = 8.5;
// Under the base: its percents, the strip of its groups, their ratios, the
// key, the note.
constexpr double StripTop = Base + 22, StripHeight = 14;
constexpr double RatioLine = StripTop + StripHeight + 12;
constexpr double KeyTop = Base + 80, KeyLineHeight = 15;
constexpr int KeyRows = 5;
constexpr double NoteTop = KeyTop + (KeyRows - 1) * KeyLineHeight + 22;

// The dots' colours, in the order of the rows of TexturalGroups. The hue
// follows the sand:mud ratio (sand yellow, muddy sand green, sandy mud
// teal, mud blue) and darkens towards brown with the gravel.
constexpr Colour GroupColours[] = {
    {0.45, 0.30, 0.15},                                          // gravel
    {0.65, 0.30, 0.10}, {0.45, 0.45, 0.15}, {0.50, 0.25, 0.50},  // sandy, muddy sandy, muddy gravel
    {0.80, 0.40, 0.05}, {0.30, 0.50, 0.15}, {0.35, 0.25, 0.60},  // gravelly sand, muddy sand, mud
    {0.88, 0.55, 0.05}, {0.25, 0.60, 0.25}, {0.10, 0.45, 0.60},  // slightly gravelly sand, muddy sand, sandy mud,
    {0.30, 0.30, 0.70},                                          // and mud
    {0.90, 0.72, 0.05}, {0.45, 0.70, 0.20}, {0.15, 0.60, 0.65},  // sand, muddy sand, sandy mud
    {0.35, 0.40, 0.85},                                          // mud
};

const char* AbbreviationOf(const char* group) {
  const TexturalGroupRow* row = TexturalGroupRowOf(group);
  return row ? row->abbreviation : "";
}

bool SameGroup(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

ScenePoint PointOf(const TrianglePoint& point) { return TrianglePosition(Frame, point); }

// The height of a piece on the picture, points.
double PieceHeight(const TrianglePiece& piece) {
  double lowest = 100, highest = 0;
  for (const TrianglePoint& p : piece) {
    lowest = std::min(lowest, p.top);
    highest = std::max(highest, p.top);
  }
  return PointOf({lowest, 100 - lowest, 0}).y - PointOf({highest, 100 - highest, 0}).y;
}

// The fields in their light colours (each titled with its group), their
// edges where the group changes.
void AddFields(Scene& scene, const std::vector<GravelSandMudField>& fields) {
  for (const GravelSandMudField& field : fields) {
    SceneItem& piece = AddPath(scene, TrianglePositions(Frame, field.corners), true);
    piece.filled = piece.stroked = true;
    piece.fill = piece.stroke = FieldColour(TexturalGroupColour(field.group));
    piece.lineWidth = 0.6;  // the same colour: no seam between pieces of a field
    piece.title = field.group;
  }
  // An edge is a field boundary when the point just beyond its middle has
  // another group (or is outside the triangle).
  for (const GravelSandMudField& field : fields) {
    const TrianglePoint centre = PieceCentre(field.corners);
    for (std::size_t k = 0; k < field.corners.size(); ++k) {
      const TrianglePoint& p = field.corners[k];
      const TrianglePoint& q = field.corners[(k + 1) % field.corners.size()];
      const TrianglePoint beyond = Between(centre, Between(p, q, 0.5), 1.02);
      if (!OutsideTriangle(beyond) && SameGroup(GroupAt(beyond), field.group)) continue;
      const ScenePoint from = PointOf(p), to = PointOf(q);
      AddLine(scene, from.x, from.y, to.x, to.y, EdgeInk, 0.9);
    }
  }
}

// Each group's letters at the middle of its field (its pieces weighted by
// their area), where the field is high enough to hold them; the groups of
// the base are named on its strip.
void AddFieldNames(Scene& scene, const std::vector<GravelSandMudField>& fields) {
  for (int k = 0; k < TexturalGroups.count; ++k) {
    const TexturalGroupRow& row = TexturalGroups.rows[k];
    TrianglePoint middle;
    double area = 0, height = 0;
    for (const GravelSandMudField& field : fields) {
      if (!SameGroup(field.group, row.group)) continue;
      const double a = PieceArea(field.corners);
      const TrianglePoint centre = PieceCentre(field.corners);
      middle = {middle.top + a * centre.top, middle.left + a * centre.left, middle.right + a * centre.right};
      area += a;
      height = std::max(height, PieceHeight(field.corners));
    }
    if (!(area > 0) || height < NameSize + 2) continue;
    const ScenePoint at = PointOf({middle.top / area, middle.left / area, middle.right / area});
    AddText(scene, at.x, at.y + NameSize / 3, row.abbreviation, NameSize, Ink, Align::Centre, true);
  }
}

// A tick outwards from a point of a side, `dx` and `dy` a step of 1 point.
void AddTick(Scene& scene, const ScenePoint& at, double dx, double dy) {
  AddLine(scene, at.x, at.y, at.x + 4 * dx, at.y + 4 * dy, Ink, 0.8);
}

// The triangle, ticks and percents every 10 % along each side (gravel up
// the right side, mud down the left, sand along the base) and at a gravel
// bound between them (5 %), and the corners' names.
void AddFrame(Scene& scene) {
  SceneItem& triangle = AddPath(scene, TrianglePositions(Frame, {{100, 0, 0}, {0, 100, 0}, {0, 0, 100}}), true);
  triangle.stroked = true;
  triangle.stroke = Ink;
  triangle.lineWidth = 1.4;
  const double across = 0.8660254037844386, up = 0.5;  // the sloping sides' outward steps
  const auto gravelTick = [&scene, across, up](double gravel) {
    const ScenePoint at = PointOf({gravel, 0, 100 - gravel});
    AddTick(scene, at, across, -up);
    AddText(scene, at.x + 7, at.y + 3, FixedText(gravel, 0), SmallSize, Ink);
  };
  for (int percent = 10; percent < 100; percent += 10) {
    const std::string label = std::to_string(percent);
    gravelTick(percent);
    ScenePoint at = PointOf({0, 100.0 - percent, static_cast<double>(percent)});  // sand, along the base
    AddTick(scene, at, 0, 1);
    AddText(scene, at.x, at.y + 14, label, SmallSize, Ink, Align::Centre);
    at = PointOf({100.0 - percent, static_cast<double>(percent), 0});  // mud, on the left side
    AddTick(scene, at, -across, -up);
    AddText(scene, at.x - 7, at.y + 3, label, SmallSize, Ink, Align::Right);
  }
  for (int k = 0; k < TexturalGroups.count; ++k) {
    const double gravel = TexturalGroups.rows[k].gravelFrom;
    if (gravel > TraceGravel && std::fmod(gravel, 10) != 0 &&
        (k == 0 || TexturalGroups.rows[k - 1].gravelFrom != gravel))
      gravelTick(gravel);
  }
  ScenePoint at = PointOf({100, 0, 0});
  AddText(scene, at.x, at.y - 10, "GRAVEL, %", 11, Ink, Align::Centre, true);
  at = PointOf({0, 100, 0});
  AddText(scene, at.x - 10, at.y + 4, "MUD, %", 11, Ink, Align::Right, true);
  at = PointOf({0, 0, 100});
  AddText(scene, at.x + 10, at.y + 4, "SAND, %", 11, Ink, Align::Left, true);
}

// A sand:mud ratio as the base's points show it: "9:1", "1:1", "1:9".
std::string RatioText(double sandToMud) {
  return sandToMud >= 1 ? FixedText(sandToMud, 0) + ":1" : "1:" + FixedText(1 / sandToMud, 0);
}

// The groups of no gravel lie along the base in a band too thin to see: a
// strip under the base repeats each one's stretch of it, in its field's
// colour and named, with the sand:mud ratio where two of them meet.
void AddBaseStrip(Scene& scene, const std::vector<GravelSandMudField>& fields) {
  struct Stretch {
    double from, to;  // x, points
    const char* group;
    TrianglePoint end;  // the base's point at its right end
  };
  std::vector<Stretch> stretches;
  for (const GravelSandMudField& field : fields) {
    Stretch stretch = {GravelSandMudWidth, 0, field.group, {}};
    int onBase = 0;
    for (const TrianglePoint& p : field.corners) {
      if (p.top != 0) continue;
      ++onBase;
      const double x = PointOf(p).x;
      stretch.from = std::min(stretch.from, x);
      if (x > stretch.to) {
        stretch.to = x;
        stretch.end = p;
      }
    }
    if (onBase >= 2 && stretch.to > stretch.from) stretches.push_back(stretch);
  }
  std::sort(stretches.begin(), stretches.end(), [](const Stretch& a, const Stretch& b) { return a.from < b.from; });
  const double labelLine = StripTop + StripHeight / 2 + KeySize / 3;
  for (std::size_t k = 0; k < stretches.size(); ++k) {
    const Stretch& s = stretches[k];
    SceneItem& cell = AddPath(scene, {{s.from, StripTop}, {s.to, StripTop}, {s.to, StripTop + StripHeight},
                                      {s.from, StripTop + StripHeight}}, true);
    cell.filled = cell.stroked = true;
    cell.fill = FieldColour(TexturalGroupColour(s.group));
    cell.stroke = EdgeInk;
    cell.lineWidth = 0.9;
    cell.title = s.group ? s.group : "";
    const char* letters = AbbreviationOf(s.group);
    if (TextWidth(letters, KeySize, true) + 4 <= s.to - s.from)
      AddText(scene, (s.from + s.to) / 2, labelLine, letters, KeySize, Ink, Align::Centre, true);
    if (k + 1 < stretches.size())
      AddText(scene, s.to, RatioLine, RatioText(s.end.right / s.end.left), SmallSize, Ink, Align::Centre);
  }
  if (stretches.empty()) return;
  AddText(scene, Left - 8, labelLine, "no gravel", SmallSize, Ink, Align::Right);
  AddText(scene, Left - 8, RatioLine, "sand:mud", SmallSize, Ink, Align::Right);
}

// Each group's swatch, letters and words, in the order of the groups'
// table, column by column.
void AddKey(Scene& scene) {
  double letters = 0, words = 0;
  for (int k = 0; k < TexturalGroups.count; ++k) {
    letters = std::max(letters, TextWidth(TexturalGroups.rows[k].abbreviation, KeySize, true));
    words = std::max(words, TextWidth(TexturalGroups.rows[k].group, KeySize));
  }
  const double swatch = 9, wordsAt = swatch + 5 + letters + 6, gap = 18;
  const double column = wordsAt + words + gap;
  const int columns = (TexturalGroups.count + KeyRows - 1) / KeyRows;
  const double start = (GravelSandMudWidth - columns * column + gap) / 2;
  for (int k = 0; k < TexturalGroups.count; ++k) {
    const TexturalGroupRow& row = TexturalGroups.rows[k];
    const double x = start + (k / KeyRows) * column, y = KeyTop + (k % KeyRows) * KeyLineHeight;
    SceneItem& box = AddPath(scene, {{x, y - swatch}, {x + swatch, y - swatch}, {x + swatch, y}, {x, y}}, true);
    box.filled = box.stroked = true;
    box.fill = FieldColour(TexturalGroupColour(row.group));
    box.stroke = TexturalGroupColour(row.group);
    box.lineWidth = 1;
    AddText(scene, x + swatch + 5, y, row.abbreviation, KeySize, Ink, Align::Left, true);
    AddText(scene, x + wordsAt, y, row.group, KeySize, Ink);
  }
}

// Each dot in its group's colour, with its lab number and group as its
// title, and with a link to `rowLink` and its row when one is given.
void AddDots(Scene& scene, const TernaryDiagram& diagram, const std::string& rowLink) {
  for (const TernaryDot& dot : diagram.dots) {
    const ScenePoint at = GravelSandMudPosition(dot.gravelSandMud);
    SceneItem& circle = AddCircle(scene, at.x, at.y, 3.5);
    circle.filled = circle.stroked = true;
    circle.fill = TexturalGroupColour(dot.texturalGroup);
    circle.stroke = {1, 1, 1};
    circle.lineWidth = 0.6;
    circle.title = ShownText(dot.labNumber) + " " + (dot.texturalGroup ? dot.texturalGroup : "no textural group");
    if (!rowLink.empty()) circle.link = rowLink + std::to_string(dot.row);
  }
}

std::string Records(long count) { return std::to_string(count) + (count == 1 ? " record" : " records"); }
}  // namespace

Colour TexturalGroupColour(const char* group) {
  const TexturalGroupRow* row = TexturalGroupRowOf(group);
  const long k = row ? row - TexturalGroups.rows : -1;
  return k >= 0 && k < static_cast<long>(std::size(GroupColours)) ? GroupColours[k] : NoGroupColour;
}

ScenePoint GravelSandMudPosition(const GravelSandMudShares& shares) { return PointOf(GravelSandMudPoint(shares)); }

std::vector<std::string> GravelSandMudNote(const TernaryDiagram& diagram) {
  std::vector<std::string> note;
  const long ungrouped = std::count_if(diagram.dots.begin(), diagram.dots.end(),
                                       [](const TernaryDot& dot) { return dot.texturalGroup == nullptr; });
  if (ungrouped > 0) {
    note.push_back("Grey marks: " + Records(ungrouped) +
                   " with no textural group (a percent the result file cannot write).");
  }
  if (const std::string drawn = DrawnDotsNote(diagram); !drawn.empty()) note.push_back(drawn);
  return note;
}

Scene GravelSandMudScene(const TernaryDiagram& diagram, const std::string& rowLink) {
  static const std::vector<GravelSandMudField> fields = GravelSandMudFields();
  Scene scene;
  scene.width = GravelSandMudWidth;
  scene.height = GravelSandMudHeight;
  AddText(scene, GravelSandMudWidth / 2, 26, ShownText(diagram.gravelSandMudTitle), 14, Ink, Align::Centre, true);
  AddFields(scene, fields);
  AddFieldNames(scene, fields);
  AddFrame(scene);
  AddBaseStrip(scene, fields);
  AddKey(scene);
  // Room for the dots and the note at once: a list of many dots that doubled
  // as it grew would hold its old room and its new one together.
  scene.items.reserve(scene.items.size() + diagram.dots.size() + 8);  // 8: the note's few lines
  AddDots(scene, diagram, rowLink);
  AddNoteLines(scene, NoteTop, GravelSandMudNote(diagram));
  return scene;
}
