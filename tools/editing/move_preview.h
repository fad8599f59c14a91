// The figure of each selected entity in the select tool's move preview,
// drawn at the moved values that the commit's copy gets (MovedValues).
#pragma once

#include "model/entity_record.h"
#include "tools/framework/preview_canvas.h"

// Draws the entity moved by (dx, dy) world mm: lines, curves, circles and
// arcs in their line type's pen, texts as their box, fills and hatchings as
// one filled outline, images as a filled rectangle, rooms, walls, doors and
// windows and stairs as their outline 2 pixels wide, equipment by its lines
// and circles, pillars by their shape. Nothing for the kinds that show
// through their members (dimensions, the area table, room bands), for
// members drawn by their owner's figure, and for rooms in CAD-drawing mode.
void DrawMovedEntity(PreviewCanvas& canvas, const EntityRecord& entity, float dx, float dy,
                     bool cadDrawingMode);

// The outline of a text (40, 41) at anchor (x, y): its half-width columns x
// width / 2 long and its height high, turned about the anchor by its angle
// when that exceeds 0.1 degree. Four corners from the anchor round.
struct TextBox {
    Point2 corners[4];
};
TextBox TextBoxOf(const EntityRecord& text, Point2 anchor);
