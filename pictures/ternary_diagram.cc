// The ternary diagram: the fields cut by KOLVAN's lines, the dots, the note.
#include "pictures/ternary_diagram.h"

#include <cmath>

#include "classification/class_percentages.h"
#include "text/fixed_decimals.h"
#include "text/markup.h"

namespace {
constexpr Colour Ink = {0.1, 0.1, 0.1};
constexpr double Side = 540;
constexpr double Left = (TernaryWidth - Side) / 2, Base = 560;
constexpr double Height = Side * 0.8660254037844386;
constexpr int NoteLinesShown = 6;

// A line of the cuts: the points where a * sand + b * silt + c * clay = d.
struct Cut {
  double a, b, c, d;
};
// Every threshold KOLVAN puts on a share, and every pair of shares it
// compares. Gravel is no corner of the triangle: its thresholds only decide
// which records the triangle classes.
constexpr Cut Cuts[] = {
    {1, 0, 0, DominantShare}, {0, 1, 0, DominantShare}, {0, 0, 1, DominantShare},
    {1, 0, 0, MinorShare},    {0, 1, 0, MinorShare},    {0, 0, 1, MinorShare},
    {1, -1, 0, 0},            {0, 1, -1, 0},            {-1, 0, 1, 0},
};

double Offset(const Cut& cut, const TernaryShares& p) { return cut.a * p.sand + cut.b * p.silt + cut.c * p.clay - cut.d; }

TernaryShares Between(const TernaryShares& p, const TernaryShares& q, double t) {
  return {p.sand + (q.sand - p.sand) * t, p.silt + (q.silt - p.silt) * t, p.clay + (q.clay - p.clay) * t};
}

// The part of a convex piece on one side of a cut (`sign` +1 or -1).
std::vector<TernaryShares> Clip(const std::vector<TernaryShares>& piece, const Cut& cut, double sign) {
  std::vector<TernaryShares> kept;
  for (std::size_t k = 0; k < piece.size(); ++k) {
    const TernaryShares& p = piece[k];
    const TernaryShares& q = piece[(k + 1) % piece.size()];
    const double fp = sign * Offset(cut, p), fq = sign * Offset(cut, q);
    if (fp >= 0) kept.push_back(p);
    if ((fp > 0 && fq < 0) || (fp < 0 && fq > 0)) kept.push_back(Between(p, q, fp / (fp - fq)));
  }
  return kept;
}

// Twice the area of a piece in the plane of sand and silt.
double Area(const std::vector<TernaryShares>& piece) {
  double area = 0;
  for (std::size_t k = 0; k < piece.size(); ++k) {
    const TernaryShares& p = piece[k];
    const TernaryShares& q = piece[(k + 1) % piece.size()];
    area += p.sand * q.silt - q.sand * p.silt;
  }
  return std::fabs(area);
}

TernaryShares Centre(const std::vector<TernaryShares>& piece) {
  TernaryShares centre;
  for (const TernaryShares& p : piece) {
    centre.sand += p.sand / piece.size();
    centre.silt += p.silt / piece.size();
    centre.clay += p.clay / piece.size();
  }
  return centre;
}

constexpr Colour ClassColours[13] = {
    {0.3, 0.3, 0.3},    {0.45, 0.30, 0.15}, {0.60, 0.45, 0.25},  // none, GRAVEL, GRAVELLY SEDIMENT
    {0.85, 0.65, 0.00}, {0.20, 0.60, 0.20}, {0.30, 0.35, 0.80},  // SAND, SILT, CLAY
    {0.65, 0.30, 0.65}, {0.10, 0.55, 0.70}, {0.45, 0.55, 0.15},  // SANDY CLAY, SILTY CLAY, CLAYEY SILT
    {0.80, 0.40, 0.10}, {0.70, 0.60, 0.20}, {0.75, 0.25, 0.35},  // SANDY SILT, SILTY SAND, CLAYEY SAND
    {0.45, 0.45, 0.45},                                          // SAND SILT CLAY
};

ScenePoint PointOf(const TernaryShares& shares) {
  ScenePoint point;
  TernaryPosition(shares, point.x, point.y);
  return point;
}

std::vector<ScenePoint> PointsOf(const std::vector<TernaryShares>& corners) {
  std::vector<ScenePoint> points;
  for (const TernaryShares& corner : corners) points.push_back(PointOf(corner));
  return points;
}

Colour Light(Colour c) { return {1 - (1 - c.red) * 0.22, 1 - (1 - c.green) * 0.22, 1 - (1 - c.blue) * 0.22}; }

// The fields in their light colours, their edges where the class changes,
// and each class's name in its largest piece.
void AddFields(Scene& scene, const std::vector<TernaryField>& fields) {
  for (const TernaryField& field : fields) {
    SceneItem& piece = AddPath(scene, PointsOf(field.corners), true);
    piece.filled = piece.stroked = true;
    piece.fill = piece.stroke = Light(ClassColour(field.classCode));
    piece.lineWidth = 0.6;  // the same colour: no seam between pieces of a field
  }
  // An edge is a field boundary when the point just beyond its middle has
  // another class (or is outside the triangle).
  for (const TernaryField& field : fields) {
    const TernaryShares centre = Centre(field.corners);
    for (std::size_t k = 0; k < field.corners.size(); ++k) {
      const TernaryShares& p = field.corners[k];
      const TernaryShares& q = field.corners[(k + 1) % field.corners.size()];
      const TernaryShares middle = Between(p, q, 0.5);
      const TernaryShares beyond = Between(centre, middle, 1.02);
      const bool outside = beyond.sand < 0 || beyond.silt < 0 || beyond.clay < 0;
      if (!outside && ClassifyTexture({0, beyond.sand, beyond.silt, beyond.clay}) == field.classCode) continue;
      const ScenePoint from = PointOf(p), to = PointOf(q);
      AddLine(scene, from.x, from.y, to.x, to.y, {0.35, 0.35, 0.35}, 0.9);
    }
  }
  for (int16_t code = 3; code <= 12; ++code) {
    const TernaryField* largest = nullptr;
    for (const TernaryField& field : fields) {
      if (field.classCode == code && (largest == nullptr || Area(field.corners) > Area(largest->corners))) {
        largest = &field;
      }
    }
    if (largest == nullptr) continue;
    const ScenePoint at = PointOf(Centre(largest->corners));
    AddText(scene, at.x, at.y + 3, ClassName(code), 8.5, Ink, Align::Centre, true);
  }
}

void AddFrame(Scene& scene) {
  SceneItem& triangle = AddPath(scene, PointsOf({{100, 0, 0}, {0, 100, 0}, {0, 0, 100}}), true);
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
    const ScenePoint at = PointOf(dot.shares);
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
  std::vector<std::vector<TernaryShares>> pieces = {{{100, 0, 0}, {0, 100, 0}, {0, 0, 100}}};
  for (const Cut& cut : Cuts) {
    std::vector<std::vector<TernaryShares>> cutPieces;
    for (const auto& piece : pieces) {
      for (const double sign : {1.0, -1.0}) {
        std::vector<TernaryShares> part = Clip(piece, cut, sign);
        if (part.size() >= 3 && Area(part) > 1e-9) cutPieces.push_back(std::move(part));
      }
    }
    pieces.swap(cutPieces);
  }
  std::vector<TernaryField> fields;
  for (auto& piece : pieces) {
    const TernaryShares centre = Centre(piece);
    fields.push_back({ClassifyTexture({0, centre.sand, centre.silt, centre.clay}), std::move(piece)});
  }
  return fields;
}

bool FieldHolds(const TernaryField& field, const TernaryShares& point, double slack) {
  // Inside a convex piece: on the inner side of every edge (the pieces run
  // either way round).
  int positive = 0, negative = 0;
  const auto& corners = field.corners;
  for (std::size_t k = 0; k < corners.size(); ++k) {
    const TernaryShares& p = corners[k];
    const TernaryShares& q = corners[(k + 1) % corners.size()];
    const double cross = (q.sand - p.sand) * (point.silt - p.silt) - (q.silt - p.silt) * (point.sand - p.sand);
    const double length = std::hypot(q.sand - p.sand, q.silt - p.silt);
    if (cross > slack * length) ++positive;
    if (cross < -slack * length) ++negative;
  }
  return positive == 0 || negative == 0;
}

void NoteTernaryRecord(TernaryDiagram& diagram, const std::string& labNumber, const ClassPercentages& percentages,
                       int16_t classCode, long row) {
  const double gravel = percentages.gravel, sand = percentages.sand, silt = percentages.silt,
               clay = percentages.clay;
  ++diagram.records;
  if (gravel >= GravellyShare) ++diagram.gravelly;
  if (diagram.dots.size() >= MostDotsDrawn) return;
  const double combinedSand = std::fmax(0, sand + gravel), total = combinedSand + std::fmax(0, silt) + std::fmax(0, clay);
  if (!(total > 0) || !std::isfinite(total)) return;
  TernaryDot dot;
  dot.shares = {100 * combinedSand / total, 100 * std::fmax(0, silt) / total, 100 * std::fmax(0, clay) / total};
  dot.gravel = gravel;
  dot.classCode = classCode;
  dot.labNumber = labNumber;
  dot.row = row;
  diagram.dots.push_back(std::move(dot));
}

Colour ClassColour(int16_t classCode) { return ClassColours[classCode >= 1 && classCode <= 12 ? classCode : 0]; }

void TernaryPosition(const TernaryShares& shares, double& x, double& y) {
  // Sand at the top, silt at the lower left, clay at the lower right.
  x = Left + Side * (shares.clay + shares.sand / 2) / 100;
  y = Base - Height * shares.sand / 100;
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
      const std::string item = dot.labNumber + " " + ClassName(dot.classCode) + " (" + Percent(dot.gravel) + " % gravel)";
      if (line.size() + item.size() > 96) {
        if (static_cast<int>(note.size()) == NoteLinesShown - 2) break;
        note.push_back(line);
        line.clear();
      }
      line += (line.empty() ? "" : ", ") + item;
      ++listed;
    }
    if (listed < diagram.gravelly) line += (line.empty() ? "" : ", ") + std::string("and ") + std::to_string(diagram.gravelly - listed) + " more";
    if (!line.empty()) note.push_back(line);
  }
  if (diagram.records > static_cast<long>(diagram.dots.size())) {
    note.push_back("The first " + std::to_string(diagram.dots.size()) + " of " + std::to_string(diagram.records) +
                   " records are drawn.");
  }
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
  double y = Base + 62;
  for (const std::string& line : TernaryNote(diagram)) {
    AddText(scene, 40, y, ShownText(line), 9, Ink);
    y += 13;
  }
  return scene;
}
