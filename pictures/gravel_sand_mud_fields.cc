// The gravel-sand-mud triangle cut into the fields of the textural groups
// by the bounds of the groups' own table.
#include "pictures/gravel_sand_mud_fields.h"

#include <cmath>

#include "classification/textural_group.h"

namespace {
using Piece = std::vector<GravelSandMudShares>;

// A line of the cuts: the points where a * gravel + b * sand + c * mud = d.
struct Cut {
  double a, b, c, d;
  bool operator==(const Cut&) const = default;
};

// A gravel bound is a line of equal gravel; a sand:mud bound r the line
// sand = r * mud from the gravel corner. Bounds of 0 are the triangle's
// own sides, and a bound that several rows share is cut once.
std::vector<Cut> CutsOfTheGroups() {
  std::vector<Cut> cuts;
  const auto add = [&cuts](const Cut& cut) {
    for (const Cut& made : cuts) {
      if (made == cut) return;
    }
    cuts.push_back(cut);
  };
  for (int k = 0; k < TexturalGroups.count; ++k) {
    const TexturalGroupRow& row = TexturalGroups.rows[k];
    if (row.gravelFrom > 0) add({1, 0, 0, row.gravelFrom});
    if (row.sandToMudFrom > 0) add({0, 1, -row.sandToMudFrom, 0});
  }
  return cuts;
}

double Offset(const Cut& cut, const GravelSandMudShares& p) {
  return cut.a * p.gravel + cut.b * p.sand + cut.c * p.mud - cut.d;
}

GravelSandMudShares Between(const GravelSandMudShares& p, const GravelSandMudShares& q, double t) {
  return {p.gravel + (q.gravel - p.gravel) * t, p.sand + (q.sand - p.sand) * t, p.mud + (q.mud - p.mud) * t};
}

// The part of a convex piece on one side of a cut (`sign` +1 or -1).
Piece Clip(const Piece& piece, const Cut& cut, double sign) {
  Piece kept;
  for (std::size_t k = 0; k < piece.size(); ++k) {
    const GravelSandMudShares& p = piece[k];
    const GravelSandMudShares& q = piece[(k + 1) % piece.size()];
    const double fp = sign * Offset(cut, p), fq = sign * Offset(cut, q);
    if (fp >= 0) kept.push_back(p);
    if ((fp > 0 && fq < 0) || (fp < 0 && fq > 0)) kept.push_back(Between(p, q, fp / (fp - fq)));
  }
  return kept;
}

// Twice the area of a piece in the plane of sand and mud.
double Area(const Piece& piece) {
  double area = 0;
  for (std::size_t k = 0; k < piece.size(); ++k) {
    const GravelSandMudShares& p = piece[k];
    const GravelSandMudShares& q = piece[(k + 1) % piece.size()];
    area += p.sand * q.mud - q.sand * p.mud;
  }
  return std::fabs(area);
}

GravelSandMudShares Centre(const Piece& piece) {
  GravelSandMudShares centre;
  for (const GravelSandMudShares& p : piece) {
    centre.gravel += p.gravel / piece.size();
    centre.sand += p.sand / piece.size();
    centre.mud += p.mud / piece.size();
  }
  return centre;
}
}  // namespace

std::vector<GravelSandMudField> GravelSandMudFields() {
  std::vector<Piece> pieces = {{{100, 0, 0}, {0, 100, 0}, {0, 0, 100}}};
  for (const Cut& cut : CutsOfTheGroups()) {
    std::vector<Piece> cutPieces;
    for (const Piece& piece : pieces) {
      for (const double sign : {1.0, -1.0}) {
        Piece part = Clip(piece, cut, sign);
        // A cut that misses a piece, or only touches it, leaves nothing on one side.
        if (part.size() >= 3 && Area(part) > 1e-9) cutPieces.push_back(std::move(part));
      }
    }
    pieces.swap(cutPieces);
  }
  std::vector<GravelSandMudField> fields;
  for (Piece& piece : pieces) {
    const GravelSandMudShares centre = Centre(piece);
    fields.push_back({TexturalGroup(centre.gravel, SandToMud(centre.sand, centre.mud)), std::move(piece)});
  }
  return fields;
}

bool FieldHolds(const GravelSandMudField& field, const GravelSandMudShares& point, double slack) {
  // Inside a convex piece: on the inner side of every edge (the pieces run
  // either way round).
  int positive = 0, negative = 0;
  const Piece& corners = field.corners;
  for (std::size_t k = 0; k < corners.size(); ++k) {
    const GravelSandMudShares& p = corners[k];
    const GravelSandMudShares& q = corners[(k + 1) % corners.size()];
    const double cross = (q.sand - p.sand) * (point.mud - p.mud) - (q.mud - p.mud) * (point.sand - p.sand);
    const double length = std::hypot(q.sand - p.sand, q.mud - p.mud);
    if (cross > slack * length) ++positive;
    if (cross < -slack * length) ++negative;
  }
  return positive == 0 || negative == 0;
}
