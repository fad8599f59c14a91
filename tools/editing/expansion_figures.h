// The figures of the stretch, cut and join tool read from their records as
// plain geometry, and the elements that replace them: lines (kinds 20, 21,
// 22) through their two stored points, circles and arcs by their value
// layout (an arc's subkind its direction).
#pragma once

#include "geometry/figure_trim.h"
#include "geometry/point2.h"
#include "geometry/stored_arc.h"
#include "tools/framework/entity_recreation.h"
#include "view/state/view_coordinates.h"

#include <optional>

class CQuendolView;

// The picks of the tool: lines, circles and arcs; ordinary lines (kind 20)
// and arcs.
inline constexpr int kPickLinesCirclesArcs = -22;
inline constexpr int kPickLinesAndArcs = -21;

inline Point2 ToPoint(WorldPoint p)
{
    return {p.x, p.y};
}

std::optional<Segment2> SegmentOf(const EntityRecord& e);
// A circle (30) or an arc (31) as its circle.
std::optional<Circle2> CircleOf(const EntityRecord& e);
// An arc (31), running counter-clockwise for subkind 1 and clockwise else.
std::optional<StoredArc> ArcOf(const EntityRecord& e);
// A line, circle or arc as the figure another is stretched or trimmed to.
std::optional<TrimBoundary> BoundaryOf(const EntityRecord& e);

// A line (20), an arc (31) or a circle (30) on the view's current floor and layer, in the
// picker's pen colour, with the pen code given (the old figure's, or the
// one the change names).
Recreation NewLine(const CQuendolView& v, const Segment2& line, std::int16_t penCode);
Recreation NewArc(const CQuendolView& v, const StoredArc& arc, std::int16_t penCode);
Recreation NewCircle(const CQuendolView& v, const Circle2& circle, std::int16_t penCode);
