// The triangle's cuts, pieces and positions, for both triangle diagrams.
#include "pictures/triangle.h"

#include <cmath>

namespace {
// The height of a triangle of equal sides, per point of its side.
constexpr double HeightPerSide = 0.8660254037844386;

double Offset(const TriangleCut& cut, const TrianglePoint& p) {
  return cut.top * p.top + cut.left * p.left + cut.right * p.right - cut.level;
}

// The part of a convex piece on one side of a cut (`sign` +1 or -1).
TrianglePiece Clip(const TrianglePiece& piece, const TriangleCut& cut, double sign) {
  TrianglePiece kept;
  for (std::size_t k = 0; k < piece.size(); ++k) {
    const TrianglePoint& p = piece[k];
    const TrianglePoint& q = piece[(k + 1) % piece.size()];
    const double fp = sign * Offset(cut, p), fq = sign * Offset(cut, q);
    if (fp >= 0) kept.push_back(p);
    if ((fp > 0 && fq < 0) || (fp < 0 && fq > 0)) kept.push_back(Between(p, q, fp / (fp - fq)));
  }
  return kept;
}
}  // namespace

std::vector<TrianglePiece> CutTriangle(const std::vector<TriangleCut>& cuts) {
  std::vector<TrianglePiece> pieces = {{{100, 0, 0}, {0, 100, 0}, {0, 0, 100}}};
  for (const TriangleCut& cut : cuts) {
    std::vector<TrianglePiece> cutPieces;
    for (const TrianglePiece& piece : pieces) {
      for (const double sign : {1.0, -1.0}) {
        TrianglePiece part = Clip(piece, cut, sign);
        // A cut that misses a piece, or only touches it, leaves nothing on one side.
        if (part.size() >= 3 && PieceArea(part) > 1e-9) cutPieces.push_back(std::move(part));
      }
    }
    pieces.swap(cutPieces);
  }
  return pieces;
}

bool PieceHolds(const TrianglePiece& piece, const TrianglePoint& point, double slack) {
  // Inside a convex piece: on the inner side of every edge, in the plane of
  // the top and left shares.
  int positive = 0, negative = 0;
  for (std::size_t k = 0; k < piece.size(); ++k) {
    const TrianglePoint& p = piece[k];
    const TrianglePoint& q = piece[(k + 1) % piece.size()];
    const double cross = (q.top - p.top) * (point.left - p.left) - (q.left - p.left) * (point.top - p.top);
    const double length = std::hypot(q.top - p.top, q.left - p.left);
    if (cross > slack * length) ++positive;
    if (cross < -slack * length) ++negative;
  }
  return positive == 0 || negative == 0;
}

double PieceArea(const TrianglePiece& piece) {
  // In the plane of two of the shares; any two give the same area, as the
  // third is 100 less the other two.
  double area = 0;
  for (std::size_t k = 0; k < piece.size(); ++k) {
    const TrianglePoint& p = piece[k];
    const TrianglePoint& q = piece[(k + 1) % piece.size()];
    area += p.top * q.left - q.top * p.left;
  }
  return std::fabs(area);
}

TrianglePoint PieceCentre(const TrianglePiece& piece) {
  TrianglePoint centre;
  for (const TrianglePoint& p : piece) {
    centre.top += p.top / piece.size();
    centre.left += p.left / piece.size();
    centre.right += p.right / piece.size();
  }
  return centre;
}

TrianglePoint Between(const TrianglePoint& p, const TrianglePoint& q, double t) {
  return {p.top + (q.top - p.top) * t, p.left + (q.left - p.left) * t, p.right + (q.right - p.right) * t};
}

bool OutsideTriangle(const TrianglePoint& point) { return point.top < 0 || point.left < 0 || point.right < 0; }

Colour FieldColour(Colour dot) {
  return {1 - (1 - dot.red) * 0.22, 1 - (1 - dot.green) * 0.22, 1 - (1 - dot.blue) * 0.22};
}

ScenePoint TrianglePosition(const TriangleFrame& frame, const TrianglePoint& point) {
  return {frame.left + frame.side * (point.right + point.top / 2) / 100,
          frame.base - frame.side * HeightPerSide * point.top / 100};
}

std::vector<ScenePoint> TrianglePositions(const TriangleFrame& frame, const TrianglePiece& piece) {
  std::vector<ScenePoint> points;
  for (const TrianglePoint& corner : piece) points.push_back(TrianglePosition(frame, corner));
  return points;
}
