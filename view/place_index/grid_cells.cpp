/*
 * Estimates point density from each axis's middle range, so outliers count little, and turns it
 * into a power-of-two cell side.
 */
#include "view/place_index/grid_cells.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// The value at the given fraction of the sorted values (which it reorders).
double Quantile(std::vector<double>& values, double fraction)
{
    const auto at = values.begin() + std::ptrdiff_t(fraction * double(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

}  // namespace

double PointsPerArea(std::vector<double>& xs, std::vector<double>& ys, std::size_t few)
{
    if (xs.size() < few || xs.empty()) return 0.0;
    // At least 1, so points sharing one x cannot make the area zero.
    const double width = std::max(1.0, Quantile(xs, 0.95) - Quantile(xs, 0.05));
    const double height = std::max(1.0, Quantile(ys, 0.95) - Quantile(ys, 0.05));
    // 0.9 x 0.9, the share within both ranges if x and y are independent.
    return 0.81 * double(xs.size()) / (width * height);
}

double CellSideFor(double pointsPerArea, double perCell, double smallest, double largest, double whenUnknown)
{
    if (pointsPerArea <= 0.0) return whenUnknown;
    const double side = std::clamp(std::sqrt(perCell / pointsPerArea), smallest, largest);
    // Rounds the exponent: with smallest 1, a side of 20 has log2 4.32 and becomes 16.
    return smallest * std::exp2(std::round(std::log2(side / smallest)));
}
