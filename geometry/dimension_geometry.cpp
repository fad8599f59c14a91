/*
 * Dimension figures are laid out from measured points and a chosen position: linear ones by
 * projecting the points onto a parallel line and then ordering its ends through a direction table,
 * radius ones along the ray from the centre, angle ones as an arc through the position. Chains of
 * points are sorted along one axis, and an arc can be searched from its nearer end. Angles are
 * handled in degrees throughout, and no function keeps state between calls.
 */
#include "geometry/dimension_geometry.h"

#include "geometry/arc_sweep.h"
#include "geometry/point_sorting.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
// Below this squared length the normal of the measured line names no line.
constexpr double kSmallestNormal = 1e-4;
// The one cell of the distance table decided by the line's direction.
constexpr double kSwapBeyondDegrees = 134.0;

// Divides by the squared normal a*a + b*b, so the caller must have ruled out a line whose a and b
// are both zero; ProjectDimensionLine does so with kSmallestNormal.
Point2 FootOn(const Line2& line, Point2 p)
{
    const double n = line.a * line.a + line.b * line.b;
    return {(line.b * line.b * p.x - line.a * line.b * p.y - line.a * line.c) / n,
            (line.a * line.a * p.y - line.a * line.b * p.x - line.b * line.c) / n};
}

// An angle brought to [0, 360).
double NormalisedDegrees(double degrees)
{
    double angle = std::fmod(degrees, 360.0);
    if (angle < 0.0) angle += 360.0;
    // Adding 360 to a tiny negative remainder such as -1e-20 rounds to exactly 360, which is
    // folded to 0 to keep the range half open.
    return angle >= 360.0 ? 0.0 : angle;
}

}  // namespace

// clang-format off
const EndOrderTable kDistanceEndOrders = {
    // reference: up            down            right                    left
    /* up    */ {EndOrder::Keep,    EndOrder::Swap,    EndOrder::SwapBeyond134, EndOrder::Keep},
    /* down  */ {EndOrder::Swap,    EndOrder::Keep,    EndOrder::Swap,          EndOrder::Reverse},
    /* right */ {EndOrder::Keep,    EndOrder::Keep,    EndOrder::Keep,          EndOrder::Keep},
    /* left  */ {EndOrder::Reverse, EndOrder::Reverse, EndOrder::Keep,          EndOrder::Keep},
};
// Differs from the distance table in three cells: up/down, up/right and down/up keep the order
// here.
const EndOrderTable kDiameterEndOrders = {
    /* up    */ {EndOrder::Keep,    EndOrder::Keep,    EndOrder::Keep,          EndOrder::Keep},
    /* down  */ {EndOrder::Keep,    EndOrder::Keep,    EndOrder::Swap,          EndOrder::Reverse},
    /* right */ {EndOrder::Keep,    EndOrder::Keep,    EndOrder::Keep,          EndOrder::Keep},
    /* left  */ {EndOrder::Reverse, EndOrder::Reverse, EndOrder::Keep,          EndOrder::Keep},
};
// clang-format on

DimensionLineEnds ProjectDimensionLine(Point2 p1, Point2 p2, Point2 position)
{
    DimensionLineEnds ends;
    Line2 line;
    if (LineFromPoints(p1, p2, line) != 0) return ends;
    if (line.a * line.a + line.b * line.b < kSmallestNormal) {
        ends.result = ProjectionResult::Degenerate;
        return ends;
    }
    if (FootOn(line, position) == position) {
        ends.result = ProjectionResult::OnTheLine;
        return ends;
    }
    // The parallel shares a and b with the measured line and has c solved to pass through
    // position. For p1 (0, 0), p2 (10, 0) and position (3, 5) the ends become (0, 5) and (10, 5).
    const Line2 parallel{line.a, line.b, -(line.a * position.x + line.b * position.y)};
    ends.result = ProjectionResult::Projected;
    ends.first = FootOn(parallel, p1);
    ends.second = FootOn(parallel, p2);
    return ends;
}

EndOrder EndOrderOf(LinearKind kind, int lineCode, int referenceCode, double directionDegrees)
{
    // The codes index the table after subtracting 1, so values outside 1 to 4 must be turned away
    // first; they yield Reverse.
    if (lineCode < 1 || lineCode > 4 || referenceCode < 1 || referenceCode > 4) return EndOrder::Reverse;
    const EndOrderTable& table = kind == LinearKind::Distance ? kDistanceEndOrders : kDiameterEndOrders;
    const EndOrder order = table[lineCode - 1][referenceCode - 1];
    if (order != EndOrder::SwapBeyond134) return order;
    // Resolved here, so callers never receive SwapBeyond134; exactly 134 degrees still keeps the
    // order.
    return directionDegrees > kSwapBeyondDegrees ? EndOrder::Swap : EndOrder::Keep;
}

double DirectionDegrees(Point2 from, Point2 to)
{
    return std::atan2(to.y - from.y, to.x - from.x) * kDegreesPerRadian;
}

double UprightTextAngle(double degrees)
{
    const double angle = NormalisedDegrees(degrees);
    // 135 becomes -45 and 180 becomes 0, while 90 and 270 stay, so the result lies in (-90, 90] or
    // [270, 360).
    return angle > 90.0 && angle < 270.0 ? angle - 180.0 : angle;
}

LinearDimension OrderLinearDimension(LinearKind kind, Point2 p1, Point2 p2, Point2 q1, Point2 q2)
{
    const double direction = DirectionDegrees(q1, q2);
    // The reference code is the direction from the line's first end to the measured point p1. Swap
    // exchanges the measured point along with the ends, whereas Reverse flips the ends but keeps
    // p1; both recompute the direction from q2 to q1.
    switch (EndOrderOf(kind, DirectionCode(q1, q2), DirectionCode(q1, p1), direction)) {
        case EndOrder::Swap:
            return {p2, q2, q1, DirectionDegrees(q2, q1)};
        case EndOrder::Reverse:
            return {p1, q1, q2, DirectionDegrees(q2, q1)};
        default:
            return {p1, q1, q2, direction};
    }
}

std::optional<RadiusDimension> PlaceRadiusDimension(Point2 centre, double radius, Point2 position,
                                                    double textSize, int textChars)
{
    const double distance = std::hypot(position.x - centre.x, position.y - centre.y);
    if (distance == 0.0) return std::nullopt;
    RadiusDimension dimension;
    const Point2 onCircle{centre.x + (position.x - centre.x) / distance * radius,
                          centre.y + (position.y - centre.y) / distance * radius};
    dimension.first = onCircle;
    // A position nearer than the radius makes the line run between circle and centre; otherwise it
    // runs from the circle out to position.
    const bool inside = radius > distance;
    dimension.second = inside ? centre : position;
    const double angle =
        NormalisedDegrees(inside ? DirectionDegrees(centre, onCircle) : DirectionDegrees(onCircle, position));
    dimension.textAngle = UprightTextAngle(angle);
    // angle is already in [0, 360), so it comes back unchanged unless UprightTextAngle took 180
    // off.
    const bool turned = dimension.textAngle != angle;
    // The text runs along the line in the way it reads.
    Point2 start = dimension.first;
    Point2 end = dimension.second;
    if (turned) std::swap(start, end);
    const double length = std::hypot(end.x - start.x, end.y - start.y);
    dimension.textPosition = start;
    // A position exactly on the circle can leave a line of no length, which has no direction to
    // divide out; the text then stays at its start.
    if (length == 0.0) return dimension;
    const double ux = (end.x - start.x) / length;
    const double uy = (end.y - start.y) / length;
    // Backs off from the midpoint by half of textChars * textSize: length 100 with 4 characters of
    // size 6 gives 50 - 12 = 38. Text wider than the line makes this negative and starts before
    // it.
    const double along = length / 2.0 - textChars * textSize * 0.5;
    const double beside = textSize / 3.0;
    dimension.textPosition = {start.x + ux * along - uy * beside, start.y + uy * along + ux * beside};
    return dimension;
}

AngleArc PlaceAngleArc(Point2 vertex, double a1Degrees, double a2Degrees, Point2 position)
{
    AngleArc arc;
    arc.radius = std::hypot(position.x - vertex.x, position.y - vertex.y);
    Point2 s;
    Point2 e;
    ArcEndPoints(vertex, arc.radius, a1Degrees, a2Degrees, s, e);
    // The counter-clockwise arc from a1 to a2 is tried first; if position is not on it, the ends
    // are exchanged so that the arc covers the remaining part of the circle.
    const bool onForward = PointOnArc(position, s, e, vertex, arc.radius, 1) == 0;
    arc.startDegrees = onForward ? a1Degrees : a2Degrees;
    arc.endDegrees = onForward ? a2Degrees : a1Degrees;
    ArcEndPoints(vertex, arc.radius, arc.startDegrees, arc.endDegrees, s, e);
    // Both directions come from atan2, so their difference can be negative: from 90 to 0 degrees
    // it is -90, which becomes 270.
    arc.value = DirectionDegrees(vertex, e) - DirectionDegrees(vertex, s);
    if (arc.value < 0.0) arc.value += 360.0;
    return arc;
}

int ChainReferenceIndex(std::span<const double> xs, std::span<const double> ys, bool vertical)
{
    const std::span<const double> keys = vertical ? ys : xs;
    // Equal minima give the first index, so keys 5, 2, 2 give 1. Empty input gives 0, which is
    // then no valid index.
    return int(std::min_element(keys.begin(), keys.end()) - keys.begin());
}

void SortChainPoints(std::span<double> xs, std::span<double> ys, bool vertical)
{
    if (vertical) {
        // The first argument holds the sort keys and the other follows, so each x stays paired
        // with its y.
        SortWithCompanion(ys, xs);
    } else {
        SortWithCompanion(xs, ys);
    }
}

int ArcPartDirection(Point2 centre, Point2 e1, Point2 e2, int direction, Point2 v)
{
    const double fromStart = ArcLengthBetween(e1, v, centre, direction);
    const double fromEnd = ArcLengthBetween(e2, v, centre, -direction);
    // On a counter-clockwise arc of radius 10 from 0 to 90 degrees, v at 60 is about 10.5 from the
    // start and 5.2 from the end, so the result is -1. Equal lengths keep direction, including the
    // two zeros ArcLengthBetween gives for v off the circle.
    return fromEnd < fromStart ? -direction : direction;
}
