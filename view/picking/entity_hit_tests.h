// The hit tests of the pick: for the cursor's world point and one entity,
// the nearest point of the entity's figure that the pick measures, with its
// distances from the cursor along each axis. The pick compares the larger of
// the two with its tolerance.
#pragma once

#include "geometry/point2.h"
#include "model/entity_record.h"

// The nearest point found and its distances from the cursor, per axis.
struct AxisHit {
    double dx = 0.0;
    double dy = 0.0;
    Point2 nearest;
};

// Polygons (kind 90) and walls (160): the feet of the perpendiculars from the
// cursor on the segments between consecutive points (no closing segment),
// where they lie on their segment; the nearest foot (Euclidean) wins, the
// first of equal ones. False, and `hit` untouched, when no foot counts.
bool HitTestPolygon(Point2 cursor, const EntityRecord& polygon, AxisHit& hit);
bool HitTestWall(Point2 cursor, const EntityRecord& wall, AxisHit& hit);

// Free curves (26): only when the cursor lies within the box of the curve's
// points (border included); then the feet on the segments, a foot taken when
// it is nearer on both axes than the one taken before. A curve of fewer than
// two points is not hit and reports 99999 on both axes.
bool HitTestFreeCurve(Point2 cursor, const EntityRecord& curve, AxisHit& hit);

// Splines (24): only when the cursor lies within the box of the control
// points widened by the tolerance; then the feet on the chords of the
// sampled B-spline, a foot kept when it lies within the tolerance on both
// axes, which then shrinks to it.
bool HitTestSpline(Point2 cursor, const EntityRecord& spline, double tolerance, AxisHit& hit);

// Lines (20) and the endless lines (21, 22, taken from x = 0 or y = 0 to
// 10,000,000): the foot of the perpendicular on the line, and whether it
// lies on the segment.
AxisHit LineFoot(Point2 cursor, const EntityRecord& line, bool& onSegment);

// Circles (30) and arcs (31): the point of the circle in the cursor's
// direction from the centre, and whether it lies on the arc's sweep (always
// for a circle, and for an arc from 0 to 360 degrees or whose ends have the
// same whole degrees).
AxisHit CirclePoint(Point2 cursor, const EntityRecord& circle, bool& onSweep);

// Texts (40) and leader texts (41): whether the cursor lies in the text's box
// (from its insertion point, columns x width / 2 wide and one height high,
// turned with the text), border included.
bool TextBoxContains(Point2 cursor, const EntityRecord& text);
