// One characteristic point of a drawing element (an end, a middle, a vertex,
// a quadrant point, a corner or an intersection), a node of the SnapPointList.
#pragma once

#include "model/entity_record.h"

#include <cstdint>
#include <functional>

// Snap kinds (SnapPoint::kind).
constexpr std::int16_t SK_SENTINEL = 0;
constexpr std::int16_t SK_POSITION = 1;   // a point (10) or a pillar (150)
constexpr std::int16_t SK_FIRST_END = 2;  // also every vertex of splines, polygons, polylines, stairs, walls
constexpr std::int16_t SK_SECOND_END = 3;
constexpr std::int16_t SK_MIDDLE = 4;
constexpr std::int16_t SK_CURVE_FIRST = 5;  // first point of a free curve
constexpr std::int16_t SK_CURVE_LAST = 6;   // last point of a free curve
constexpr std::int16_t SK_LEFTMOST = 7;     // (cx - r, cy)
constexpr std::int16_t SK_RIGHTMOST = 8;    // (cx + r, cy)
constexpr std::int16_t SK_LOWEST = 9;       // (cx, cy - r)
constexpr std::int16_t SK_HIGHEST = 10;     // (cx, cy + r)
constexpr std::int16_t SK_ARC_QUADRANT = 11;
constexpr std::int16_t SK_ARC_START = 12;
constexpr std::int16_t SK_ARC_END = 13;
constexpr std::int16_t SK_INTERSECTION = 14;
constexpr std::int16_t SK_BAND_VERTEX = 15;  // vertex of a room's outline band (27)
constexpr std::int16_t SK_BAND_MIDDLE = 16;
constexpr std::int16_t SK_IMAGE_X1Y1 = 17;
constexpr std::int16_t SK_IMAGE_X1Y2 = 18;
constexpr std::int16_t SK_IMAGE_X2Y2 = 19;
constexpr std::int16_t SK_IMAGE_X2Y1 = 20;

// Snap flags (SnapPoint::flag). Tools may also store an owner's state here;
// searches offer only points whose flag is 0.
constexpr std::int16_t SNAP_SEARCHABLE = 0;
constexpr std::int16_t SNAP_SENTINEL = 1;
constexpr std::int16_t SNAP_DISABLED = -1;

// The points SnapPointList hands out, always as const: callers read them and
// change flags through the list. A point handed out stays where it is until
// it is freed (its owner freed, or the list emptied); prev and next link the
// points as SnapPointList::first() last walked them.
struct SnapPoint {
    SnapPoint* prev = nullptr;
    SnapPoint* next = nullptr;
    EntityRecord* owner = nullptr;  // null only for the sentinel
    std::int16_t kind = SK_SENTINEL;
    std::int16_t flag = SNAP_SEARCHABLE;
    float x = 0.0f;
    float y = 0.0f;

    // Registration order: a point registered earlier has a smaller number.
    // Searches give ties to the earlier point, as a walk of the list would.
    std::uint64_t order = 0;
};

// Which points a search may offer.
using SnapPointFilter = std::function<bool(const SnapPoint&)>;
// Whether a search offers crossings (kind 14) at all. A search that takes
// none says so, so that the crossings about the position, which are worked
// out as a search looks for them, are not all worked out to be turned away.
enum class SnapCrossings { Offered, NotOffered };

// The answer of a nearest-point search: the point (null when none) and its
// distance from the searched position.
struct SnapHit {
    const SnapPoint* point = nullptr;
    double distance = 0.0;
};
