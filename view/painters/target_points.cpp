/*
 * Converts world points to a painter's target units through TargetMapping, so a lone point and a
 * figure's points land alike.
 */
#include "view/painters/target_points.h"

IntPoint TargetPoint(const ViewState& view, Point2 world, int deviceFlag)
{
    return TargetMapping(view, deviceFlag).Point(world);
}

// Keeps order, count and duplicates; empty input gives an empty vector.
std::vector<IntPoint> TargetPoints(const ViewState& view, std::span<const Point2> world, int deviceFlag)
{
    const TargetMapping mapping(view, deviceFlag);
    std::vector<IntPoint> points;
    points.reserve(world.size());
    for (Point2 p : world) points.push_back(mapping.Point(p));
    return points;
}
