// Where a world point lands on the device context a painter draws on: its
// logical position, converted to device units with the device flag.
#pragma once

#include "geometry/point2.h"
#include "platform/device_context.h"
#include "view/view_state.h"

#include <span>
#include <vector>

IntPoint TargetPoint(const ViewState& view, Point2 world, int deviceFlag);
std::vector<IntPoint> TargetPoints(const ViewState& view, std::span<const Point2> world, int deviceFlag);
