// The end marks of a dimension (kind 50): where each one sits and which way
// it points, as the screen draws them and the DXF file holds them.
#pragma once

#include "geometry/point2.h"

#include <vector>

struct EntityRecord;

struct DimensionMark {
    int kind = 0;  // 1 dot, 2 to 4 arrows; any other draws nothing
    Point2 tip;
    Point2 from;  // the mark points the way from here to its tip
};

// Whether an end mark of this kind (a dimension's, or a leader text's
// subkind mod 10) draws anything.
inline bool IsDrawnMark(int kind)
{
    return kind >= 1 && kind <= 4;
}

struct DimensionMarks {
    int dotSize = 0;
    int arrowSize = 0;
    std::vector<DimensionMark> marks;
};

// By subkind: an area (8) none; a perimeter or radius (3, 4) one at point 0
// pointing from point 1; an angle (6, 7) one at each end of its arc pointing
// along the arc, the way taken from its angle, whatever the radius; a line or
// chain the first end's kind at the first point, the second end's at the
// last, and two of the inner kind back to back at each point between. A
// record whose codes reach beyond point 40, or a line of fewer than two
// points, has none.
DimensionMarks DimensionMarksOf(const EntityRecord& dimension);
