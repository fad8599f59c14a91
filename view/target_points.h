// Where a world point lands on the device context a painter draws on: its
// logical position, converted to device units with the device flag.
#pragma once

#include "geometry/point2.h"
#include "platform/device_context.h"
#include "platform/figure_clipping.h"
#include "view/view_coordinates.h"
#include "view/view_state.h"

#include <span>
#include <vector>

// The mapping of world points onto a painter's device context, with what it
// takes from the view (the transform, the shift to device units) read once
// for all the points of a figure rather than at every point.
class TargetMapping {
public:
    TargetMapping(const ViewState& view, int deviceFlag);
    // The point as the view maps it: logical, or device units with the flag.
    IntPoint Point(Point2 world) const;
    // The same in double precision and unbounded, for figures that reach far
    // beyond anything the window shows (logical coordinates saturate).
    PointF Exact(Point2 world) const;

private:
    ViewTransform transform_;
    IntPoint shift_;  // logical to the target's units
    double perMm_;
};

IntPoint TargetPoint(const ViewState& view, Point2 world, int deviceFlag);
std::vector<IntPoint> TargetPoints(const ViewState& view, std::span<const Point2> world, int deviceFlag);
