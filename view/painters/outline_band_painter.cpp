// Room outline bands (27): what a room shows of its walls.
#include "view/painters/entity_painters.h"

#include "model/painted_band.h"
#include "model/room_types.h"
#include "model/snap/snap_crossings.h"
#include "view/figures/band_rings.h"
#include "view/painters/entity_dispatch.h"
#include "view/painters/entity_draw_mode.h"
#include "view/painters/linear_painting.h"
#include "view/state/view_coordinates.h"

namespace {

bool HasSolidBand(std::int16_t roomType)
{
    return roomType == kNormalRoomType || roomType == kTatamiRoomType;
}

// MoveTo the first corner, LineTo the others and back to the first.
void DrawClosedRing(const ViewState& view, DeviceContext& dc, std::span<const Point2> corners, int deviceFlag)
{
    if (corners.empty()) return;
    const std::vector<IntPoint> points = TargetPoints(view, corners, deviceFlag);
    dc.MoveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) dc.LineTo(points[i]);
    dc.LineTo(points.front());
}

}  // namespace

void DrawWideLineEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                        int deviceFlag)
{
    const std::vector<Point2> ring = StoredPoints(entity);
    if (ring.empty()) return;
    drawMode = ResolvedDrawMode(view, entity, drawMode);
    const COLORREF colour = view.GetDisplayColour(drawMode, entity.colour);
    const std::int16_t roomType = entity.subkind;
    const float band = PaintedBandWidth(entity);
    const PenSpec previousPen = dc.GetPen();
    const BackgroundMode previousBkMode = dc.SetBkMode(BackgroundMode::Transparent);

    if (HasSolidBand(roomType)) {
        // The wall width, like a wall's band: square ends, mitred corners.
        const int width = SaturatingTrunc(view.m_scale * band / view.m_zoom + 0.5f);
        const std::vector<IntPoint> points = TargetPoints(view, ring, deviceFlag);
        dc.BeginPath();
        dc.Polyline(points);
        dc.EndPath();
        dc.SelectPen(MakeGeometricPen(width, colour, PenEndCap::Square, PenJoin::Miter));
        dc.StrokePath();
    }

    dc.SelectPen(MakeGeometricPen(1, colour, PenEndCap::Square, PenJoin::Miter));
    const std::span<const Point2> corners = RingCorners(ring);
    if (RoomTypeHasBand(roomType)) {
        // The band's two edges, the outer one (left of the clockwise rings
        // the room tools make) first.
        const BandRings rings = OffsetRings(corners, band / 2.0);
        DrawClosedRing(view, dc, rings.left, deviceFlag);
        DrawClosedRing(view, dc, rings.right, deviceFlag);
    } else {
        // A porch-type room: its outline alone.
        DrawClosedRing(view, dc, corners, deviceFlag);
    }
    dc.SetBkMode(previousBkMode);
    dc.SelectPen(previousPen);

    if (entity.state != ES_SELECTED) return;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        DrawSnapMarker(view, float(corners[i].x), float(corners[i].y), dc, deviceFlag);
        Point2 middle;
        if (SegmentMiddle(corners[i], corners[(i + 1) % corners.size()], middle))
            DrawSnapMarker(view, float(middle.x), float(middle.y), dc, deviceFlag);
    }
}
