// Lines (20) and the endless horizontal and vertical lines (21, 22).
#include "view/painters/entity_painters.h"

#include "view/figures/segment_clipping.h"
#include "view/painters/entity_dispatch.h"
#include "view/painters/entity_draw_mode.h"
#include "view/painters/entity_pen.h"
#include "view/painters/linear_painting.h"

namespace {

// Selected lines of their own or of a placed part show their ends; those of
// symbols, rooms and dimensions do not.
bool MarksEnds(const EntityRecord& line)
{
    return line.state == ES_SELECTED && (!line.parent || line.parent->kind == EK_PART_GROUP);
}

}  // namespace

void DrawLineEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                    int deviceFlag)
{
    if (entity.values.size() < 4) return;
    float x1 = entity.values[0], y1 = entity.values[1], x2 = entity.values[2], y2 = entity.values[3];
    // The screen shows only what lies in the window; print has no window.
    // Before a paint pass has measured the window its rectangle has no area:
    // then nothing is cut here and the device context's clip does it.
    const VisibleRect& r = view.m_visibleRect;
    const bool measured = r.left < r.right && r.bottom < r.top;
    if (!view.m_printing && measured &&
        ClipSegmentToRect(r.left, r.bottom, r.right, r.top, x1, y1, x2, y2) != 0)
        return;
    drawMode = ResolvedDrawMode(view, entity, drawMode);
    {
        EntityStroke stroke(dc, view, entity.penCode, drawMode,
                            view.GetDisplayColour(drawMode, entity.colour));
        const Point2 ends[] = {{x1, y1}, {x2, y2}};
        StrokeWorldPolyline(view, dc, stroke, ends, deviceFlag);
    }
    if (MarksEnds(entity)) {
        DrawSnapMarker(view, x1, y1, dc, deviceFlag);
        DrawSnapMarker(view, x2, y2, dc, deviceFlag);
    }
}

void DrawEndlessLineEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                           int deviceFlag)
{
    if (entity.values.size() < 2) return;
    // Across the whole canvas through the stored point: y of a horizontal
    // line, x of a vertical one.
    const IntPoint at = view.WorldToLogical(entity.values[0], entity.values[1]);
    IntPoint from{0, at.y};
    IntPoint to{view.m_extentX, at.y};
    if (entity.kind == EK_VERTICAL_LINE) {
        from = {at.x, 0};
        to = {at.x, view.m_extentY};
    }
    if (deviceFlag) {
        from = view.LogicalToDevice(from);
        to = view.LogicalToDevice(to);
    }
    drawMode = ResolvedDrawMode(view, entity, drawMode);
    const COLORREF colour = view.GetDisplayColour(drawMode, entity.colour);
    EntityStroke stroke(dc, view, entity.penCode, drawMode, colour);
    if (!stroke.Printing())
        dc.SelectPen(DrawTargetScreenPen(entity.penCode, drawMode, colour, view.m_drawTarget));
    stroke.MoveTo(from);
    stroke.LineTo(to);
}
