// The selection, intersection and label slots: each hands its work to the
// plain function of the same name.
#include "tools/draw_tool.h"

// forwards to tools/window_selection.h once merged
int CDrawTool::SelectInRect(CQuendolView&, float, float, float, float, std::int16_t)
{
    return 0;
}
// forwards to tools/window_selection.h once merged
int CDrawTool::IsPointInRect(float, float, float, float, const EntityRecord&)
{
    return 0;
}
// forwards to tools/window_selection.h once merged
int CDrawTool::IsLineInRect(float, float, float, float, const EntityRecord&)
{
    return 0;
}
// forwards to tools/window_selection.h once merged
int CDrawTool::IsCurveInRect(float, float, float, float, const EntityRecord&)
{
    return 0;
}
// forwards to tools/window_selection.h once merged
int CDrawTool::IsPolylineInRect(float, float, float, float, const EntityRecord&)
{
    return 0;
}
// forwards to tools/window_selection.h once merged
int CDrawTool::IsArcInRect(float, float, float, float, const EntityRecord&)
{
    return 0;
}
// forwards to tools/window_selection.h once merged
int CDrawTool::IsCircleInRect(float, float, float, float, const EntityRecord&)
{
    return 0;
}
// forwards to tools/window_selection.h once merged
int CDrawTool::IsLeaderTextInRect(float, float, float, float, int, const EntityRecord&)
{
    return 0;
}
// forwards to tools/window_selection.h once merged
int CDrawTool::IsTextInRect(float, float, float, float, int, const EntityRecord&)
{
    return 0;
}
// forwards to tools/window_selection.h once merged
int CDrawTool::IsPaintInRect(int, float, float, float, float, const EntityRecord&)
{
    return 0;
}
// forwards to tools/window_selection.h once merged
void CDrawTool::HighlightChildren(CQuendolView&, EntityRecord&) {}
// forwards to tools/window_selection.h once merged
int CDrawTool::IsRoomInRect(float, float, float, float, const EntityRecord&)
{
    return 0;
}
// forwards to tools/window_selection.h once merged
void CDrawTool::DeselectByState(CQuendolView&, std::int16_t) {}
// forwards to tools/figure_intersection.h once merged
int CDrawTool::IntersectEntities(const EntityRecord&, const EntityRecord&, float&, float&)
{
    return 0;
}
// forwards to tools/label_placement.h once merged
void CDrawTool::CentreTextInRect(int, const float[4], float, std::string_view, float&, float&) {}
// forwards to tools/label_placement.h once merged
void CDrawTool::GetRoomLabelPosition(int, const float*, const float*, float, std::string_view, float&, float&)
{
}
// forwards to tools/label_placement.h once merged
int CDrawTool::HasSlantedEdges(int, const float*, const float*)
{
    return 0;
}
// forwards to tools/label_placement.h once merged
void CDrawTool::GetOrthoLabelPoint(int, const float*, const float*, float&, float&) {}
// forwards to tools/label_placement.h once merged
void CDrawTool::GetPolygonCentroid(int, const float*, const float*, float&, float&, double&) {}
