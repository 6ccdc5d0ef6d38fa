// The fields of Folk's gravel-sand-mud triangle: the triangle cut along
// every bound of the textural groups, each piece named by the routine that
// names a sample's group.
#pragma once
#include <vector>

// A point of the triangle, percent; gravel + sand + mud = 100.
struct GravelSandMudShares {
  double gravel = 0;
  double sand = 0;
  double mud = 0;  // silt and clay
};

// A field of the triangle: a convex piece in which every point has the one
// textural group `group`. A group's field may be several pieces.
struct GravelSandMudField {
  const char* group = nullptr;
  std::vector<GravelSandMudShares> corners;  // in order around the piece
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
