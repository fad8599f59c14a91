// The benchmark drawings lie inside the program's world: what lies outside
// cannot be scrolled to, so that fit-all would show a part of the drawing
// and a repaint measure less than the drawing holds.
#pragma once

#include "model/entity_list.h"
#include "view/place_index/paint_reach.h"
#include "view/state/view_coordinates.h"

#include <cstdio>
#include <cstdlib>

// Stops the benchmark when the ink of a record of `list` (its conservative
// box, paint_reach.h) may reach outside the world. A check of the generators,
// kept in release builds, where the benchmarks run.
inline void RequireInsideWorld(const EntityList& list, double wallWidth)
{
    for (const EntityRecord* e = list.first(); e; e = e->next) {
        if (e->kind == EK_MODULE) continue;
        const PaintReach r = PaintReachOf(*e, wallWidth);
        if (r.minX >= 0.0f && r.minY >= 0.0f && r.maxX <= kWorldWidth && r.maxY <= kWorldHeight) continue;
        std::fprintf(stderr,
                     "a record of kind %d reaches (%g, %g)-(%g, %g), outside the world of %g x %g mm\n",
                     e->kind, r.minX, r.minY, r.maxX, r.maxY, kWorldWidth, kWorldHeight);
        std::abort();
    }
}
