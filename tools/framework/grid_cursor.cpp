/*
 * Snaps cursor positions to the view's grid, for clicks and for a marker that follows the mouse.
 * Both share one snapping step. The marker's on-screen state is split between the global
 * g_snapMarkerKind and the tool's own fields, so the two must change together.
 */
#include "tools/framework/grid_cursor.h"

#include "tools/framework/draw_tool.h"
#include "view/state/shared_tool_state.h"
#include "view/window/quendol_view.h"

#include <cmath>

namespace {

struct Snapped {
    bool snapped = false;
    WorldPoint world;
    IntPoint logical;
};

Snapped SnapToGridAt(const CQuendolView& v, IntPoint p)
{
    const WorldPoint w = v.LogicalToWorld(p.x, p.y);
    WorldPoint s;
    if (v.SnapToGrid(w.x, w.y, s.x, s.y) == 0) return {false, w, p};
    return {true, s, v.WorldToLogical(s.x, s.y)};
}

}  // namespace

GridClick SnapClickToGrid(const CQuendolView& v, IntPoint p)
{
    const Snapped s = SnapToGridAt(v, p);
    return {s.world, s.logical};
}

bool SameWholeMillimetre(WorldPoint a, WorldPoint b)
{
    // 1.9 and 2.0 differ although only 0.1 apart, while -0.9 and 0.9 both truncate to 0 and match.
    return std::trunc(a.x) == std::trunc(b.x) && std::trunc(a.y) == std::trunc(b.y);
}

GridMarkerMove MoveGridMarker(CDrawTool& tool, CQuendolView& v, IntPoint p)
{
    const WorldPoint cursor = v.LogicalToWorld(p.x, p.y);
    const Snapped s = SnapToGridAt(v, p);
    const bool shown = g_snapMarkerKind != 0;
    if (!s.snapped && !shown) return {};
    if (s.snapped && shown && s.logical == tool.m_markerPoint) return {};
    if (shown) {
        // In the shape it was drawn in.
        tool.DrawMarker(v, tool.m_markerShape);
        g_snapMarkerKind = 0;
        return {GridMarkerChange::Wiped, {}};
    }
    // Set only once the old marker is gone, since wiping needs the point it was drawn at.
    tool.m_markerPoint = s.logical;
    tool.DrawMarker(v, MarkerShape::GridSquare);
    tool.m_snapPoint = cursor;
    g_snapMarkerKind = 1;
    return {GridMarkerChange::Drawn, s.world};
}

void WipeGridMarker(CDrawTool& tool, CQuendolView& v)
{
    if (g_snapMarkerKind == 0) return;
    tool.DrawMarker(v, tool.m_markerShape);
    g_snapMarkerKind = 0;
}
