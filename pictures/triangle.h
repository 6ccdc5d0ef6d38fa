// The geometry both triangle diagrams share: a point as the shares of the
// three corners, the triangle cut into convex pieces along straight lines of
// those shares, and where a point stands on a picture.
#pragma once
#include <vector>

#include "drawing/scene.h"

// A point of the triangle as the percent of each corner: the top one, the
// lower left and the lower right; top + left + right = 100.
struct TrianglePoint {
  double top = 0, left = 0, right = 0;
};
// A convex piece of the triangle, its corners in order around it (either
// way round).
using TrianglePiece = std::vector<TrianglePoint>;

// A straight line of the triangle: the points where
// top * p.top + left * p.left + right * p.right = level.
struct TriangleCut {
  double top = 0, left = 0, right = 0, level = 0;
  bool operator==(const TriangleCut&) const = default;
};

// The whole triangle cut along each of `cuts` in turn: convex pieces that
// cover it and do not overlap. A cut that misses a piece, or only touches
// it, leaves it whole.
std::vector<TrianglePiece> CutTriangle(const std::vector<TriangleCut>& cuts);
// Whether `point` lies in the piece or on its edge, within `slack` percent.
bool PieceHolds(const TrianglePiece& piece, const TrianglePoint& point, double slack);
// Twice the piece's area, in square percent.
double PieceArea(const TrianglePiece& piece);
// The mean of the piece's corners, a point inside it.
TrianglePoint PieceCentre(const TrianglePiece& piece);
// The point the fraction `t` of the way from p to q (beyond q for t above 1).
TrianglePoint Between(const TrianglePoint& p, const TrianglePoint& q, double t);
// Whether a point lies outside the triangle: a share below 0.
bool OutsideTriangle(const TrianglePoint& point);

// The light colour a diagram fills a field with whose dots are `dot`.
Colour FieldColour(Colour dot);

// Where a diagram puts its triangle, points: the lower left corner at
// (left, base), the side `side` long, the top corner above the base's middle.
struct TriangleFrame {
  double left = 0, base = 0, side = 0;
};
ScenePoint TrianglePosition(const TriangleFrame& frame, const TrianglePoint& point);
std::vector<ScenePoint> TrianglePositions(const TriangleFrame& frame, const TrianglePiece& piece);
