// 3x3 placement transforms acting on row vectors (x, y, 1):
//   x' = x*m0 + y*m3 + m6,  y' = x*m1 + y*m4 + m7.
// Every Matrix* function multiplies its elementary matrix in front of the
// matrix (A := M x A), so the transform applied last is the one that acts on a
// point first: translate, scale, rotate in that order map p to p*R*S*T.
#pragma once

#include "geometry/point2.h"

#include <array>

struct TransformMatrix {
    std::array<double, 9> m{1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};

    Point2 Apply(Point2 p) const { return {p.x * m[0] + p.y * m[3] + m[6], p.x * m[1] + p.y * m[4] + m[7]}; }
};

// The offsets are single precision, as the stored values they come from.
void MatrixTranslate(TransformMatrix& matrix, float tx, float ty);
void MatrixScale(TransformMatrix& matrix, double sx, double sy);
// Counter-clockwise for a positive angle; an angle below 0.005 degrees in
// magnitude leaves the matrix unchanged.
void MatrixRotate(TransformMatrix& matrix, float degrees);
