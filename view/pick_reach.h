// What the pick's index keeps of an entity to tell, without reading the
// entity, that a pick at a point cannot hit it: where the hit can lie and,
// for points, lines, circles and arcs and each segment of polygons, walls
// and free curves, the figure itself. Points and segments are tested as the
// pick tests them, circles and arcs by their circle's
// distance from the cursor; the other kinds by their box, with a margin that
// covers what the pick's tests allow off a figure and any rounding. An
// entity turned away is one that the pick's walk passes over without effect.
#pragma once

#include "geometry/point2.h"
#include "model/entity_record.h"

#include <array>
#include <cstdint>
#include <vector>

// A box in world units.
struct PickBox {
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
};

// Small, so that a cell of the index holds its entities' reaches in a row.
struct PickReach {
    enum class Test : std::uint8_t {
        Always,     // the module record (the grid), or figures not finite
        Point,      // shape: x, y
        Segment,    // shape: the two ends (the endless lines' as the pick takes them)
        Circle,     // shape: centre x, centre y, radius; arcs by their circle
        NearBox,    // splines, free curves, polygons, walls: within the tolerance of the box
        InsideBox,  // texts, fills, hatchings, images: inside the box
    };
    struct Box {
        float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
    };
    // Where the hit can lie, the margin included, rounded outwards (not for
    // Always).
    Box box;
    std::array<float, 4> shape{};  // the values themselves
    Test test = Test::Always;
};

// The parts by which the pick can hit the entity, in `parts` (cleared first):
// one for most kinds, one for each segment of a polygon, wall or free curve.
// None for an entity the pick never hits: a kind without a test, or too few
// values for its test.
void PickReachesOf(const EntityRecord& entity, std::vector<PickReach>& parts);

// False only when a pick at the cursor with the tolerance it has reached
// cannot hit the entity.
bool MayHit(const PickReach& reach, Point2 cursor, double tolerance);
