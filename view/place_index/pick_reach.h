// Where a pick can hit an entity, known without the view: a box in world
// units that holds every point the pick's tests can find on the entity, with
// a margin that covers what they allow off a figure and any rounding. A pick
// whose cursor lies farther than its tolerance from the box cannot hit the
// entity, so the place index (place_index.h) proposes only the entities
// whose box the cursor's square meets. A line or a circle fills little of
// its box, and a text is taken only with the cursor inside its box: the
// figure in the box tells the index to pass over a box that the square
// meets far from the figure.
#pragma once

#include "geometry/point2.h"
#include "model/entity_record.h"

#include <cstdint>

struct PickReach {
    enum class Where : std::uint8_t {
        Nowhere,     // kinds without a test of the pick, or too few values for it
        Box,         // within the box
        Everywhere,  // the module record (the grid), and figures not finite
    };
    // Where in the box a pick can hit: anywhere, or near the segment between
    // its lower left and upper right corners (Rising), or between its upper
    // left and lower right corners (Falling), or near the circle inscribed
    // in it (Ring, for a square box), or near its sides (Sides: a polygon,
    // wall or free curve whose every segment runs along them, as rooms' and
    // walls' outlines often do), or only with its cursor inside the box
    // (Inside: texts, fills, hatchings and images, which a pick takes when
    // they hold the cursor).
    enum class Figure : std::uint8_t { Box, Rising, Falling, Ring, Sides, Inside };
    Where where = Where::Nowhere;
    Figure figure = Figure::Box;
    // For Box: rounded outwards to single precision, the margin included.
    struct {
        float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
    } box;
};

// A pick with the tolerance hits the entity only where its cursor lies
// within this far of the figure in its box (FigureDistance): the tolerance
// on each axis, what the tests allow off a figure and the box's margin; 0
// for Figure::Inside. `extent` bounds the box's coordinates.
double FigureReach(PickReach::Figure figure, double tolerance, double extent);
// How far the point lies from the figure in the box (0 anywhere in the box
// for Figure::Box, and for Figure::Inside its distance from the box).
double FigureDistance(PickReach::Figure figure, double minX, double minY, double maxX, double maxY, Point2 p);

// Where the pick can hit the entity: points, lines (the endless ones as the
// pick takes them), the circles of circles and arcs, the points of polygons,
// walls, curves and splines, texts turned with their box, images, and the
// boundaries of fills and hatchings.
PickReach PickReachOf(const EntityRecord& entity);
