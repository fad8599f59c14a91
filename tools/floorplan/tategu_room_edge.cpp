// The double click of the door and window tool: a fitting on the room edge
// under the cursor, at typed distances, or an opening laid along the room's
// walls from that edge.
#include "document/quendol2_doc.h"
#include "symbols/fitting_edge_points.h"
#include "symbols/opening_edge_walk.h"
#include "tools/floorplan/tategu_prompts.h"
#include "tools/floorplan/tategu_tool.h"
#include "view/state/shared_tool_state.h"
#include "view/window/quendol_view.h"

namespace {

// The reach of the double click: 10 pixels, in millimetres.
constexpr float kEdgeReachPixels = 10.0f;

}  // namespace

std::optional<RoomEdge> FindRoomEdgeAt(const CQuendolView& v, IntPoint p)
{
    const WorldPoint click = v.LogicalToWorld(p.x, p.y);
    const double tolerance = kEdgeReachPixels * v.m_zoom / v.m_scale;
    return FindRoomEdge(v.GetDocument().m_entities, {click.x, click.y}, tolerance);
}

void CTateguTool::OnLButtonDblClk(CQuendolView& v, unsigned flags, IntPoint p)
{
    Sync(v);
    // The release that ends the double click is one more click of the
    // operation (it completes an opening's path on its last point), unless a
    // dialog below takes its place.
    v.SetCapture();
    if (g_clickCount > 1) return;
    const FittingVariant variant = Variant();
    if (PlacementOf(variant) == FittingPlacement::None) return;
    // The first click of the double click placed a point: it is taken back.
    OnRButtonDown(v, flags, p);
    g_clickCount = 0;
    m_orientation = -1;
    m_openingComplete = 0;
    const std::optional<RoomEdge> edge = FindRoomEdgeAt(v, p);
    if (!edge) return;
    v.ReleaseCapture();
    const ViewDialogs& dialogs = v.Dialogs();
    if (variant.kind == EK_FITTING_POLYLINE) {
        const std::optional<OpeningDistances> typed =
            dialogs.openingDistances ? dialogs.openingDistances() : std::nullopt;
        if (typed) {
            AddOpeningAcrossEdges(v, *edge->room, edge->index, typed->wallsSpanned, typed->startDistance,
                                  typed->lengthFromEndWall);
        }
        return;
    }
    const std::optional<FittingDistances> typed =
        dialogs.fittingDistances ? dialogs.fittingDistances() : std::nullopt;
    if (!typed) return;
    const std::optional<FittingEnds> ends =
        FittingEndsOnEdge(edge->start, edge->end, typed->startDistance, typed->length);
    if (!ends) return;
    StorePoint(0, {float(ends->start.x), float(ends->start.y)});
    StorePoint(1, {float(ends->end.x), float(ends->end.y)});
    g_clickCount = 2;
    // A step back or the frame strip's rubber line starts from the start point.
    m_anchor = m_current = v.WorldToLogical(m_x[0], m_y[0]);
    g_rubberBandShown = 0;
    Prompt(v, PlacementOf(variant) == FittingPlacement::ThreeClicks ? kFittingDirectionPrompt
                                                                    : kFittingEndPrompt);
}

void CTateguTool::AddOpeningAcrossEdges(CQuendolView& v, const EntityRecord& room, int edgeIndex,
                                        int wallsSpanned, float startDistance, float lengthFromEndWall)
{
    const OpeningWalk walk =
        WalkOpeningAlongRoom(room.values, edgeIndex, wallsSpanned, startDistance, lengthFromEndWall);
    if (walk.tooManyPoints) {
        v.GetDocument().GetUserServices().ShowMessage(kTooManyCorners);
        return;
    }
    if (walk.points.size() < 2) return;
    m_openingComplete = 1;
    for (std::size_t i = 0; i < walk.points.size(); ++i)
        StorePoint(int(i), {float(walk.points[i].x), float(walk.points[i].y)});
    g_clickCount = int(walk.points.size());
    m_anchor = m_current = v.WorldToLogical(m_x[g_clickCount - 1], m_y[g_clickCount - 1]);
    g_rubberBandShown = 0;
    // Shown as a clicked path is, so that the side click that erases the path
    // finds it on the screen.
    DrawClickedPolyline(v);
    Prompt(v, kOpeningSidePrompt);
}
