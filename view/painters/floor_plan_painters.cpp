// The view's painters of the floor-plan elements: room fills with their
// tatami layouts, wall bands with their outlines, the openings that doors and
// windows cut into the walls and the footprints of pillars. The repaint lays
// them in that order (ViewState::DrawRooms, DrawWalls, DrawSymbols), so that
// walls cover room fills and openings and pillars cut the walls; the visible
// lines of fittings, pillars and rooms are their child entities, painted by
// the dispatch passes.
//
// Every element is drawn whole, whatever its number of points.
#include "view/painters/entity_draw_mode.h"
#include "view/painters/entity_painters.h"

#include "model/global_settings.h"
#include "model/painted_band.h"
#include "model/room_types.h"
#include "symbols/tatami_drawing.h"
#include "symbols/tatami_layout.h"
#include "view/figures/floor_plan_outlines.h"
#include "view/painters/entity_dispatch.h"
#include "view/painters/linear_painting.h"
#include "view/painters/target_points.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace {

// Pillar shape 2 is round; 0, 1, 3 and 4 are square.
constexpr std::int16_t kRoundPillar = 2;
constexpr std::int16_t kLastPillarShape = 4;

constexpr COLORREF kWhite = RGB(255, 255, 255);

std::vector<Point2> PointsOf(std::span<const float> values)
{
    std::vector<Point2> points(values.size() / 2);
    for (std::size_t i = 0; i < points.size(); ++i) points[i] = {values[2 * i], values[2 * i + 1]};
    return points;
}

// A world length at the view's scale, in whole logical units.
int LogicalLength(const ViewState& view, float mm)
{
    return SaturatingTrunc(view.m_scale * mm / view.m_zoom + 0.5f);
}

// The pen width of a band of `mm`, from nothing up to the widest pen a
// device draws: Qt refuses pens of 32768 pixels and more, and would draw a
// wall of 600 mm at the closest zoom one pixel wide. The band then reaches
// 16383 pixels from its centre line, far beyond any window.
int BandWidth(const ViewState& view, float mm)
{
    constexpr int kWidestPen = (1 << 15) - 1;
    return std::clamp(LogicalLength(view, mm), 0, kWidestPen);
}

// The room's brush by its fill option (attr / 100): 1 to 6 the hatches
// horizontal, vertical, cross, "////", "\\\\" and diagonal cross in the
// colour; any other option solid.
BrushSpec RoomBrush(std::int16_t attr, COLORREF colour)
{
    constexpr std::array<HatchStyle, 6> kHatches = {HatchStyle::Horizontal, HatchStyle::Vertical,
                                                    HatchStyle::Cross,      HatchStyle::BDiagonal,
                                                    HatchStyle::FDiagonal,  HatchStyle::DiagCross};
    const int option = attr / 100;
    if (option < 1 || option > int(kHatches.size())) return {BrushStyle::Solid, colour};
    return {BrushStyle::Hatched, colour, kHatches[std::size_t(option - 1)]};
}

TatamiView TatamiViewOf(const ViewState& view)
{
    return {[&view](Point2 w) { return view.WorldToLogical(float(w.x), float(w.y)); },
            view.m_printerPixelsPerMm, view.m_drawTarget, view.m_preparedDc};
}

// A thick polyline stroked as one path, so that its joins are mitred.
void StrokePolyline(DeviceContext& dc, const PenSpec& pen, std::span<const IntPoint> points)
{
    const PenSpec previous = dc.SelectPen(pen);
    dc.BeginPath();
    dc.Polyline(points);
    dc.EndPath();
    dc.StrokePath();
    dc.SelectPen(previous);
}

}  // namespace

// CQuendolView::DrawRoom: the room's area filled without an outline (walls
// and the room's outline band draw that), and a tatami room's mats.
void DrawRoom(const ViewState& view, DeviceContext& dc, const EntityRecord& room, int drawMode,
              int deviceFlag)
{
    if (g_cadDrawingMode) return;
    // Rooms are filled in their own colour or wiped, never highlighted or
    // dimmed: a room shown dimmed is not filled at all.
    if (drawMode == kDrawNormal) {
        if (view.GetLayerDisplayMode(room.floor, room.layer) == kDisplayDimmed) return;
    } else if (drawMode != kDrawSelected && drawMode != kDrawWipe) {
        return;
    }
    const COLORREF colour =
        drawMode == kDrawWipe ? view.GetDisplayColour(kDrawWipe, room.colour) : room.colour;

    // The corners are the closed ring without its closing corner.
    std::vector<Point2> corners = PointsOf(room.values);
    if (corners.size() < 4) return;  // no area within fewer than three corners
    corners.pop_back();
    // A balcony is filled out to the middle of its walls: half its band
    // beyond the outline of a clockwise ring.
    if (room.penCode == kBalconyType) corners = OffsetRingToLeft(corners, PaintedBandWidth(room) / 2.0);
    const std::vector<IntPoint> points = TargetPoints(view, corners, deviceFlag);
    if (MissesClipBox(dc, BoundsOf(points), 0)) return;
    dc.FillPolygonRegion(points, PolyFillMode::Winding, RoomBrush(room.attr, colour));

    // HasNonRightAngle of the ring with its closing corner is IsRectilinear.
    if (room.kind == EK_ROOM_RECT && room.penCode == kTatamiRoomType && IsRectilinear(room) == 0)
        DrawTatamiLayout(TatamiViewOf(view), dc, room, deviceFlag != 0);
}

namespace {

// A wall's band along its centre line and its outline, unless none of
// their lines can reach the clip (the outline's corners at a sharp turn lie
// far beyond the centre line's).
void DrawWallBand(DeviceContext& dc, const std::vector<IntPoint>& centre, const WallOutline& outline,
                  const ViewState& view, int width, COLORREF colour, int deviceFlag)
{
    const std::vector<IntPoint> left = TargetPoints(view, outline.left, deviceFlag);
    const std::vector<IntPoint> right = TargetPoints(view, outline.right, deviceFlag);
    std::vector<IntPoint> reach = centre;
    reach.insert(reach.end(), left.begin(), left.end());
    reach.insert(reach.end(), right.begin(), right.end());
    if (MissesClipBox(dc, BoundsOf(reach), kMitreReach * double(width) + 2)) return;
    const BackgroundMode previousMode = dc.SetBkMode(BackgroundMode::Transparent);
    StrokePolyline(dc, MakeGeometricPen(width, colour, PenEndCap::Square, PenJoin::Miter), centre);
    const PenSpec previousPen = dc.SelectPen(MakeGeometricPen(1, colour, PenEndCap::Square, PenJoin::Miter));
    dc.Polyline(left);
    dc.Polyline(right);
    dc.MoveTo(left.front());
    dc.LineTo(right.front());
    dc.MoveTo(left.back());
    dc.LineTo(right.back());
    dc.SelectPen(previousPen);
    dc.SetBkMode(previousMode);
}

}  // namespace

// CQuendolView::DrawWall: a solid band of the wall width along the centre
// line, with square ends half a width beyond the end corners and mitred
// corners, outlined in the same colour.
void DrawWall(const ViewState& view, DeviceContext& dc, const EntityRecord& wall, int drawMode,
              int deviceFlag)
{
    if (g_cadDrawingMode) return;
    const COLORREF colour = view.GetDisplayColour(ResolvedDrawMode(view, wall, drawMode), wall.colour);
    const std::vector<Point2> corners = PointsOf(wall.values);
    const std::vector<IntPoint> centre = TargetPoints(view, corners, deviceFlag);
    const float band = PaintedBandWidth(wall);
    if (centre.size() >= 2)
        DrawWallBand(dc, centre, WallOutlineOf(corners, band / 2.0), view, BandWidth(view, band), colour,
                     deviceFlag);
    if (wall.state == ES_SELECTED) DrawMarkersAtPoints(view, dc, wall, deviceFlag);
}

// CQuendolView::DrawFitting: a door or window on the current floor paints its
// opening white over the wall band, with flat ends exactly at its points.
// The draw mode is not used.
void DrawFitting(const ViewState& view, DeviceContext& dc, const EntityRecord& fitting, int /*drawMode*/,
                 int deviceFlag)
{
    if (fitting.floor != view.m_currentFloor) return;
    std::vector<Point2> points = PointsOf(fitting.values);
    // With the wall-thickness switch the opening stops half a wall short of
    // each end. The cut is as wide as the wall width set now, not the one
    // the fitting was placed with: openings follow the current setting.
    if (fitting.penCode == 1)
        points = PullInOpeningEnds(points, fitting.kind == EK_FITTING_POLYLINE, g_wallWidth / 2.0);
    if (!g_cadDrawingMode && points.size() >= 2) {
        const std::vector<IntPoint> opening = TargetPoints(view, points, deviceFlag);
        const int width = BandWidth(view, g_wallWidth);
        if (!MissesClipBox(dc, BoundsOf(opening), kMitreReach * double(width) + 2))
            StrokePolyline(dc, MakeGeometricPen(width, kWhite, PenEndCap::Flat, PenJoin::Miter), opening);
    }
    // The markers sit at the opening's ends, and show in CAD-drawing mode too.
    if (fitting.state == ES_SELECTED)
        for (const Point2& p : points) DrawSnapMarker(view, float(p.x), float(p.y), dc, deviceFlag);
}

// CQuendolView::DrawPillar: a pillar on the current floor blanks its
// footprint in white, a disc or a square of its size; its lines are its
// children. The draw mode is not used.
void DrawPillar(const ViewState& view, DeviceContext& dc, const EntityRecord& pillar, int /*drawMode*/,
                int deviceFlag)
{
    if (pillar.floor != view.m_currentFloor || pillar.values.size() < 3) return;
    if (pillar.subkind < 0 || pillar.subkind > kLastPillarShape) return;
    const IntPoint c = TargetPoint(view, {pillar.values[0], pillar.values[1]}, deviceFlag);
    const int h = std::max(LogicalLength(view, pillar.values[2]), 0) / 2;
    const IntPoint centre[] = {c};
    if (MissesClipBox(dc, BoundsOf(centre), h + 1)) return;
    const IntRect box{c.x - h, c.y - h, c.x + h, c.y + h};
    const PenSpec previousPen = dc.SelectPen(MakePen(PenStyle::Solid, 1, kWhite));
    const BrushSpec previousBrush = dc.SelectBrush({BrushStyle::Solid, kWhite});
    if (pillar.subkind == kRoundPillar)
        dc.Ellipse(box);
    else
        dc.Rectangle(box);
    dc.SelectBrush(previousBrush);
    dc.SelectPen(previousPen);
}
