/*
 * Finds the two points where an edge's outline lines end at a junction. JunctionOffsets picks the
 * corner or the branch form by edge count; with two edges or more, each side of the edge is paired
 * with the facing side of another edge and Mitre crosses the two offset lines. No neighbour may
 * coincide with its junction, because EdgeNormal divides by their distance.
 */
#include "document/junction_offsets.h"

#include "geometry/plane_geometry.h"

#include <cmath>
#include <numbers>

namespace {

enum Side { kLeft = 0, kRight = 1 };

// The unit normal of the edge from the junction to its neighbour `edge`,
// on the given side of that direction.
Point2 EdgeNormal(const JunctionNode& j, int edge, Side side)
{
    const Point2 m = j.Neighbour(edge);
    // The difference runs from the neighbour back to the junction: j (0, 0) with m (10, 0) gives
    // dx = -10 and a left normal of (0, 1).
    const double dx = j.x - m.x;
    const double dy = j.y - m.y;
    const double length = std::hypot(dx, dy);
    return side == kLeft ? Point2{dy / length, -dx / length} : Point2{-dy / length, dx / length};
}

Point2 Offset(Point2 p, Point2 normal, double distance)
{
    return {p.x + distance * normal.x, p.y + distance * normal.y};
}

// Where the offset of edge `a` (on sideA, distance ha) meets the offset of
// edge `b` (on sideB, distance hb); the plain offset point of edge `a` when
// the lines are parallel.
Point2 Mitre(const JunctionNode& j, int a, Side sideA, double ha, int b, Side sideB, double hb)
{
    // With j at (0, 0), a towards (10, 0), b towards (0, 10) and both distances 5, a's left line y
    // = 5 and b's right line x = 5 cross at (5, 5).
    const Point2 na = EdgeNormal(j, a, sideA);
    const Point2 nb = EdgeNormal(j, b, sideB);
    const Point2 plain = Offset(j.Point(), na, ha);
    Line2 lineA;
    Line2 lineB;
    Point2 crossing;
    if (LineFromPoints(plain, Offset(j.Neighbour(a), na, ha), lineA) != 0 ||
        LineFromPoints(Offset(j.Point(), nb, hb), Offset(j.Neighbour(b), nb, hb), lineB) != 0 ||
        IntersectLines(lineA, lineB, crossing) != 0) {
        return plain;
    }
    return crossing;
}

double DirectionDegrees(const JunctionNode& j, int edge)
{
    const Point2 m = j.Neighbour(edge);
    return std::atan2(m.y - j.y, m.x - j.x) * 180.0 / std::numbers::pi;
}

}  // namespace

SidePoints JunctionOffsetsAtCorner(int edge, const JunctionNode& junction)
{
    const double h = junction.thickness[edge] / 2.0;
    if (junction.edgeCount < 2) {
        return {Offset(junction.Point(), EdgeNormal(junction, edge, kLeft), h),
                Offset(junction.Point(), EdgeNormal(junction, edge, kRight), h)};
    }
    const int other = edge == 0 ? 1 : 0;
    return {Mitre(junction, edge, kLeft, h, other, kRight, h),
            Mitre(junction, edge, kRight, h, other, kLeft, h)};
}

SidePoints JunctionOffsetsAtBranch(int edge, const JunctionNode& junction)
{
    const double from = DirectionDegrees(junction, edge);
    int nearestLeft = -1;
    int nearestRight = -1;
    double smallest = 0.0;
    double largest = 0.0;
    for (int e = 0; e < junction.edgeCount; ++e) {
        if (e == edge) continue;
        // fmod keeps the sign of its first operand: -170 - 170 = -340 becomes 20 after the
        // correction.
        double angle = std::fmod(DirectionDegrees(junction, e) - from, 360.0);
        if (angle < 0.0) angle += 360.0;
        // Angles count counter-clockwise from `edge`: with others at 90 and 180 degrees, the left
        // side meets 90 and the right side 180.
        if (nearestLeft < 0 || angle < smallest) {
            nearestLeft = e;
            smallest = angle;
        }
        if (nearestRight < 0 || angle > largest) {
            nearestRight = e;
            largest = angle;
        }
    }
    // Needs a second edge at the junction; without one both indexes are still -1.
    const double h = junction.thickness[edge] / 2.0;
    return {Mitre(junction, edge, kLeft, h, nearestLeft, kRight, junction.thickness[nearestLeft] / 2.0),
            Mitre(junction, edge, kRight, h, nearestRight, kLeft, junction.thickness[nearestRight] / 2.0)};
}

SidePoints JunctionOffsets(int edge, const JunctionNode& junction)
{
    return junction.edgeCount <= 2 ? JunctionOffsetsAtCorner(edge, junction)
                                   : JunctionOffsetsAtBranch(edge, junction);
}
