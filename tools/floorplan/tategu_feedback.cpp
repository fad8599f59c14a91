// What the door and window tool shows while the mouse moves: the rubber line
// from the last point, the preview of the direction the cursor chooses, and
// the grid marker. Every figure is inverting and is erased by drawing it
// again exactly as it was drawn.
#include "model/global_settings.h"
#include "symbols/fitting_direction.h"
#include "symbols/opening_path.h"
#include "tools/floorplan/tategu_tool.h"
#include "tools/framework/grid_cursor.h"
#include "tools/framework/inverting_draw.h"
#include "view/state/shared_tool_state.h"
#include "view/window/quendol_view.h"

#include <algorithm>
#include <vector>

namespace {

WorldPoint World(Point2 p)
{
    return {float(p.x), float(p.y)};
}

// The arcs run counter-clockwise as the screen shows them, as in the world.
void DrawPreviewFigure(CQuendolView& v, const PreviewFigure& figure, COLORREF colour)
{
    InvertingDraw draw(v, PenStyle::Solid, colour);
    for (const Segment2& s : figure.segments)
        draw.Segment(draw.Device(World(s.start)), draw.Device(World(s.end)));
    for (const PreviewArc& a : figure.arcs) {
        const IntPoint c = draw.Device(World(a.centre));
        const int r = SaturatingTrunc(float(a.radius) * v.m_scale / v.m_zoom + 0.5f);
        draw.Dc().Arc({c.x - r, c.y - r, c.x + r, c.y + r}, draw.Device(World(a.from)),
                      draw.Device(World(a.to)));
    }
}

}  // namespace

void CTateguTool::OnMouseMove(CQuendolView& v, unsigned, IntPoint p)
{
    Sync(v);
    const FittingVariant variant = Variant();
    if (g_clickCount > 0) {
        const WorldPoint cursor = v.LogicalToWorld(p.x, p.y);
        switch (PlacementOf(variant)) {
            case FittingPlacement::ThreeClicks:
                if (g_clickCount == 1) {
                    DrawRubberBandLine(v, p);
                } else {
                    UpdatePreview(v, cursor, variant);
                }
                break;
            case FittingPlacement::TwoClicks:
                // Two points held come from the distance dialog: the frame
                // strips keep their rubber line, the other strips show nothing.
                if (g_clickCount == 1 || variant.kind == EK_FITTING_FRAME) DrawRubberBandLine(v, p);
                break;
            case FittingPlacement::Polyline:
                if (m_openingComplete == 0) {
                    DrawRubberBandLine(v, p);
                } else {
                    UpdateOpeningPreview(v, cursor);
                }
                break;
            case FittingPlacement::None:
                break;
        }
    }
    MoveGridMarker(*this, v, p);
}

void CTateguTool::EraseRubberLine(CQuendolView& v)
{
    // Without a point held the flag may be another tool's, left as it was.
    if (g_rubberBandShown == 1 && g_clickCount > 0) {
        InvertingDraw draw(v, PenStyle::Solid, m_rubberColour);
        draw.Segment(draw.Device(m_anchor), draw.Device(m_current));
    }
    BandWiped();
}

void CTateguTool::BandWiped()
{
    g_rubberBandShown = 0;
    m_current = m_anchor;
}

void CTateguTool::DrawPolylineSegment(CQuendolView& v, int i)
{
    // As DrawClickedPolyline draws it, so that it erases this segment too.
    InvertingDraw draw(v, PenStyle::Solid, m_rubberColour);
    draw.Segment(draw.Device(WorldPoint{m_x[std::size_t(i)], m_y[std::size_t(i)]}),
                 draw.Device(WorldPoint{m_x[std::size_t(i + 1)], m_y[std::size_t(i + 1)]}));
}

void CTateguTool::UpdatePreview(CQuendolView& v, WorldPoint cursor, FittingVariant variant)
{
    const float values[] = {m_x[0], m_y[0], m_x[1], m_y[1]};
    const std::optional<int> direction = ChoosePreviewDirection(variant, values, {cursor.x, cursor.y});
    // Nothing is drawn while the direction stays, and none is chosen from
    // ends that lie too close together.
    if (!direction || (*direction == m_orientation && m_previewShown)) return;
    ShowPreview(v, *direction, MakeFittingPreview(variant, values, *direction, g_wallWidth));
}

void CTateguTool::UpdateOpeningPreview(CQuendolView& v, WorldPoint cursor)
{
    const int n = std::min(g_clickCount, kMaxClickedPoints);
    std::vector<float> values;
    for (int i = 0; i < n; ++i) values.insert(values.end(), {m_x[std::size_t(i)], m_y[std::size_t(i)]});
    // The side is chosen on the path as the children take it.
    const OpeningPath path = CleanOpeningPath(values);
    const std::optional<int> side = ChooseOpeningSide(path.points, {cursor.x, cursor.y});
    if (!side || (*side == m_orientation && m_previewShown)) return;
    ShowPreview(v, *side, MakeOpeningPreview(values, *side));
}

void CTateguTool::ShowPreview(CQuendolView& v, int direction, const std::optional<PreviewFigure>& figure)
{
    ErasePreview(v);
    m_orientation = direction;
    if (!figure) return;
    m_previewFigure = *figure;
    m_previewColour = m_rubberColour;
    DrawPreviewFigure(v, m_previewFigure, m_previewColour);
    m_previewShown = true;
}

void CTateguTool::ErasePreview(CQuendolView& v)
{
    if (!m_previewShown) return;
    DrawPreviewFigure(v, m_previewFigure, m_previewColour);
    m_previewShown = false;
}
