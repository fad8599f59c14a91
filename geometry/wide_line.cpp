#include "geometry/wide_line.h"

#include "geometry/plane_geometry.h"

#include <cmath>

std::optional<Point2> ChainSegmentEnd(Point2 last, Point2 clicked, ChainAxis axis)
{
    Point2 end = clicked;
    if (axis == ChainAxis::Vertical) end = {last.x, clicked.y};
    if (axis == ChainAxis::Horizontal) end = {clicked.x, last.y};
    if (end == last) return std::nullopt;
    return end;
}

std::optional<OffsetStep> OffsetLineStep(Point2 p0, Point2 p1, WideLineSide side, double gap,
                                         const std::optional<Segment2>& previous)
{
    // Written so that a gap that is not a number draws nothing either.
    if (!(gap >= kMinOffsetGap)) return std::nullopt;
    Line2 segment;
    if (LineFromPoints(p0, p1, segment) != 0) return std::nullopt;
    Line2 offset;
    OffsetLine(segment, static_cast<int>(side), gap, offset);

    OffsetStep step;
    FootOfPerpendicular(p1, offset, step.line.end);
    Line2 before;
    const bool corner = previous && LineFromPoints(previous->start, previous->end, before) == 0 &&
                        IntersectLines(offset, before, step.line.start) == 0;
    if (!corner) {
        // Parallel lines: straight on, the previous line already ends at
        // this foot; turned back along itself, moving its end here would
        // swing it across the chain to the other side.
        FootOfPerpendicular(p0, offset, step.line.start);
        return step;
    }
    const Point2 s = step.line.start;
    const double toStart = std::hypot(previous->start.x - s.x, previous->start.y - s.y);
    const double toEnd = std::hypot(previous->end.x - s.x, previous->end.y - s.y);
    step.movedEnd = toStart < toEnd ? 0 : 1;
    return step;
}
