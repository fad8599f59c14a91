// Straight lines that the line tool constructs from clicked points and the
// numbers of its boxes, before they become elements: the endless horizontal
// and vertical lines, the parallel of a line at a distance on the side of a
// point, a line at an angle from a point, and a line turned about its nearer
// end. Angles are degrees counter-clockwise from the +x axis.
#pragma once

#include "geometry/point2.h"

#include <optional>

// How far the endless lines (kinds 21 and 22) reach either way from 0: far
// past any drawing, and still within what a drawing stores.
inline constexpr double kEndlessLineReach = 9999999.0;

// The endless line through y from -kEndlessLineReach to kEndlessLineReach,
// and the one through x from bottom to top.
Segment2 HorizontalLineThrough(double y);
Segment2 VerticalLineThrough(double x);

// The copy of the line through e1 and e2 at `distance` from it on the side of
// p (a negative distance: the other side). Its ends are the feet of e1 and e2
// on the copy, in that order, so that it keeps the length of e1-e2. Like
// LineFromPoints, a line within 0.5 mm of horizontal or vertical is taken
// as exactly so. Nothing when e1 and e2 are the same point, or when p lies
// within 0.5 mm of the line, where it names no side.
std::optional<Segment2> ParallelLineTowards(Point2 e1, Point2 e2, Point2 p, double distance);

// The line from start at the angle, `length` long.
Segment2 LineAtAngle(Point2 start, double angleDegrees, double length);

// The line e1-e2 turned counter-clockwise by the angle about whichever of its
// ends lies nearer to c (e1 when both are as near): it starts at that end and
// keeps its length.
Segment2 TurnedAboutNearerEnd(Point2 e1, Point2 e2, Point2 c, double angleDegrees);
