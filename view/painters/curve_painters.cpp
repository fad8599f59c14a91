// Splines (24) and free curves (26).
#include "view/painters/entity_painters.h"

#include "model/snap/snap_crossings.h"
#include "view/painters/entity_dispatch.h"
#include "view/painters/entity_draw_mode.h"
#include "view/painters/entity_pen.h"
#include "view/painters/linear_painting.h"

void DrawSplineEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                      int deviceFlag)
{
    drawMode = ResolvedDrawMode(view, entity, drawMode);
    const COLORREF colour = view.GetDisplayColour(drawMode, entity.colour);
    {
        EntityStroke stroke(dc, view, entity.penCode, drawMode, colour);
        if (!stroke.Printing())
            dc.SelectPen(DrawTargetScreenPen(entity.penCode, drawMode, colour, view.m_drawTarget));
        // The same polyline that snapping takes the spline as.
        StrokeWorldPolyline(view, dc, stroke, SplinePolyline(entity), deviceFlag);
    }
    if (entity.state != ES_SELECTED) return;
    // Every control point but the doubled last one: the first clicked point
    // twice, then the others.
    const std::vector<Point2> clicked = StoredPoints(entity);
    if (clicked.empty()) return;
    DrawSnapMarker(view, float(clicked.front().x), float(clicked.front().y), dc, deviceFlag);
    for (Point2 p : clicked) DrawSnapMarker(view, float(p.x), float(p.y), dc, deviceFlag);
}

void DrawFreeCurveEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                         int deviceFlag)
{
    drawMode = ResolvedDrawMode(view, entity, drawMode);
    // A wipe prints solid too: the dotted and dashed types as the solid line
    // of their pen.
    const PenCodeParts pen = SplitPenCode(entity.penCode);
    const bool dashed = pen.lineType >= 1 && pen.lineType <= 4;
    const std::int16_t penCode =
        drawMode == kDrawWipe && dashed ? std::int16_t(pen.penNumber) : entity.penCode;
    EntityStroke stroke(dc, view, penCode, drawMode, view.GetDisplayColour(drawMode, entity.colour));
    StrokeWorldPolyline(view, dc, stroke, StoredPoints(entity), deviceFlag);
}
