// Cutting a span out of a line, circle or arc, cutting a line between two
// others, and joining two lines. The caller reads the figures' records and
// passes their points, radii and angles; the results are the figures that
// replace the old one.
#pragma once

#include "geometry/arc_direction.h"
#include "geometry/point2.h"
#include "geometry/stored_arc.h"

#include <optional>
#include <vector>

// --- A span of a line.
// The position on the line that a point names: the foot of its
// perpendicular, or the nearer end when the foot lies beyond the line.
// Nothing for a line without length.
std::optional<Point2> CutPositionOnLine(const Segment2& line, Point2 p);
// The pieces left when the span between the positions a and b (on the line)
// is cut out: two, one when a position is at an end, none when the span is
// the whole line. a = b inside the line splits it there.
std::vector<Segment2> LineCutPieces(const Segment2& line, Point2 a, Point2 b);

// --- A span of a circle or arc.
// The point of the circle in the direction of p seen from the centre;
// nothing for p on the centre.
std::optional<Point2> RadialPoint(const Circle2& circle, Point2 p);

// The span of a circle or arc between a start position A and the cursor,
// followed one cursor position at a time: its direction is read from the way
// the cursor goes round the centre (ArcDirectionTracker), counter-clockwise
// while unknown. On an arc the span stays on the arc: a cursor off it holds
// the span's end at the arc's end the span runs towards, and the direction
// turns over when the cursor comes back onto the arc on the other side of A.
class CutSpan {
public:
    // A circle: `arc` is empty. An arc: the start is brought to the arc's
    // start when it lies off the arc.
    CutSpan(const Circle2& circle, const std::optional<StoredArc>& arc, Point2 start);

    // One cursor position (a point of the circle, RadialPoint): the span
    // now runs from the start to the point returned.
    Point2 Follow(Point2 onCircle);

    Point2 Start() const { return start_; }
    // +1 counter-clockwise, -1 clockwise.
    int Direction() const;
    // The span as an arc from the start to `end`.
    StoredArc ArcTo(Point2 end) const;
    // What is left of the figure when the span up to `end`, the end position
    // of the last Follow, is cut out: one arc of a circle; of an arc the
    // parts outside the span (a part of no length is left out). Nothing
    // changes when both positions lay off the arc.
    std::optional<std::vector<StoredArc>> Pieces(Point2 end) const;

private:
    Circle2 circle_;
    std::optional<StoredArc> arc_;
    Point2 arcStart_;
    Point2 arcEnd_;
    Point2 start_;
    ArcDirectionTracker sweep_;
    bool startMoved_ = false;  // the start lay off the arc
    bool endMoved_ = false;    // the last position lay off the arc
    bool left_ = false;        // the cursor left the arc since it was last on it
};

// --- Between two lines.
// The pieces of the segment `cut` when the part between its crossings with
// the infinite lines of `first` and `second` is cut out; nothing when it is
// left alone (parallel to either, crossed by neither, or crossed by one only
// at an end).
std::optional<std::vector<Segment2>> CutBetweenLines(const Segment2& cut, const Segment2& first,
                                                     const Segment2& second);

// --- Joining.
// Two lines picked at the points k1 and k2 joined: lines on one straight
// line become the line between their outer ends (from the second line's
// side to the first's), also when one overlaps the other; others meet at their
// crossing, each keeping its picked side (cut back) or its far end
// (extended). Nothing for parallel lines.
std::optional<std::vector<Segment2>> JoinLines(const Segment2& first, Point2 k1, const Segment2& second,
                                               Point2 k2);
