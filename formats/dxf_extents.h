// The box of a drawing's elements that the imports centre and the DXF and
// TRL writers take as their origin.
#pragma once

#include "formats/user_origin.h"
#include "geometry/point2.h"
#include "model/drawn_box.h"
#include "model/element_values.h"
#include "model/entity_list.h"

#include <cstdint>
#include <span>

using DxfExtents = DrawnBox;

// Gathers the box element by element, each by what it draws (DrawnBoxOf);
// the endless lines, which span the drawing area whatever they mark, and
// an element whose box is not finite add nothing.
class ExtentsBox {
public:
    void TakeElement(const ElementValues& element);
    void Take(const DrawnBox& box);
    // The box pushed apart on every side by a tenth of its larger side; an
    // empty box is (0, 0) - (0, 0).
    DxfExtents Widened() const;
    // The box as gathered; (0, 0) - (0, 0) while empty.
    DxfExtents Box() const { return box_; }
    bool Empty() const { return empty_; }

private:
    DxfExtents box_;
    bool empty_ = true;
};

// The box of one element.
ExtentsBox ExtentsOf(const ElementValues& element);

// The box of the elements of the list that may lie in a drawing
// (LiesInDrawingArea), whatever their state, floor or layer: an element
// that a drawing opened from a file keeps outside the drawing area is no
// part of it.
ExtentsBox ExtentsInDrawingArea(const EntityList& list);
// That box widened: what an export writes, and all that it writes.
DxfExtents ComputeExtents(const EntityList& list);

// The user origin, on which the imports centre what they read.
inline constexpr double kImportCentreX = kUserOriginX;
inline constexpr double kImportCentreY = kUserOriginY;

// A move in double precision, so that a value moved is rounded once, where
// it is stored.
struct CentringMove {
    double dx = 0.0;
    double dy = 0.0;
};
// The move that brings the middle of the widened box onto the user origin;
// none for an empty box, which has no middle.
CentringMove CentringMoveOf(const ExtentsBox& box);
// The move rounded to whole millimetres, the way that keeps the box within
// the drawing area when rounding to the nearest would take it past an edge
// (a box as wide as the centred area).
CentringMove WholeMillimetresOf(CentringMove move, const ExtentsBox& box);
// The values of an element that a reader read in double precision, narrowed
// to the floats an element keeps (as many as `read` holds, into `values`),
// its coordinates (ValueAxes) taken from `reference` (NarrowingReference).
void NarrowElement(std::int16_t kind, std::span<const std::int16_t> codes, std::span<const double> read,
                   Point2 reference, std::span<float> values);
