// The fixed tatami layouts of rooms that are a standard number of mats, and
// the outline measures that choose them.
#pragma once

#include "model/entity_record.h"

#include <optional>
#include <vector>

// Extent of a room outline over its stored points, the closing vertex left out.
struct OutlineBounds {
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
};

// The bounds of the room's ring, ordered so that min <= max. False (bounds
// left zero) when the ring has no point besides its closing vertex.
bool GetOutlineBounds(const EntityRecord& room, OutlineBounds& bounds);

// 0 when every corner at the stored points 1 to n-2 is a right angle (90 or
// 270 degrees, truncated), 1 otherwise. The corner at the first and closing
// point is not tested; fewer than three corners count as rectilinear.
int IsRectilinear(const EntityRecord& room);

// One line where mats meet, in millimetres from the room's lower-left corner.
struct TatamiLine {
    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 0.0f;
    float y2 = 0.0f;
    friend bool operator==(const TatamiLine&, const TatamiLine&) = default;
};

// A layout as it is laid into one room: its lines, and the nominal size of
// the mats' rectangle, both already turned to the room's orientation.
struct TatamiLayout {
    int matCode = 0;  // mats * 10
    float width = 0.0f;
    float height = 0.0f;
    std::vector<TatamiLine> lines;
};

// The integer part of W * H / 1656200 * 10 in single precision, or -1 where
// it does not fit an int (a huge or broken outline).
int TatamiMatCode(float width, float height);

// The layout for a room with these bounds, if its area is one of the eight
// standard mat counts and its sides can take it.
std::optional<TatamiLayout> ChooseTatamiLayout(const OutlineBounds& bounds);
