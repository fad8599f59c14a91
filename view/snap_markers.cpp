/*
 * Looks up one entity's points in the view's snap list and hands the position of each admitted one
 * to DrawSnapMarker.
 */
#include "view/snap_markers.h"

#include "model/snap_point_list.h"
#include "view/entity_dispatch.h"

void DrawSnapMarkers(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int deviceFlag)
{
    if (!view.m_snapPoints) return;
    for (const SnapPoint* p : view.m_snapPoints->PointsOf(&entity)) {
        if (p->kind == SK_INTERSECTION || p->kind == SK_ARC_QUADRANT) continue;
        DrawSnapMarker(view, p->x, p->y, dc, deviceFlag);
    }
}
