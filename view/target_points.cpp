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

TargetMapping::TargetMapping(const ViewState& view, int deviceFlag)
    : transform_(view.Transform()),
      shift_(deviceFlag ? view.LogicalToDevice({0, 0}) : IntPoint{}),
      perMm_(double(transform_.scale) / double(transform_.zoom))
{
}

IntPoint TargetMapping::Point(Point2 world) const
{
    // Logical coordinates stay within kLogicalLimit, far from overflowing
    // with the shift.
    const IntPoint logical = WorldToLogical(transform_, ToFloat(world.x), ToFloat(world.y));
    return {logical.x + shift_.x, logical.y + shift_.y};
}

PointF TargetMapping::Exact(Point2 world) const
{
    return {perMm_ * world.x - transform_.originX + shift_.x,
            double(transform_.extentY) + transform_.originY - perMm_ * world.y + shift_.y};
}

IntPoint TargetPoint(const ViewState& view, Point2 world, int deviceFlag)
{
    return TargetMapping(view, deviceFlag).Point(world);
}

std::vector<IntPoint> TargetPoints(const ViewState& view, std::span<const Point2> world, int deviceFlag)
{
    const TargetMapping mapping(view, deviceFlag);
    std::vector<IntPoint> points;
    points.reserve(world.size());
    for (Point2 p : world) points.push_back(mapping.Point(p));
    return points;
}
