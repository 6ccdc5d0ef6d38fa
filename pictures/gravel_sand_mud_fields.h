// The fields of Folk's gravel-sand-mud triangle: the triangle cut along
// every bound of the textural groups, each piece named by the routine that
// names a sample's group.
#pragma once
#include <vector>

#include "pictures/triangle.h"

// A point of the triangle, percent; gravel + sand + mud = 100.
struct GravelSandMudShares {
  double gravel = 0;
  double sand = 0;
  double mud = 0;  // silt and clay
};
// The point of the triangle where shares stand, in Folk's layout: gravel at
// the top, mud at the lower left, sand at the lower right.
inline TrianglePoint GravelSandMudPoint(const GravelSandMudShares& shares) {
  return {shares.gravel, shares.mud, shares.sand};
}
inline GravelSandMudShares GravelSandMudSharesOf(const TrianglePoint& point) {
  return {point.top, point.right, point.left};
}

// A field of the triangle: a convex piece in which every point has the one
// textural group `group`. A group's field may be several pieces.
struct GravelSandMudField {
  const char* group = nullptr;
  TrianglePiece corners;  // of GravelSandMudPoint, in order around the piece
};

// The triangle cut along each gravel bound of TexturalGroups (80, 30 and 5 %
// and TraceGravel, so that the pieces of no gravel are a band TraceGravel
// high along the sand-mud side) and each of its sand:mud ratios (lines
// through the gravel corner), each piece named by TexturalGroup at a point
// inside it.
std::vector<GravelSandMudField> GravelSandMudFields();
// Whether a point lies in a field's piece or on its edge, within `slack`
// percent.
bool FieldHolds(const GravelSandMudField& field, const GravelSandMudShares& point, double slack = 1e-9);
// The textural group of a point of the triangle, as TexturalGroup names it.
const char* GroupAt(const TrianglePoint& point);
