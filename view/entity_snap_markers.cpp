/*
 * Draws a marker at each snap point listed for one entity, except sentinels, intersections and arc
 * quadrants; without a snap point list it draws nothing.
 */
#include "view/entity_dispatch.h"
#include "view/entity_painters.h"

#include "model/snap_point_list.h"

void DrawSnapMarkers(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int deviceFlag)
{
    if (!view.m_snapPoints) return;
    for (const SnapPoint* point : view.m_snapPoints->PointsOf(&entity)) {
        if (point->kind == SK_SENTINEL || point->kind == SK_INTERSECTION || point->kind == SK_ARC_QUADRANT)
            continue;
        DrawSnapMarker(view, point->x, point->y, dc, deviceFlag);
    }
}
