// Plane geometry on doubles: lines, circles, arcs, points along and beside
// segments, on-segment and on-arc tests, direction codes and the area of a
// closed boundary. Coordinates are millimetres. The functions hold no state;
// unless a comment says otherwise they return 0 on success and a negative
// (or, where noted, positive) code on failure, with results in the output
// arguments.
//
// Tolerances: 0.5 mm decides coinciding points, a point on a line, segment or
// circle, tangency and axis-parallel lines; 0.05 a near-zero determinant of
// two lines together with 0.000175 rad for parallel normals; 0.0001 a
// degenerate vector or segment; 0.000001 collinear points and zero areas.
#pragma once

#include "geometry/point2.h"

#include <array>
#include <span>
#include <vector>

// Up to two points where lines and circles meet.
struct PointPair {
    int count = 0;
    std::array<Point2, 2> points{};
};

// --- lines ---

// -1 when the points are exactly equal (line untouched). A segment within
// 0.5 mm of horizontal or vertical gives exactly (0, +-1, -+y1) or
// (+-1, 0, -+x1) through its first point; otherwise (y2-y1, x1-x2, y1*x2-x1*y2).
int LineFromPoints(Point2 p1, Point2 p2, Line2& line);
// Crossing point (zeroed first). -1 when the determinant is exactly 0, -2 when
// it is below 0.05 and the normals are parallel within 0.000175 rad.
int IntersectLines(const Line2& l1, const Line2& l2, Point2& crossing);
// side +1 moves the line to the right of its direction, -1 to the left;
// any other side gives 1 and leaves the output untouched.
int OffsetLine(const Line2& line, int side, double distance, Line2& offset);
// Foot of the perpendicular from p (zeroed first); -1 for a zero normal.
int FootOfPerpendicular(Point2 p, const Line2& line, Point2& foot);
// Mirror image of p in the line; 1 when a and b are both 0.
int MirrorPoint(Point2 p, const Line2& line, Point2& image);
// Moves p, which must lie within 0.5 of the line (else -1), by distance along
// the line towards the side the direction code names (1 larger y, 2 smaller y,
// 3 larger x, 4 smaller x). A code across the line leaves p where it is.
int PointAlongLine(Point2 p, const Line2& line, double distance, int directionCode, Point2& result);

// --- segments and points ---

// Mode 0: distance along first->second from the first end; mode < 0: distance
// to the right of that direction at the first end; mode > 0: to the left.
// 1 (output untouched) for a segment shorter than 0.5.
int OffsetPointFromSegmentStart(Point2 first, Point2 second, double distance, int mode, Point2& result);
// The point distance from first towards second; first itself when they coincide.
Point2 PointAtDistance(Point2 first, Point2 second, double distance);
// -1 with distance 0 when the points are exactly equal.
int PointDistance(Point2 p1, Point2 p2, double& distance);
// 0 when p lies on the segment, else -1 (also for a degenerate segment): within
// 0.5 of its line and no farther from either end than its length and
// kSegmentLengthSlack.
constexpr double kSegmentLengthSlack = 0.0005;
int PointOnSegment(Point2 p, Point2 first, Point2 second);
// 1 up, 2 down, 3 right, 4 left for the vector from -> to; -1 when it is
// shorter than 0.0001 on both axes.
int DirectionCode(Point2 from, Point2 to);

// --- circles and arcs ---

// -2 for a zero normal, -1 when the line misses the circle; one point (the
// foot) when the line is tangent within 0.5 mm.
int IntersectLineCircle(const Line2& line, Point2 centre, double radius, PointPair& result);
// 1 with count 0 when the circles do not meet (or share their centre); one
// point when the half chord is below 0.5 mm.
int IntersectCircles(Point2 centre1, double radius1, Point2 centre2, double radius2, PointPair& result);
// Tangent points on the circle seen from p; p itself when it lies on the
// circle within 0.5 mm; 1 with count 0 when p is inside.
int TangentPoints(Point2 p, Point2 centre, double radius, PointPair& result);

struct CircleThroughPoints {
    Point2 centre;
    double radius = 0.0;
    int direction = 0;  // +1 when p1 -> p2 -> p3 turns counter-clockwise, -1 clockwise
};
// All zero when the points are collinear (|cross product| <= 0.000001).
CircleThroughPoints CircleFrom3Points(Point2 p1, Point2 p2, Point2 p3);

// Points of an arc every stepDegrees from start to end about centre:
// start, the k whole steps, end (k + 2 points). direction 1 counter-clockwise,
// anything else clockwise. -1 (points cleared) when 60 or more steps would be
// needed, the step is not positive or a point is not a number.
int ArcToPoints(Point2 start, Point2 end, Point2 centre, double radius, int direction, double stepDegrees,
                std::vector<Point2>& points);
// The points of the circle at the two angles (degrees).
void ArcEndPoints(Point2 centre, double radius, double startDegrees, double endDegrees, Point2& start,
                  Point2& end);
// 0 when p lies on the arc from start to end about centre (direction +1
// counter-clockwise, -1 clockwise), -1 when not. A point within 0.5 of either
// end counts as on it; coinciding ends give -1.
int PointOnArc(Point2 p, Point2 start, Point2 end, Point2 centre, double radius, int direction);

// --- areas ---

// Signed area between the arc and the x axis (the sign a straight piece from
// start to end would give: (xs - xe) * (ys + ye) / 2) and its centroid.
// Always returns 0.
int SegmentAreaCentroid(Point2 start, Point2 end, Point2 centre, double radius, int direction, double& area,
                        Point2& centroid);

// One piece of a boundary: straight (direction 0) or an arc (+1
// counter-clockwise, -1 clockwise) about (centreX, centreY).
struct BoundaryArc {
    int direction = 0;
    float centreX = 0.0f;
    float centreY = 0.0f;
    float radius = 0.0f;
};
// Area (positive for a counter-clockwise boundary) and centroid of the closed
// boundary xs[0..n], ys[0..n] whose last point repeats the first. arcs[i]
// describes the piece from point i to point i+1; missing entries (or an empty
// span) are straight pieces. The area is always stored; -2 with centroid
// (0, 0) when it is below 0.00001.
int RegionAreaCentroid(std::span<const float> xs, std::span<const float> ys,
                       std::span<const BoundaryArc> arcs, double& area, Point2& centroid);
