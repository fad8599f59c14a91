// Extending and trimming a line, circle or arc up to another figure or to a
// point. The caller reads the figures' records and passes their points,
// radii and angles; a result is the figure that replaces the old one, or
// nothing when the figures give no change.
#pragma once

#include "geometry/point2.h"
#include "geometry/stored_arc.h"

#include <optional>

// The figure a line, circle or arc is stretched or trimmed to.
struct TrimBoundary {
    enum class Kind { Segment, EndlessLine, Circle, Arc };
    Kind kind = Kind::Segment;
    Segment2 line;  // Segment and EndlessLine: through their two stored points
    StoredArc arc;  // Circle (its angles unused) and Arc
};

// The clicked-side rule: the line from `line.start` to `line.end` made to end
// at `target`, a point of its infinite line, keeping the part on the side of
// `clicked`. A target beyond an end moves that end there; one inside the line
// cuts off the part beyond it away from the clicked point. Nothing when the
// clicked point lies on neither part.
std::optional<Segment2> LineToTarget(const Segment2& line, Point2 clicked, Point2 target);

// Where a line is to end: on the boundary's infinite line, on the boundary
// circle, or on the boundary arc (the crossing nearest to `near`, the first
// on a tie); without a boundary, the foot of the perpendicular from `near`.
// Nothing for parallel lines or a boundary the line's line misses.
std::optional<Point2> LineTarget(const Segment2& line, const std::optional<TrimBoundary>& boundary,
                                 Point2 near);

// The circle cut by the boundary's infinite line or full circle: of its two
// parts between the two crossings, the one through `clicked` (a point of the
// circle). Nothing when they cross in fewer than two points: a boundary that
// only touches the circle gives no part.
std::optional<StoredArc> CircleToBoundary(const Circle2& circle, Point2 clicked,
                                          const TrimBoundary& boundary);

// The arc (direction +1 or -1) stretched or trimmed to the boundary, keeping
// the part through `clicked`: to a crossing with the boundary (a segment
// counts only between its ends; an arc boundary only along its extent) that
// lies on the arc; or, when the boundary circle crosses the arc's circle
// twice outside the arc only, lengthened through `clicked` to both crossings.
// Nothing when no crossing serves (a boundary circle that only touches the
// arc's circle outside the arc included).
std::optional<StoredArc> ArcToBoundary(const StoredArc& arc, Point2 clicked, const TrimBoundary& boundary);

// The circle's three-quarter arc, counter-clockwise, that leaves out the
// quarter (from 0, 90, 180 or 270 degrees) in which `position` lies.
StoredArc ThreeQuarterArc(const Circle2& circle, Point2 position);
