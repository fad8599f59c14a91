#include "view/target_points.h"

#include <algorithm>

namespace {

// Far beyond any logical coordinate and within float range, so that the
// narrowing to the transform's floats stays defined for any double.
constexpr double kFar = 1.0e30;

float ToFloat(double v)
{
    return float(std::clamp(v, -kFar, kFar));
}

}  // namespace

IntPoint TargetPoint(const ViewState& view, Point2 world, int deviceFlag)
{
    const IntPoint logical = view.WorldToLogical(ToFloat(world.x), ToFloat(world.y));
    return deviceFlag ? view.LogicalToDevice(logical) : logical;
}

std::vector<IntPoint> TargetPoints(const ViewState& view, std::span<const Point2> world, int deviceFlag)
{
    std::vector<IntPoint> points;
    points.reserve(world.size());
    for (Point2 p : world) points.push_back(TargetPoint(view, p, deviceFlag));
    return points;
}

