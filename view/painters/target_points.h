// Where a world point lands on the device context a painter draws on: its
// logical position, converted to device units with the device flag.
#pragma once

#include "geometry/point2.h"
#include "platform/device_context.h"
#include "platform/figure_clipping.h"
#include "view/state/view_coordinates.h"
#include "view/state/view_state.h"

#include <algorithm>
#include <span>
#include <vector>

// The mapping of world points onto a painter's device context, with what it
// takes from the view (the transform, the shift to device units) read once
// for all the points of a figure rather than at every point.
class TargetMapping {
public:
    TargetMapping(const ViewState& view, int deviceFlag)
        : transform_(view.Transform()), shift_(deviceFlag ? view.LogicalToDevice({0, 0}) : IntPoint{})
    {
    }
    // The point as the view maps it: logical, or device units with the flag.
    // Logical coordinates stay within kLogicalLimit, far from overflowing
    // with the shift.
    IntPoint Point(Point2 world) const
    {
        const IntPoint logical = WorldToLogical(transform_, ToFloat(world.x), ToFloat(world.y));
        return {logical.x + shift_.x, logical.y + shift_.y};
    }
    // The same in double precision and unbounded, for figures that reach far
    // beyond anything the window shows (logical coordinates saturate).
    PointF Exact(Point2 world) const
    {
        const double perMm = double(transform_.scale) / double(transform_.zoom);
        return {perMm * world.x - transform_.originX + shift_.x,
                double(transform_.extentY) + transform_.originY - perMm * world.y + shift_.y};
    }

private:
    // Far beyond any logical coordinate and within float range, so that the
    // narrowing to the transform's floats stays defined for any double.
    static constexpr double kFar = 1.0e30;
    static float ToFloat(double v) { return float(std::clamp(v, -kFar, kFar)); }

    ViewTransform transform_;
    IntPoint shift_;  // logical to the target's units
};

IntPoint TargetPoint(const ViewState& view, Point2 world, int deviceFlag);
std::vector<IntPoint> TargetPoints(const ViewState& view, std::span<const Point2> world, int deviceFlag);
