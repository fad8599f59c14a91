/*
 * Draws a line entity from its first four values, x and y of each end, taking them from world to
 * logical and, when deviceFlag is set, on to device coordinates.
 */
#include "view/entity_painters.h"

void DrawLineEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                    int deviceFlag)
{
    if (entity.values.size() < 4) return;
    // Only normal drawing gives way to the layer's dimming; any other mode passed in keeps its own
    // colour.
    if (drawMode == kDrawNormal && view.GetLayerDisplayMode(entity.floor, entity.layer) == kDisplayDimmed)
        drawMode = kDrawDimmed;
    IntPoint from = view.WorldToLogical(entity.values[0], entity.values[1]);
    IntPoint to = view.WorldToLogical(entity.values[2], entity.values[3]);
    if (deviceFlag) {
        from = view.LogicalToDevice(from);
        to = view.LogicalToDevice(to);
    }
    const PenSpec previous =
        dc.SelectPen(MakePen(PenStyle::Solid, 0, view.GetDisplayColour(drawMode, entity.colour)));
    dc.MoveTo(from);
    dc.LineTo(to);
    dc.SelectPen(previous);
}
