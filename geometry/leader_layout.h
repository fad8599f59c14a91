// The layout of a text with a leader line: where the text stands and which
// points the leader runs through, from the point the leader points at, the
// end of the leader beside the text, the leader's shape, the text's height
// and the text itself (CP932: its characters and half-width columns size
// the tail and the gap). Millimetres, world y up.
#pragma once

#include "geometry/point2.h"

#include <string_view>
#include <vector>

// The shapes of a leader: the bare leader with the text beside its end; a
// horizontal tail one character size long with the text after it; a tail as
// long as the text with the text standing on it.
enum class LeaderShape { Bare = 0, ShortTail = 1, Underline = 2 };

// The shape of a stored shape number; Bare for a number that names none.
LeaderShape LeaderShapeOf(int shape);

struct LeaderLayout {
    Point2 text;  // the text's position (its lower-left corner)
    // The leader: the point it points at, its end beside the text and, for
    // a shape with a tail, the tail's end.
    std::vector<Point2> leader;
};

// The leader runs to the left when the point it points at lies right of its
// end (the text then ends before the end), otherwise to the right.
LeaderLayout LayOutLeader(Point2 target, Point2 end, LeaderShape shape, double height,
                          std::string_view cp932);
