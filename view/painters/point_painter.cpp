// Points (10): a small disc with a square over it.
#include "view/painters/entity_painters.h"

#include "view/painters/entity_draw_mode.h"
#include "view/painters/entity_pen.h"
#include "view/painters/linear_painting.h"

void DrawPointEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                     int deviceFlag)
{
    if (entity.values.size() < 2) return;
    drawMode = ResolvedDrawMode(view, entity, drawMode);
    const COLORREF colour = view.GetDisplayColour(drawMode, entity.colour);
    const IntPoint p = TargetPoint(view, {entity.values[0], entity.values[1]}, deviceFlag);
    const bool printing = dc.IsPrinting();
    // Always solid: a mark this small has no room for dots.
    const int width = printing ? PrintedPenWidth(entity.penCode, view.m_printerPixelsPerMm)
                               : ScreenPenOf(entity.penCode, drawMode, colour).width;
    IntRect box{p.x - 1, p.y - 1, p.x + 2, p.y + 2};
    if (printing && entity.subkind == 0) {
        // A third of a millimetre of paper: the scale is the printer's
        // pixels per millimetre then.
        const int r = int(view.m_scale) / 3;
        box = {p.x - r, p.y - r, p.x + r, p.y + r};
    }
    const PenSpec previousPen = dc.SelectPen(MakePen(PenStyle::Solid, width, colour));
    const BrushSpec previousBrush = dc.SelectBrush({BrushStyle::Solid, colour});
    dc.Ellipse(box);
    dc.Rectangle(box);
    dc.SelectBrush(previousBrush);
    dc.SelectPen(previousPen);
}
