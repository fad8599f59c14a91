// Where the grid's lines lie, as world coordinates along one axis.
#pragma once

#include <vector>

struct GridLines {
    std::vector<float> major;  // every module, in drawing order
    std::vector<float> minor;  // the divisor - 1 lines above each major line
};

// The lines along one axis: majors at k * module for k = 0 .. count + 1,
// leaving out those beyond worldExtent when the canvas starts above 0
// (origin > 0); when it starts at or below 0, also the negative ones down to
// -(1 - trunc(origin / module)) modules. Only lines within [visibleLow,
// visibleHigh] (with one module to spare, for the minors) are listed, so that
// a far origin costs nothing.
GridLines GridLinePositions(float module, int divisor, int count, float origin, float worldExtent,
                            double visibleLow, double visibleHigh);
