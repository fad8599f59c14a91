// What an element draws, as a box of the plane: the one measure of where an
// element lies. The rule for where an element may lie in a drawing
// (drawing_area.h), the box that the imports centre and the exports take
// their origin from, and a part's extent all take it.
#pragma once

#include "model/element_values.h"

#include <optional>

struct DrawnBox {
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;
    double Width() const { return maxX - minX; }
    double Height() const { return maxY - minY; }
    friend bool operator==(const DrawnBox&, const DrawnBox&) = default;
};

// The box by kind, from the stored values:
// - points, lines, splines (within the hull of their control points), free
//   curves, polygons, images and the floor-plan elements by their points;
//   equipment by its reference point, a pillar by its square; a wall, a
//   room's outline band and a balcony with the band they paint along their
//   points (ElementValues::bandWidth: square caps, mitred corners);
// - an endless line by its place, across the drawing area (its stored far
//   ends play no part: the painter uses its y, or its x, alone);
// - a circle by its ring, an arc by its own sweep (wherever its centre lies);
// - a text by the frame its face lays it out in (TextLayoutFrame: its cells,
//   or its face's widest advances), turned with it; a leader text with its
//   leader;
// - a dimension by its points; a fill or hatching by its boundary, an arc of
//   it by its sweep.
// Nothing for an element that draws nothing by its values: the module
// record, a placed part's header (its reference point lies in the part
// file's own coordinates; what the part draws is its members), the reserved
// kinds, a text without its five values. A value that is not finite makes a
// box that is not finite.
std::optional<DrawnBox> DrawnBoxOf(const ElementValues& element);

// The smallest box holding both.
DrawnBox Joined(const DrawnBox& a, const DrawnBox& b);
