// The polygon tool's figures: the rectangle by two corners and from the box,
// the parallelogram by its base line and a third point, the regular polygon
// by centre, radius point and direction and from the box; with the inverting
// previews of the steps under way, each drawn from the figure the click
// would add.
#include "geometry/arc_sweep.h"
#include "geometry/plane_geometry.h"
#include "model/global_settings.h"
#include "tools/drafting/poly_tool.h"
#include "tools/framework/drafting_steps.h"
#include "tools/framework/inverting_draw.h"
#include "tools/framework/tool_prompts.h"
#include "view/state/shared_tool_state.h"
#include "view/window/quendol_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr char kEndPointPrompt[] = "終了位置を指示して下さい。";
constexpr char kBaseEndPrompt[] = "基準線 終端を指示して下さい。";
constexpr char kRadiusPrompt[] = "半径終端を指示して下さい。／右ボタンクリックで数値入力";
constexpr char kDirectionPrompt[] = "マウスにて作図方向を指示して下さい。／右ボタンで角度入力";

constexpr std::int16_t kDrawnSubkind = 0;   // mouse rectangles and parallelograms
constexpr std::int16_t kShapedSubkind = 1;  // box rectangles and regular polygons

// The box polygon's angle turns its first vertex from straight up.
constexpr double kBoxPolygonStartDegrees = 90.0;

Point2 ToPoint(WorldPoint p)
{
    return {p.x, p.y};
}

// The polygon box holds the count to 3..24; a settings file could once
// bring any other.
int PolygonVertexCount()
{
    return std::clamp<int>(g_polyVertexCount, kLeastPolygonVertices, kMostPolygonVertices);
}

BoxReference BoxReferenceOf(std::int16_t refPoint)
{
    return refPoint == 0 ? BoxReference::Centre : BoxReference::LowerLeft;
}

// The ring as the closed outline through its vertices, in the rubber colour.
void InvertRing(CDrawTool& tool, CQuendolView& v, const PolygonRing& ring)
{
    InvertingDraw draw(v, PenStyle::Solid, tool.m_rubberColour);
    std::vector<IntPoint> device;
    device.reserve(ring.size());
    // Through the single-precision world point the element will hold.
    for (const Point2& p : ring) device.push_back(draw.Device(WorldPoint{float(p.x), float(p.y)}));
    draw.Dc().Polyline(device);
}

}  // namespace

// --- Mode 0, rectangles.

void CPolyTool::DrawRectangle(CQuendolView& v, IntPoint p)
{
    const ClickPoint click = SnappedClickPoint(*this, v, p);
    if (g_clickCount == 0) {
        g_numberTyped = 0;
        StartFigureAt(*this, v, click, kEndPointPrompt);
        return;
    }
    m_x[1] = click.world.x;
    m_y[1] = click.world.y;
    g_clickCount = 0;
    ShowToolPrompt(v, FirstPrompt(kBoxMode));
    ToggleCrossMarker(*this, v, m_anchor);
    WipeBand(v);
    const std::optional<PolygonRing> ring = CornerRectangle({m_x[0], m_y[0]}, {m_x[1], m_y[1]});
    // A second corner in line with the first (or on it) makes no rectangle.
    if (!ring) {
        RefuseWithBeep(v);
        return;
    }
    AddPolygon(v, kDrawnSubkind, *ring);
}

void CPolyTool::AddRectangleFromBox(CQuendolView& v, IntPoint p)
{
    const ClickPoint click = SnappedClickPoint(*this, v, p);
    const std::optional<PolygonRing> ring = BoxRectangle(ToPoint(click.world), g_boxWidth, g_boxHeight,
                                                         BoxReferenceOf(g_boxRefPoint), g_shapeAngle);
    // Sizes below the least make nothing, without a word.
    if (!ring) return;
    ShowToolPrompt(v, FirstPrompt(kBoxMode));
    AddPolygon(v, kShapedSubkind, *ring);
}

// --- Mode 1, parallelograms.

void CPolyTool::DrawParallelogram(CQuendolView& v, IntPoint p)
{
    const ClickPoint click = SnappedClickPoint(*this, v, p);
    const Point2 a{m_x[0], m_y[0]};
    switch (g_clickCount) {
        case 0:
            m_work1 = 0;
            StartFigureAt(*this, v, click, kBaseEndPrompt);
            return;
        case 1:
            // A base with no direction to carry the fourth corner along (no
            // length): refused, and the next click may end it. The band is
            // wiped, for the next move draws it afresh.
            if (!ParallelogramFourthCorner(a, ToPoint(click.world), a)) {
                RefuseWithBeep(v);
                WipeBand(v);
                return;
            }
            WipeBand(v);
            ToggleCrossMarker(*this, v, m_anchor);
            m_current = m_point2 = click.logical;
            ToggleCrossMarker(*this, v, m_current);
            g_clickCount = 2;
            m_x[1] = click.world.x;
            m_y[1] = click.world.y;
            ShowToolPrompt(v, kEndPointPrompt);
            return;
        default: {
            const std::optional<PolygonRing> ring = Parallelogram(a, {m_x[1], m_y[1]}, ToPoint(click.world));
            // A third point on the base line makes a figure with no area:
            // refused, and the preview stays for the next click.
            if (!ring) {
                RefuseWithBeep(v);
                return;
            }
            g_clickCount = 0;
            ShowToolPrompt(v, FirstPrompt(kParallelogramMode));
            if (m_work1 != 0) InvertParallelogram(v, m_point2);
            m_work1 = 0;
            ToggleCrossMarker(*this, v, m_current);
            AddPolygon(v, kDrawnSubkind, *ring);
            return;
        }
    }
}

void CPolyTool::DrawParallelogramPreview(CQuendolView& v, IntPoint p)
{
    if (m_work1 != 0) InvertParallelogram(v, m_point2);
    m_point2 = p;
    m_work1 = InvertParallelogram(v, m_point2) ? 1 : 0;
}

bool CPolyTool::InvertParallelogram(CQuendolView& v, IntPoint cursor)
{
    // The cursor's own point, not a snapped one.
    const WorldPoint c = v.LogicalToWorld(cursor.x, cursor.y);
    const std::optional<PolygonRing> ring = Parallelogram({m_x[0], m_y[0]}, {m_x[1], m_y[1]}, ToPoint(c));
    if (!ring) return false;
    InvertRing(*this, v, *ring);
    return true;
}

// --- Mode 2, regular polygons.

void CPolyTool::DrawRegularPolygon(CQuendolView& v, IntPoint p)
{
    switch (g_clickCount) {
        case 0:
            g_numberTyped = 0;
            m_work1 = 0;
            StartFigureAt(*this, v, SnappedClickPoint(*this, v, p), kRadiusPrompt);
            return;
        case 1: {
            // A typed radius lies to the right of the centre.
            WorldPoint radiusPoint{m_x[0] + g_typedNumber, m_y[0]};
            if (g_numberTyped != 0) {
                g_numberTyped = 0;
            } else {
                radiusPoint = SnappedClickPoint(*this, v, p).world;
            }
            const int count = PolygonVertexCount();
            const Point2 centre{m_x[0], m_y[0]};
            // A radius point on the centre would put every vertex there:
            // refused, and the next click (or number) may give the radius.
            if (!RegularPolygon(centre, std::hypot(radiusPoint.x - centre.x, radiusPoint.y - centre.y), 0.0,
                                count)) {
                RefuseWithBeep(v);
                WipeBand(v);
                return;
            }
            ToggleCrossMarker(*this, v, m_anchor);
            WipeBand(v);
            m_vertexCount = count;
            m_x[1] = radiusPoint.x;
            m_y[1] = radiusPoint.y;
            g_clickCount = 2;
            m_work1 = 0;
            m_current = m_anchor;
            m_previewArmed = false;
            ShowToolPrompt(v, kDirectionPrompt);
            return;
        }
        default: {
            std::optional<PolygonRing> ring;
            if (g_numberTyped != 0) {
                g_numberTyped = 0;
                ring = PolygonAt(g_typedNumber);
            } else {
                ring = PolygonTowards(SnappedClickPoint(*this, v, p).world);
            }
            g_clickCount = 0;
            ShowToolPrompt(v, FirstPrompt(kPolygonMode));
            if (m_work1 != 0) InvertPolygon(v, m_current);
            m_work1 = 0;
            if (ring) AddPolygon(v, kShapedSubkind, *ring);
            return;
        }
    }
}

void CPolyTool::AddPolygonFromBox(CQuendolView& v, IntPoint p)
{
    const ClickPoint centre = SnappedClickPoint(*this, v, p);
    const std::optional<PolygonRing> ring = RegularPolygon(
        ToPoint(centre.world), g_polyRadius, g_shapeAngle + kBoxPolygonStartDegrees, PolygonVertexCount());
    // A radius below the least makes nothing, without a word.
    if (!ring) return;
    m_x[0] = centre.world.x;
    m_y[0] = centre.world.y;
    m_work1 = 0;
    g_clickCount = 0;
    ShowToolPrompt(v, FirstPrompt(kPolygonMode));
    AddPolygon(v, kShapedSubkind, *ring);
}

std::optional<PolygonRing> CPolyTool::PolygonAt(double startDegrees) const
{
    const Point2 centre{m_x[0], m_y[0]};
    const double radius = std::hypot(double(m_x[1]) - centre.x, double(m_y[1]) - centre.y);
    return RegularPolygon(centre, radius, startDegrees, m_vertexCount);
}

std::optional<PolygonRing> CPolyTool::PolygonTowards(WorldPoint towards) const
{
    return PolygonAt(DegreesAbout({m_x[0], m_y[0]}, ToPoint(towards)));
}

void CPolyTool::DrawRadiusPreview(CQuendolView& v, IntPoint p)
{
    InvertingDraw draw(v, PenStyle::Solid, m_rubberColour);
    const auto invert = [&] {
        const IntPoint centre = draw.Device(m_anchor);
        const IntPoint end = draw.Device(m_current);
        DrawCircleByCentre(draw.Dc(), centre.x, centre.y, end.x, end.y);
        draw.Segment(centre, end);
    };
    if (g_rubberBandShown == 1) {
        invert();
        m_current = p;
    }
    invert();
    g_rubberBandShown = 1;
}

void CPolyTool::DrawPolygonPreview(CQuendolView& v, IntPoint p)
{
    if (!m_previewArmed) {
        if (p == m_anchor) return;
        m_previewArmed = true;
    }
    if (m_work1 != 0) InvertPolygon(v, m_current);
    m_current = p;
    InvertPolygon(v, m_current);
    m_work1 = 1;
}

void CPolyTool::InvertPolygon(CQuendolView& v, IntPoint cursor)
{
    {
        InvertingDraw draw(v, PenStyle::Solid, m_rubberColour);
        draw.Segment(draw.Device(m_anchor), draw.Device(cursor));
    }
    if (const std::optional<PolygonRing> ring = PolygonTowards(v.LogicalToWorld(cursor.x, cursor.y)))
        InvertRing(*this, v, *ring);
}
