/*
 * Finds which points of a figure a grip drag touches and what shape results, as functions that
 * share no state. Each match goes through SameGripPoint, and an empty optional means that the drag
 * does not apply or gives no usable shape. Arcs take two steps: ArcEndGripAt measures the old arc
 * once, and ReshapeArcByEnd applies those measures to a drop point, so one grip can serve many
 * drops.
 */
#include "tools/editing/grip_geometry.h"

#include "geometry/arc_sweep.h"
#include "geometry/plane_geometry.h"

#include <cmath>

namespace {

// Wide enough to absorb float rounding: near 100000 neighbouring floats lie about 0.008 apart.
constexpr double kSameGrip = 0.05;

Point2 Stored(Point2 p)
{
    return {float(p.x), float(p.y)};
}

}  // namespace

bool SameGripPoint(Point2 a, Point2 b)
{
    // Each axis is tested alone, so points 0.04 apart on both axes match although their distance
    // is about 0.057.
    return std::fabs(a.x - b.x) < kSameGrip && std::fabs(a.y - b.y) < kSameGrip;
}

std::optional<Point2> GripDrag::Moved(Point2 vertex) const
{
    if (mode == 2) {
        if (SameGripPoint(vertex, edgeStart) || SameGripPoint(vertex, edgeEnd))
            return Point2{vertex.x + offset.x, vertex.y + offset.y};
        return std::nullopt;
    }
    if (SameGripPoint(vertex, grabbed)) return drop;
    return std::nullopt;
}

std::vector<float> MoveGripVertices(std::span<const float> values, const GripDrag& drag)
{
    std::vector<float> moved(values.begin(), values.end());
    // Written as i + 1 < size, the test leaves an odd last value alone and holds for an empty
    // list. Every matching pair moves, so an outline that repeats its first vertex at the end
    // stays closed.
    for (std::size_t i = 0; i + 1 < moved.size(); i += 2) {
        if (const std::optional<Point2> to = drag.Moved({moved[i], moved[i + 1]})) {
            moved[i] = float(to->x);
            moved[i + 1] = float(to->y);
        }
    }
    return moved;
}

std::array<Point2, 4> CircleQuadrants(Point2 centre, double radius)
{
    // The order is relied on: facing points sit at indices 0 and 1, and 2 and 3, so that index ^ 1
    // finds the opposite one.
    return {{{centre.x - radius, centre.y},
             {centre.x + radius, centre.y},
             {centre.x, centre.y - radius},
             {centre.x, centre.y + radius}}};
}

std::optional<CircleShape> CircleOnDiameter(Point2 fixed, Point2 drop)
{
    const double radius = std::hypot(drop.x - fixed.x, drop.y - fixed.y) / 2.0;
    // Stored as a float, a radius must stay above 0.
    if (!(float(radius) > 0.0f) || !std::isfinite(radius)) return std::nullopt;
    return CircleShape{PointAtDistance(fixed, drop, radius), radius};
}

std::optional<ArcEndGrip> ArcEndGripAt(const EntityRecord& arc, Point2 grabbed)
{
    if (arc.values.size() < 5) return std::nullopt;
    const Point2 centre{arc.values[0], arc.values[1]};
    const double radius = arc.values[2];
    Point2 start, end;
    ArcEndPoints(centre, radius, arc.values[3], arc.values[4], start, end);
    // The ends as their snap points hold them.
    start = Stored(start);
    end = Stored(end);
    ArcEndGrip grip;
    grip.direction = arc.subkind;
    if (SameGripPoint(start, grabbed)) {
        grip.fixedEnd = end;
        grip.grabbedEnd = 0;
    } else if (SameGripPoint(end, grabbed)) {
        grip.fixedEnd = start;
        grip.grabbedEnd = 1;
    } else {
        return std::nullopt;
    }
    const Point2 moving = grip.grabbedEnd == 0 ? start : end;
    grip.chord = std::hypot(grip.fixedEnd.x - moving.x, grip.fixedEnd.y - moving.y);
    // The arc's middle: where the chord's perpendicular bisector meets the
    // arc.
    const Point2 middle{(moving.x + grip.fixedEnd.x) / 2.0, (moving.y + grip.fixedEnd.y) / 2.0};
    // The chord turned by a quarter and set at its middle: for ends (0, 0) and (100, 0) the middle
    // is (50, 0) and this point (50, 100).
    const Point2 across{middle.x - (grip.fixedEnd.y - moving.y), middle.y + (grip.fixedEnd.x - moving.x)};
    Line2 bisector;
    PointPair meet;
    if (LineFromPoints(middle, across, bisector) != 0) return std::nullopt;
    if (IntersectLineCircle(bisector, centre, radius, meet) != 0) return std::nullopt;
    for (int i = 0; i < meet.count; ++i) {
        const Point2 apex = meet.points[std::size_t(i)];
        // The bisector can meet the full circle on both sides of the chord; only the meeting point
        // on the arc itself measures the bulge. Start and end go in as stored, not as moving and
        // fixed, because the turn is counted from start to end.
        if (PointOnArc(apex, start, end, centre, radius, ArcTurn(arc.subkind)) == 0) {
            grip.sagitta = std::hypot(apex.x - middle.x, apex.y - middle.y);
            return grip;
        }
    }
    return std::nullopt;
}

std::optional<ArcShape> ReshapeArcByEnd(Point2 drop, const ArcEndGrip& grip)
{
    const double chord = std::hypot(grip.fixedEnd.x - drop.x, grip.fixedEnd.y - drop.y);
    if (!(grip.chord > 0.0) || !(chord > 0.0)) return std::nullopt;
    // Keeping this ratio keeps the swept angle. A half circle with chord 100 and sagitta 50,
    // dragged to chord 200, gets sagitta 100 and is still a half circle.
    const double sagitta = grip.sagitta * chord / grip.chord;
    const Point2 middle = PointAtDistance(drop, grip.fixedEnd, chord / 2.0);
    // The side of the apex, seen from the middle towards the dragged end,
    // that keeps the arc bulging as it did.
    const bool counterClockwise = grip.direction == 1;
    // Changing either the grabbed end or the direction flips the side, and changing both restores
    // it: the start of a counter-clockwise arc and the end of a clockwise one both give 1.
    const int side = (grip.grabbedEnd == 0) == counterClockwise ? 1 : -1;
    Point2 apex;
    if (OffsetPointFromSegmentStart(middle, drop, sagitta, side, apex) != 0) return std::nullopt;
    const CircleThroughPoints circle = CircleFrom3Points(drop, grip.fixedEnd, apex);
    if (!(float(circle.radius) > 0.0f) || !std::isfinite(circle.radius)) return std::nullopt;
    // The new arc runs from the drop to the fixed end, whichever end was grabbed. The circle was
    // taken through drop, fixed end, apex, which turns opposite to drop, apex, fixed end, hence
    // the minus sign.
    return ArcShape{circle.centre, circle.radius, DegreesAbout(circle.centre, drop),
                    DegreesAbout(circle.centre, grip.fixedEnd), std::int16_t(-circle.direction)};
}

std::optional<Point2> OppositeImageCorner(std::span<const float> values, Point2 grabbed)
{
    if (values.size() < 4) return std::nullopt;
    // Listed in order round the rectangle, so two steps on is the diagonal: from index 3, (3 + 2)
    // % 4 gives 1.
    const Point2 corners[4] = {
        {values[0], values[1]}, {values[0], values[3]}, {values[2], values[3]}, {values[2], values[1]}};
    for (int i = 0; i < 4; ++i) {
        if (SameGripPoint(corners[i], grabbed)) return corners[(i + 2) % 4];
    }
    return std::nullopt;
}
