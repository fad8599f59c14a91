// Chains of segments clicked one after another, and the line with width
// drawn along such a chain: an offset line to the left and one to the right
// of each segment, each at its own gap, where the offset lines of
// consecutive segments on one side meet at a corner. Left and right are seen
// along the segment, from its first point to its second, world y up.
// Millimetres.
#pragma once

#include "geometry/point2.h"

#include <optional>

// How the next segment of a chain runs from the chain's last point.
enum class ChainAxis { Free, Vertical, Horizontal };

// The end of the segment from last towards clicked: the click itself (Free),
// or the click brought onto the vertical or the horizontal through last.
// Nothing when that end is last itself: a segment without length has no
// direction to offset along, and the click counts as one on the last point.
std::optional<Point2> ChainSegmentEnd(Point2 last, Point2 clicked, ChainAxis axis);

// A gap below this draws no offset line on its side.
inline constexpr double kMinOffsetGap = 0.05;

enum class WideLineSide { Left = -1, Right = 1 };

struct OffsetStep {
    // The new offset line: from the corner with the previous one (or the
    // foot of the segment's first point) to the foot of its second point.
    Segment2 line;
    // The end of the previous offset line that moves to line.start, so that
    // both end at their corner: 0 its start (when strictly nearer), 1 its
    // end. Nothing when there was no previous line or it does not meet the
    // new one.
    std::optional<int> movedEnd;
};

// The offset line at gap on one side of the segment p0 -> p1 (p1 the end
// ChainSegmentEnd gave). previous is this side's offset line of the chain
// built last, as it was added (before any corner moved it), or nothing at
// the chain's start. Where the two lines do not meet (parallel: the chain
// runs straight on or turns back along itself) the new line starts at the
// foot of p0 and the previous line stays as it is. Nothing when the gap is
// below kMinOffsetGap (no line on this side; the previous line stays the
// side's previous) or p0 is p1.
std::optional<OffsetStep> OffsetLineStep(Point2 p0, Point2 p1, WideLineSide side, double gap,
                                         const std::optional<Segment2>& previous);
