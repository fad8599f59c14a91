// Where a pick can hit an entity, known without the view: a box in world
// units that holds every point the pick's tests can find on the entity, with
// a margin that covers what they allow off a figure and any rounding. A pick
// whose cursor lies farther than its tolerance from the box cannot hit the
// entity, so the place index (place_index.h) proposes only the entities
// whose box the cursor's square meets.
#pragma once

#include "model/entity_record.h"

#include <cstdint>

struct PickReach {
    enum class Where : std::uint8_t {
        Nowhere,     // kinds without a test of the pick, or too few values for it
        Box,         // within the box
        Everywhere,  // the module record (the grid), and figures not finite
    };
    Where where = Where::Nowhere;
    // For Box: rounded outwards to single precision, the margin included.
    struct {
        float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
    } box;
};

// Where the pick can hit the entity: points, lines (the endless ones as the
// pick takes them), the circles of circles and arcs, the points of polygons,
// walls, curves and splines, texts turned with their box, images, and the
// boundaries of fills and hatchings.
PickReach PickReachOf(const EntityRecord& entity);
