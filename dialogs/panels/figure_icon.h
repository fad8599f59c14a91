// Button pictures of the floor-plan elements drawn from the figures the
// program generates for them, so that a picker shows what a click places:
// an element is added to a scratch list with its generated children, whose
// lines, arcs and circles are then drawn fitted into the picture.
#pragma once

#include "geometry/point2.h"
#include "model/entity_list.h"
#include "model/entity_record.h"

#include <QPixmap>

#include <span>

// Appends an element of `input` with its points `values` and width to
// `list`, followed by its generated figure.
void AddElementWithFigure(EntityList& list, const EntityInput& input, float width,
                          std::span<const float> values);

// A band under the figure, its centre line from `from` to `to` (world
// millimetres): a piece of wall in grey, or an opening cut into the wall in
// white, as the view blanks a door or window.
struct IconBand {
    Point2 from;
    Point2 to;
    double width = 0.0;
    bool opening = false;
};

// The lines (kind 20), arcs (31) and circles (30) of `list`, black, dotted
// where their pen code names a line style, over the bands in their order,
// fitted with a margin into a transparent picture of `size` pixels, centred,
// y upwards as on the drawing.
QPixmap DrawFigureIcon(const EntityList& list, std::span<const IconBand> bands, QSize size, qreal pixelRatio);

// The stairs shapes, by position = shape bit 0 + 2 x shape bit 1: kind 130
// or 131, without or with the walking line, shown as a straight flight of
// two modules, one module wide, on the right of its path.
inline constexpr QSize kStairsShapeIconSize(56, 32);
QPixmap StairsShapeIcon(int position, qreal pixelRatio);
