// The reshaping of entities by a grip of the select tool, as plain
// geometry: where the vertices go, and the circle, arc and image that a
// dragged quadrant point, arc end or corner gives. The drag preview and the
// commit both take their figures from here. World millimetres throughout.
#pragma once

#include "geometry/point2.h"
#include "model/entity_record.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

// Two points closer than 0.05 on both axes are the same grip.
bool SameGripPoint(Point2 a, Point2 b);

// One drag of a grip: mode 1 takes every vertex on the grabbed point to the
// drop point; mode 2 (a room's edge) moves every vertex on either end of the
// edge by the offset.
struct GripDrag {
    int mode = 1;
    Point2 grabbed;             // mode 1
    Point2 drop;                // mode 1
    Point2 edgeStart, edgeEnd;  // mode 2
    Point2 offset;              // mode 2

    // Where the vertex goes; nothing when it stays.
    std::optional<Point2> Moved(Point2 vertex) const;
};

// The values with every x, y pair that the drag moves moved.
std::vector<float> MoveGripVertices(std::span<const float> values, const GripDrag& drag);

// --- Circles: the quadrant points leftmost, rightmost, lowest, highest.
std::array<Point2, 4> CircleQuadrants(Point2 centre, double radius);
struct CircleShape {
    Point2 centre;
    double radius = 0.0;
};
// The circle whose diameter runs from the fixed quadrant point to the drop
// point; nothing when they meet (no radius).
std::optional<CircleShape> CircleOnDiameter(Point2 fixed, Point2 drop);

// --- Arcs (values centre x, y, radius, start and end angle in degrees;
// sub-kind 1 counter-clockwise, else clockwise).
struct ArcEndGrip {
    Point2 fixedEnd;
    double chord = 0.0;    // from the grabbed end to the fixed one
    double sagitta = 0.0;  // from the chord's middle to the arc
    int grabbedEnd = 0;    // 0 the start, 1 the end
    int direction = 1;     // the arc's sub-kind
};
// The grip of an arc whose start or end lies on the grabbed point: the other
// end, and the chord and sagitta that the reshaped arc keeps in ratio.
// Nothing when neither end is there, or when the arc's middle cannot be
// found (the ends meet).
std::optional<ArcEndGrip> ArcEndGripAt(const EntityRecord& arc, Point2 grabbed);
struct ArcShape {
    Point2 centre;
    double radius = 0.0;
    double startDegrees = 0.0;  // the angle of the dragged end, 0 to 360
    double endDegrees = 0.0;    // the angle of the fixed end
    std::int16_t direction = 1;
};
// The arc from the drop point to the fixed end whose sagitta stands to its
// chord as before. Nothing when it would have no radius or no shape: an arc
// whose ends met (chord 0), or a drop onto the fixed end.
std::optional<ArcShape> ReshapeArcByEnd(Point2 drop, const ArcEndGrip& grip);

// --- Images (values x1, y1, x2, y2): the corner diagonally opposite the
// corner on the grabbed point, or nothing when no corner is there.
std::optional<Point2> OppositeImageCorner(std::span<const float> values, Point2 grabbed);
