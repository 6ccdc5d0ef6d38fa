// The ternary diagram: the fields cut by KOLVAN's lines, the dots, the note.
#include "pictures/ternary_diagram.h"

#include <cmath>

#include "classification/class_percentages.h"
#include "results/written_percentages.h"
#include "text/fixed_decimals.h"
#include "text/markup.h"

namespace {
constexpr Colour Ink = {0.1, 0.1, 0.1};
constexpr double Side = 540;
constexpr double Left = (TernaryWidth - Side) / 2, Base = 560;
constexpr int NoteLinesShown = 6;

// Every threshold KOLVAN puts on a share (sand at the top, silt at the
// lower left, clay at the lower right), and every pair of shares it
// compares. Gravel is no corner of the triangle: its thresholds only decide
// which records the triangle classes.
const std::vector<TriangleCut> Cuts = {
    {1, 0, 0, DominantShare}, {0, 1, 0, DominantShare}, {0, 0, 1, DominantShare},
    {1, 0, 0, MinorShare},    {0, 1, 0, MinorShare},    {0, 0, 1, MinorShare},
    {1, -1, 0, 0},            {0, 1, -1, 0},            {-1, 0, 1, 0},
};

constexpr Colour ClassColours[13] = {
    {0.3, 0.3, 0.3},    {0.45, 0.30, 0.15}, {0.60, 0.45, 0.25},  // none, GRAVEL, GRAVELLY SEDIMENT
    {0.85, 0.65, 0.00}, {0.20, 0.60, 0.20}, {0.30, 0.35, 0.80},  // SAND, SILT, CLAY
    {0.65, 0.30, 0.65}, {0.10, 0.55, 0.70}, {0.45, 0.55, 0.15},  // SANDY CLAY, SILTY CLAY, CLAYEY SILT
    {0.80, 0.40, 0.10}, {0.70, 0.60, 0.20}, {0.75, 0.25, 0.35},  // SANDY SILT, SILTY SAND, CLAYEY SAND
    {0.45, 0.45, 0.45},                                          // SAND SILT CLAY
};

constexpr TriangleFrame Frame = {Left, Base, Side};

// A point of the triangle: sand, silt, clay.
ScenePoint PointOf(const TrianglePoint& point) { return TrianglePosition(Frame, point); }
std::vector<ScenePoint> PointsOf(const TrianglePiece& corners) { return TrianglePositions(Frame, corners); }

// The fields in their light colours, their edges where the class changes,
// and each class's name in its largest piece.
void AddFields(Scene& scene, const std::vector<TernaryField>& fields) {
  for (const TernaryField& field : fields) {
    SceneItem& piece = AddPath(scene, PointsOf(field.corners), true);
    piece.filled = piece.stroked = true;
    piece.fill = piece.stroke = FieldColour(ClassColour(field.classCode));
    piece.lineWidth = 0.6;  // the same colour: no seam between pieces of a field
  }
  // An edge is a field boundary when the point just beyond its middle has
  // another class (or is outside the triangle).
  for (const TernaryField& field : fields) {
    const TrianglePoint centre = PieceCentre(field.corners);
    for (std::size_t k = 0; k < field.corners.size(); ++k) {
      const TrianglePoint& p = field.corners[k];
      const TrianglePoint& q = field.corners[(k + 1) % field.corners.size()];
      const TrianglePoint middle = Between(p, q, 0.5);
      const TrianglePoint beyond = Between(centre, middle, 1.02);
      if (!OutsideTriangle(beyond) && ClassifyTexture({0, beyond.top, beyond.left, beyond.right}) == field.classCode)
        continue;
      const ScenePoint from = PointOf(p), to = PointOf(q);
      AddLine(scene, from.x, from.y, to.x, to.y, {0.35, 0.35, 0.35}, 0.9);
    }
  }
  for (int16_t code = 3; code <= 12; ++code) {
    const TernaryField* largest = nullptr;
    for (const TernaryField& field : fields) {
      if (field.classCode == code && (largest == nullptr || PieceArea(field.corners) > PieceArea(largest->corners))) {
        largest = &field;
      }
    }
    if (largest == nullptr) continue;
    const ScenePoint at = PointOf(PieceCentre(largest->corners));
    AddText(scene, at.x, at.y + 3, ClassName(code), 8.5, Ink, Align::Centre, true);
  }
}

void AddFrame(Scene& scene) {
  SceneItem& triangle = AddPath(scene, PointsOf(TrianglePiece{{100, 0, 0}, {0, 100, 0}, {0, 0, 100}}), true);
  triangle.stroked = true;
  triangle.stroke = Ink;
  triangle.lineWidth = 1.4;
  // Ticks and their percents every 10 % along each side.
  for (int percent = 10; percent < 100; percent += 10) {
    const std::string label = std::to_string(percent);
    ScenePoint at = PointOf({static_cast<double>(percent), 0, 100.0 - percent});  // sand, on the right side
    AddText(scene, at.x + 6, at.y + 3, label, 8, Ink);
    at = PointOf({0, 100.0 - percent, static_cast<double>(percent)});  // clay, along the base
    AddText(scene, at.x, at.y + 14, label, 8, Ink, Align::Centre);
    at = PointOf({100.0 - percent, static_cast<double>(percent), 0});  // silt, on the left side
    AddText(scene, at.x - 6, at.y + 3, label, 8, Ink, Align::Right);
  }
  ScenePoint at = PointOf({100, 0, 0});
  AddText(scene, at.x, at.y - 10, "SAND (with gravel), %", 11, Ink, Align::Centre, true);
  at = PointOf({0, 100, 0});
  AddText(scene, at.x - 4, at.y + 30, "SILT, %", 11, Ink, Align::Left, true);
  at = PointOf({0, 0, 100});
  AddText(scene, at.x + 4, at.y + 30, "CLAY, %", 11, Ink, Align::Right, true);
}

// Each dot with its lab number and class as its title, and with a link to
// `rowLink` and its row when one is given; a gravelly record's dot is open.
void AddDots(Scene& scene, const TernaryDiagram& diagram, const std::string& rowLink) {
  for (const TernaryDot& dot : diagram.dots) {
    const ScenePoint at = PointOf(TernaryPoint(dot.shares));
    const bool open = dot.gravel >= GravellyShare;
    SceneItem& circle = AddCircle(scene, at.x, at.y, open ? 4 : 3.5);
    circle.filled = circle.stroked = true;
    circle.fill = open ? Colour{1, 1, 1} : ClassColour(dot.classCode);
    circle.stroke = open ? ClassColour(dot.classCode) : Colour{1, 1, 1};
    circle.lineWidth = open ? 1.5 : 0.6;
    circle.title = ShownText(dot.labNumber) + " " + ClassName(dot.classCode);
    if (!rowLink.empty()) circle.link = rowLink + std::to_string(dot.row);
  }
}

std::string Percent(double value) { return FixedText(value, 1); }

}  // namespace

std::vector<TernaryField> TernaryFields() {
  std::vector<TernaryField> fields;
  for (TrianglePiece& piece : CutTriangle(Cuts)) {
    const TrianglePoint centre = PieceCentre(piece);
    fields.push_back({ClassifyTexture({0, centre.top, centre.left, centre.right}), std::move(piece)});
  }
  return fields;
}

bool FieldHolds(const TernaryField& field, const TernaryShares& point, double slack) {
  return PieceHolds(field.corners, TernaryPoint(point), slack);
}

void NoteTernaryRecord(TernaryDiagram& diagram, const std::string& labNumber, const ClassPercentages& percentages,
                       int16_t classCode, long row) {
  const double gravel = percentages.gravel, sand = percentages.sand, silt = percentages.silt,
               clay = percentages.clay;
  ++diagram.records;
  if (gravel >= GravellyShare) ++diagram.gravelly;
  if (diagram.dots.size() >= MostDotsDrawn) return;
  const double combinedSand = std::fmax(0, sand + gravel);
  const double total = combinedSand + std::fmax(0, silt) + std::fmax(0, clay);
  if (!(total > 0) || !std::isfinite(total)) return;
  // Mud is silt and clay summed, as the textural group takes it.
  const double mud = std::fmax(0, silt + clay);
  const double gravelSandMud = std::fmax(0, gravel) + std::fmax(0, sand) + mud;
  if (!(gravelSandMud > 0) || !std::isfinite(gravelSandMud)) return;
  TernaryDot dot;
  dot.shares = {100 * combinedSand / total, 100 * std::fmax(0, silt) / total, 100 * std::fmax(0, clay) / total};
  dot.gravel = gravel;
  dot.classCode = classCode;
  dot.gravelSandMud = {100 * std::fmax(0, gravel) / gravelSandMud, 100 * std::fmax(0, sand) / gravelSandMud,
                       100 * mud / gravelSandMud};
  dot.texturalGroup = WrittenTexturalGroup(percentages);
  dot.labNumber = labNumber;
  dot.row = row;
  diagram.dots.push_back(std::move(dot));
}

Colour ClassColour(int16_t classCode) { return ClassColours[classCode >= 1 && classCode <= 12 ? classCode : 0]; }

void TernaryPosition(const TernaryShares& shares, double& x, double& y) {
  const ScenePoint at = PointOf(TernaryPoint(shares));
  x = at.x;
  y = at.y;
}

std::string DrawnDotsNote(const TernaryDiagram& diagram) {
  if (diagram.records <= static_cast<long>(diagram.dots.size())) return "";
  return "The first " + std::to_string(diagram.dots.size()) + " of " + std::to_string(diagram.records) +
         " records are drawn.";
}

void AddNoteLines(Scene& scene, double top, const std::vector<std::string>& lines) {
  double y = top;
  for (const std::string& line : lines) {
    AddText(scene, 40, y, ShownText(line), 9, Ink);
    y += 13;
  }
}

std::vector<std::string> TernaryNote(const TernaryDiagram& diagram) {
  std::vector<std::string> note;
  if (diagram.gravelly > 0) {
    note.push_back("Open marks: " + std::to_string(diagram.gravelly) +
                   (diagram.gravelly == 1 ? " record" : " records") +
                   " with 10 % gravel or more, which the triangle does not class:");
    std::string line;
    long listed = 0;
    for (const TernaryDot& dot : diagram.dots) {
      if (dot.gravel < GravellyShare) continue;
      const std::string item =
          dot.labNumber + " " + ClassName(dot.classCode) + " (" + Percent(dot.gravel) + " % gravel)";
      if (line.size() + item.size() > 96) {
        if (static_cast<int>(note.size()) == NoteLinesShown - 2) break;
        note.push_back(line);
        line.clear();
      }
      line += (line.empty() ? "" : ", ") + item;
      ++listed;
    }
    if (listed < diagram.gravelly)
      line += (line.empty() ? "" : ", ") + std::string("and ") + std::to_string(diagram.gravelly - listed) + " more";
    if (!line.empty()) note.push_back(line);
  }
  if (const std::string drawn = DrawnDotsNote(diagram); !drawn.empty()) note.push_back(drawn);
  return note;
}

Scene TernaryScene(const TernaryDiagram& diagram, const std::string& rowLink) {
  static const std::vector<TernaryField> fields = TernaryFields();
  Scene scene;
  scene.width = TernaryWidth;
  scene.height = TernaryHeight;
  // Room for every item at once: a list of many dots that doubled as it grew
  // would hold its old room and its new one together.
  scene.items.reserve(fields.size() * 8 + 64 + diagram.dots.size() + NoteLinesShown + 2);
  AddText(scene, TernaryWidth / 2, 26, ShownText(diagram.title), 14, Ink, Align::Centre, true);
  AddFields(scene, fields);
  AddFrame(scene);
  AddDots(scene, diagram, rowLink);
  AddNoteLines(scene, Base + 62, TernaryNote(diagram));
  return scene;
}
