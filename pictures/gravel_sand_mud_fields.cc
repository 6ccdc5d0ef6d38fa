// The gravel-sand-mud triangle cut into the fields of the textural groups
// by the bounds of the groups' own table.
#include "pictures/gravel_sand_mud_fields.h"

#include "classification/textural_group.h"

namespace {
// A gravel bound is a line of equal gravel; a sand:mud bound r the line
// sand = r * mud from the gravel corner. Bounds of 0 are the triangle's
// own sides, and a bound that several rows share is cut once.
std::vector<TriangleCut> CutsOfTheGroups() {
  std::vector<TriangleCut> cuts;
  const auto add = [&cuts](const TriangleCut& cut) {
    for (const TriangleCut& made : cuts) {
      if (made == cut) return;
    }
    cuts.push_back(cut);
  };
  for (int k = 0; k < TexturalGroups.count; ++k) {
    const TexturalGroupRow& row = TexturalGroups.rows[k];
    // Gravel is the top share, mud the left and sand the right.
    if (row.gravelFrom > 0) add({1, 0, 0, row.gravelFrom});
    if (row.sandToMudFrom > 0) add({0, -row.sandToMudFrom, 1, 0});
  }
  return cuts;
}
}  // namespace

const char* GroupAt(const TrianglePoint& point) {
  const GravelSandMudShares shares = GravelSandMudSharesOf(point);
  return TexturalGroup(shares.gravel, SandToMud(shares.sand, shares.mud));
}

std::vector<GravelSandMudField> GravelSandMudFields() {
  std::vector<GravelSandMudField> fields;
  for (TrianglePiece& piece : CutTriangle(CutsOfTheGroups())) {
    const char* group = GroupAt(PieceCentre(piece));
    fields.push_back({group, std::move(piece)});
  }
  return fields;
}

bool FieldHolds(const GravelSandMudField& field, const GravelSandMudShares& point, double slack) {
  return PieceHolds(field.corners, GravelSandMudPoint(point), slack);
}
