// Lines that touch circles: the tangent from a point to a circle and the
// common tangents of two circles, each chosen by where the user clicked.
// Millimetres; a click point is the point found on the picked figure.
#pragma once

#include "geometry/point2.h"

#include <optional>

// The tangent from point to circle, from point to the touching point nearer
// clickOnCircle (of two at equal distances, the second that TangentPoints
// gives). Nothing when point lies inside the circle, or on it within 0.5 mm
// (the touching point is then point itself: no length).
std::optional<Segment2> TangentFromPoint(Point2 point, const Circle2& circle, Point2 clickOnCircle);

// Radii closer than this, compared in single precision as the entities
// store them, are equal: the second circle is then taken with the first's
// radius.
inline constexpr float kEqualRadii = 0.05f;

// The common tangent of two circles that the clicks on them choose, from its
// touching point on the larger circle (the first, when the radii are equal)
// to the one on the smaller. When the line through the two clicks crosses
// the segment between the centres, one of the inner tangents (crossing
// between the circles), else one of the outer ones; of the two, the one
// whose touching points lie nearest the clicks (the sum of both distances;
// equal sums, the first). Nothing when the chosen kind does not exist: inner
// tangents when the circles overlap, outer ones when one circle holds the
// other, either when the centres coincide, and a kind whose two tangents
// meet in a point where the circles touch within 0.5 mm.
std::optional<Segment2> CommonTangent(const Circle2& first, Point2 firstClick, const Circle2& second,
                                      Point2 secondClick);

// What one of the two clicks of a tangent line picked: the point it found,
// and the circle when it picked one (any other figure counts as its point).
struct TangentPick {
    Point2 point;
    std::optional<Circle2> circle;
};

// The line the two picks give: between the two points when neither is a
// circle; the tangent from the point to the circle, starting at the point,
// whichever was picked first; the common tangent of two circles. Nothing
// where those give nothing, and when the two points are the same.
std::optional<Segment2> TangentLine(const TangentPick& first, const TangentPick& second);
