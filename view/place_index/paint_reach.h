// Where the painter of an entity can put ink on the screen, known without
// the view: a box in world units and a reach in device pixels beyond it. A
// repaint passes over every entity whose box, widened by that many pixels at
// the view's scale, misses the window, without reading the entity.
//
// The box is conservative: it holds every point the painter draws through
// (the values themselves, the offset rings of walls, bands and balconies,
// circles whole, boundaries with their arcs' circles, texts within the box,
// turned with them, of the cells their glyphs advance through), and whatever is drawn in world
// lengths around them (wall bands with their mitred joins). The pixels cover
// what is drawn in screen units: pen widths, selection markers, end marks,
// halos, and the smallest font a text can be given. The screen only: a
// printed page draws other pens.
#pragma once

#include "model/entity_record.h"

// A world box and the reach in pixels around it. A box over the whole plane
// (PaintReach::Everywhere) stands for an entity that is always painted: the
// endless lines, kinds without a reach of their own, and figures that are
// not finite; an empty one (PaintReach::Nowhere) for one whose painter draws
// nothing.
struct PaintReach {
    float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
    float pixels = 0.0f;

    static PaintReach Everywhere();
    static PaintReach Nowhere();
};

// `v` in single precision, rounded down and up: boxes and windows are
// rounded outwards.
float FloatAtMost(double v);
float FloatAtLeast(double v);

// The reach of the entity on the screen; `wallWidth` is the wall width with
// which doors and windows cut their openings (g_wallWidth).
PaintReach PaintReachOf(const EntityRecord& entity, double wallWidth);

// The part of the world that a window of the view shows, and the world
// length of one pixel there.
struct PaintWindow {
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    double worldPerPixel = 0.0;
};
