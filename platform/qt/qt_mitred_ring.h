// A closed ring of whole-pixel corners whose edges all run along the axes,
// stroked wide with mitred corners, as a polygon: the two rings half the
// pen's width to either side, whose odd-even fill covers the pixels Qt's
// raster stroker gives the ring. Filling it spares Qt's stroker, which
// builds the same outline from the path at several times the cost.
#pragma once

#include "platform/device_context.h"

#include <QPolygonF>

#include <optional>
#include <span>

// Nothing unless the pen is wider than a pixel (Qt strokes one pixel
// otherwise), the ring is closed (its last corner its first), every edge
// runs along an axis and turns a right angle at each corner, every edge is
// longer than `width`, and neither side ring touches itself: where a side
// folds over, Qt's stroke differs.
std::optional<QPolygonF> MitredRingOutline(std::span<const IntPoint> ring, int width);
