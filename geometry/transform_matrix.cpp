#include "geometry/transform_matrix.h"

#include <cmath>

namespace {

constexpr float kNegligibleDegrees = 0.005f;

// matrix := op x matrix
void PreMultiply(TransformMatrix& matrix, const std::array<double, 9>& op)
{
    const auto& a = matrix.m;
    std::array<double, 9> product{};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            product[row * 3 + col] =
                op[row * 3] * a[col] + op[row * 3 + 1] * a[3 + col] + op[row * 3 + 2] * a[6 + col];
        }
    }
    matrix.m = product;
}

}  // namespace

void MatrixTranslate(TransformMatrix& matrix, float tx, float ty)
{
    PreMultiply(matrix, {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, tx, ty, 1.0});
}

void MatrixScale(TransformMatrix& matrix, double sx, double sy)
{
    PreMultiply(matrix, {sx, 0.0, 0.0, 0.0, sy, 0.0, 0.0, 0.0, 1.0});
}

void MatrixRotate(TransformMatrix& matrix, float degrees)
{
    if (std::fabs(degrees) < kNegligibleDegrees) return;
    // This rounded 2 pi is kept so that generated figures come out exactly as
    // the ones existing drawings hold.
    const double radians = 6.283185308 / (360.0 / degrees);
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    PreMultiply(matrix, {c, s, 0.0, -s, c, 0.0, 0.0, 0.0, 1.0});
}
