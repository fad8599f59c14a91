#include "symbols/fitting_edge_points.h"

#include "geometry/plane_geometry.h"

namespace {

constexpr double kAtStartVertex = 0.01;

}  // namespace

std::optional<FittingEnds> FittingEndsOnEdge(Point2 edgeStart, Point2 edgeEnd, double startDistance,
                                             double length)
{
    // Written so that a length that is not a number places nothing too.
    if (!(length >= kShortestTypedFitting)) return std::nullopt;
    FittingEnds ends;
    if (OffsetPointFromSegmentStart(edgeStart, edgeEnd, startDistance + length, 0, ends.end) != 0)
        return std::nullopt;
    ends.start = edgeStart;
    if (startDistance > kAtStartVertex)
        OffsetPointFromSegmentStart(edgeStart, edgeEnd, startDistance, 0, ends.start);
    return ends;
}
