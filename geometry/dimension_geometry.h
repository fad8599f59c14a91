// The geometry of dimensions as the dimension tool places them: the
// dimension line parallel to the measured points through a position, the
// order of its ends that makes its text read the right way up, the radius
// line and its text position, the angle's arc, the order of a chain's points
// and the parts of a closed boundary. World millimetres and degrees.
#pragma once

#include "geometry/plane_geometry.h"
#include "geometry/point2.h"

#include <optional>
#include <span>

// --- Linear dimensions.
enum class ProjectionResult {
    Projected = 0,
    SamePoints = 1,  // the measured points coincide
    Degenerate = 2,  // their line's normal is shorter than 0.01
    OnTheLine = 3,   // the position lies on the measured line
};
// The ends of the dimension line through `position` parallel to p1 -> p2:
// p1 and p2 projected onto it.
struct DimensionLineEnds {
    ProjectionResult result = ProjectionResult::SamePoints;
    Point2 first;   // p1 projected
    Point2 second;  // p2 projected
};
DimensionLineEnds ProjectDimensionLine(Point2 p1, Point2 p2, Point2 position);

// How the ends of a linear dimension are ordered so that its text reads the
// right way up: kept; swapped (the ends exchanged and the second measured
// point the reference); reversed (kept, but the text turned the other way).
// SwapBeyond134 swaps when the direction of the line exceeds 134 degrees.
enum class EndOrder { Keep, Swap, Reverse, SwapBeyond134 };
enum class LinearKind { Distance, Diameter };
// The tables by the direction codes (1 up, 2 down, 3 right, 4 left) of
// first -> second end (rows) and first end -> first measured point
// (columns).
using EndOrderTable = EndOrder[4][4];
extern const EndOrderTable kDistanceEndOrders;
extern const EndOrderTable kDiameterEndOrders;
// The table's outcome for the codes; Reverse when either is not a direction.
// SwapBeyond134 is decided by `directionDegrees`, the direction of the line.
EndOrder EndOrderOf(LinearKind kind, int lineCode, int referenceCode, double directionDegrees);

// The values a linear dimension (distance, diameter) stores.
struct LinearDimension {
    Point2 reference;  // the measured point the extension lines start from
    Point2 first;      // the dimension line's ends
    Point2 second;
    double textAngle = 0.0;  // degrees, (-180, 180]
};
// The ends q1 -> q2 of the line measuring p1 -> p2 ordered by the kind's
// table.
LinearDimension OrderLinearDimension(LinearKind kind, Point2 p1, Point2 p2, Point2 q1, Point2 q2);

// The direction from -> to, degrees in (-180, 180].
double DirectionDegrees(Point2 from, Point2 to);
// An angle brought to [0, 360) and, when it lies strictly between 90 and 270,
// turned by 180 so that a text along it reads upright.
double UprightTextAngle(double degrees);

// --- Radius.
struct RadiusDimension {
    Point2 first;            // on the circle
    Point2 second;           // the centre (position inside) or the position (outside)
    double textAngle = 0.0;  // degrees, upright
    Point2 textPosition;
};
// The radius line toward `position` of the circle about `centre`: from the
// circle to the centre for a position strictly inside it, else from the
// circle out to the position; its text ("R" and the value, `textChars`
// characters of `textSize`) centred along it, a third of the size to its
// left. Nothing when the position is the centre.
std::optional<RadiusDimension> PlaceRadiusDimension(Point2 centre, double radius, Point2 position,
                                                    double textSize, int textChars);

// --- Angle.
struct AngleArc {
    double radius = 0.0;
    double startDegrees = 0.0;
    double endDegrees = 0.0;
    double value = 0.0;  // the arc's extent, [0, 360)
};
// The arc about `vertex` through `position`: counter-clockwise from a1 to a2
// when the position lies on that arc, else from a2 to a1.
AngleArc PlaceAngleArc(Point2 vertex, double a1Degrees, double a2Degrees, Point2 position);

// --- Chains.
// The reference point of a chain: the first point of the smallest x
// (horizontal) or y (vertical); 0 for no points.
int ChainReferenceIndex(std::span<const double> xs, std::span<const double> ys, bool vertical);
// Sorts the points (xs[i], ys[i]) by ascending x (horizontal) or y
// (vertical), x and y moving together, equal keys keeping their order.
void SortChainPoints(std::span<double> xs, std::span<double> ys, bool vertical);

// --- Boundaries.
// The direction in which the boundary part starting at `v` runs along the
// arc from e1 to e2 about `centre` turning `direction` (+1 counter-
// clockwise, -1 clockwise): against the arc's turn when v lies nearer to
// its end point going back than to its start point going forward.
int ArcPartDirection(Point2 centre, Point2 e1, Point2 e2, int direction, Point2 v);
