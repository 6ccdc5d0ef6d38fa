// The ternary diagram: the fields cut by KOLVAN's lines, the dots, the note.
#include "pictures/ternary_diagram.h"

#include <cmath>
#include <cstdio>

#include "classification/class_percentages.h"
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

void MoveTo(cairo_t* cr, const TernaryShares& p, bool first) {
  double x, y;
  TernaryPosition(p, x, y);
  if (first) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
}

void PiecePath(cairo_t* cr, const std::vector<TernaryShares>& corners) {
  for (std::size_t k = 0; k < corners.size(); ++k) MoveTo(cr, corners[k], k == 0);
  cairo_close_path(cr);
}

// The fields in their light colours, their edges where the class changes,
// and each class's name in its largest piece.
void DrawFields(cairo_t* cr, const std::vector<TernaryField>& fields) {
  for (const TernaryField& field : fields) {
    const Colour c = ClassColour(field.classCode);
    SetColour(cr, {1 - (1 - c.red) * 0.22, 1 - (1 - c.green) * 0.22, 1 - (1 - c.blue) * 0.22});
    PiecePath(cr, field.corners);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);  // the same colour: no seam between pieces of a field
  }
  // An edge is a field boundary when the point just beyond its middle has
  // another class (or is outside the triangle).
  cairo_set_line_width(cr, 0.9);
  SetColour(cr, {0.35, 0.35, 0.35});
  for (const TernaryField& field : fields) {
    const TernaryShares centre = Centre(field.corners);
    for (std::size_t k = 0; k < field.corners.size(); ++k) {
      const TernaryShares& p = field.corners[k];
      const TernaryShares& q = field.corners[(k + 1) % field.corners.size()];
      const TernaryShares middle = Between(p, q, 0.5);
      const TernaryShares beyond = Between(centre, middle, 1.02);
      const bool outside = beyond.sand < 0 || beyond.silt < 0 || beyond.clay < 0;
      if (!outside && KOLVAN(0, beyond.sand, beyond.silt, beyond.clay) == field.classCode) continue;
      MoveTo(cr, p, true);
      MoveTo(cr, q, false);
      cairo_stroke(cr);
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
    double x, y;
    TernaryPosition(Centre(largest->corners), x, y);
    SetColour(cr, Ink);
    DrawText(cr, x, y + 3, ClassName(code), 8.5, Align::Centre, true);
  }
}

void DrawFrame(cairo_t* cr) {
  SetColour(cr, Ink);
  cairo_set_line_width(cr, 1.4);
  PiecePath(cr, {{100, 0, 0}, {0, 100, 0}, {0, 0, 100}});
  cairo_stroke(cr);
  // Ticks and their percents every 10 % along each side.
  for (int percent = 10; percent < 100; percent += 10) {
    double x, y;
    const std::string label = std::to_string(percent);
    TernaryPosition({static_cast<double>(percent), 0, 100.0 - percent}, x, y);  // sand, on the right side
    DrawText(cr, x + 6, y + 3, label, 8);
    TernaryPosition({0, 100.0 - percent, static_cast<double>(percent)}, x, y);  // clay, along the base
    DrawText(cr, x, y + 14, label, 8, Align::Centre);
    TernaryPosition({100.0 - percent, static_cast<double>(percent), 0}, x, y);  // silt, on the left side
    DrawText(cr, x - 6, y + 3, label, 8, Align::Right);
  }
  double x, y;
  TernaryPosition({100, 0, 0}, x, y);
  DrawText(cr, x, y - 10, "SAND (with gravel), %", 11, Align::Centre, true);
  TernaryPosition({0, 100, 0}, x, y);
  DrawText(cr, x - 4, y + 30, "SILT, %", 11, Align::Left, true);
  TernaryPosition({0, 0, 100}, x, y);
  DrawText(cr, x + 4, y + 30, "CLAY, %", 11, Align::Right, true);
}

void DrawDots(cairo_t* cr, const TernaryDiagram& diagram) {
  for (const TernaryDot& dot : diagram.dots) {
    double x, y;
    TernaryPosition(dot.shares, x, y);
    const bool open = dot.gravel >= GravellyShare;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, open ? 4 : 3.5, 0, 2 * 3.141592653589793);
    if (open) {
      SetColour(cr, {1, 1, 1});
      cairo_fill_preserve(cr);
      SetColour(cr, ClassColour(dot.classCode));
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    } else {
      SetColour(cr, ClassColour(dot.classCode));
      cairo_fill_preserve(cr);
      SetColour(cr, {1, 1, 1});
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
    }
  }
}

std::string Percent(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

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
    fields.push_back({KOLVAN(0, centre.sand, centre.silt, centre.clay), std::move(piece)});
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

void NoteTernaryRecord(TernaryDiagram& diagram, const std::string& labNumber, double gravel, double sand,
                       double silt, double clay, int16_t classCode) {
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

void DrawTernaryDiagram(cairo_t* cr, const TernaryDiagram& diagram) {
  SetColour(cr, Ink);
  DrawText(cr, TernaryWidth / 2, 26, diagram.title, 14, Align::Centre, true);
  DrawFields(cr, TernaryFields());
  DrawFrame(cr);
  DrawDots(cr, diagram);
  SetColour(cr, Ink);
  double y = Base + 62;
  for (const std::string& line : TernaryNote(diagram)) {
    DrawText(cr, 40, y, line, 9);
    y += 13;
  }
}

std::string WithDotTitles(std::string svg, const TernaryDiagram& diagram) {
  const std::size_t end = svg.rfind("</svg>");
  if (end == std::string::npos) return svg;
  std::string titles = "<g id=\"record-titles\" fill=\"#000\" fill-opacity=\"0\">\n";
  char place[64];
  for (const TernaryDot& dot : diagram.dots) {
    double x, y;
    TernaryPosition(dot.shares, x, y);
    std::snprintf(place, sizeof place, "<circle cx=\"%.2f\" cy=\"%.2f\" r=\"4.5\">", x, y);
    titles += place;
    titles += "<title>" + MarkupText(dot.labNumber) + " " + ClassName(dot.classCode) + "</title></circle>\n";
  }
  titles += "</g>\n";
  svg.insert(end, titles);
  return svg;
}
