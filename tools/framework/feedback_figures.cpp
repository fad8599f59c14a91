// Small figures of the tools' feedback: the cross, circles by centre and by
// diameter (on the caller's context) and the snap marker at the cursor.
#include "tools/framework/draw_tool.h"
#include "tools/framework/feedback_geometry.h"
#include "tools/framework/inverting_draw.h"

#include <cmath>

namespace {

// A full circle as an arc whose start and end are the box's upper-left corner.
void FullCircle(DeviceContext& dc, IntPoint centre, int r)
{
    const IntPoint corner{centre.x - r, centre.y - r};
    dc.Arc({corner.x, corner.y, centre.x + r, centre.y + r}, corner, corner);
}

// The closed square of +-half pixels about p.
void Square(DeviceContext& dc, IntPoint p, int half)
{
    const IntPoint corners[] = {{p.x - half, p.y - half},
                                {p.x + half, p.y - half},
                                {p.x + half, p.y + half},
                                {p.x - half, p.y + half},
                                {p.x - half, p.y - half}};
    dc.Polyline(corners);
}

constexpr int kGridMarkerHalf = 2;
constexpr int kSnapMarkerHalf = 4;
constexpr int kIntersectionMarkerRadius = 5;

}  // namespace

void CDrawTool::DrawCrossMarker(DeviceContext& dc, int x, int y)
{
    dc.MoveTo({x - 4, y});
    dc.LineTo({x + 5, y});
    dc.MoveTo({x, y - 4});
    dc.LineTo({x, y + 5});
}

void CDrawTool::DrawCircleByCentre(DeviceContext& dc, int cx, int cy, int px, int py)
{
    const int r = int(std::hypot(double(px - cx), double(py - cy)));
    FullCircle(dc, {cx, cy}, r);
}

void CDrawTool::DrawCircleByDiameter(DeviceContext& dc, int x1, int y1, int x2, int y2)
{
    const DeviceCircle circle = CircleOnDiameter({x1, y1}, {x2, y2});
    FullCircle(dc, circle.centre, circle.radius);
}

void CDrawTool::DrawMarker(CQuendolView& v, MarkerShape shape)
{
    InvertingDraw draw(v, PenStyle::Solid, m_markerColour);
    const IntPoint p = draw.Device(m_markerPoint);
    switch (shape) {
        case MarkerShape::GridSquare:
            Square(draw.Dc(), p, kGridMarkerHalf);
            break;
        case MarkerShape::SnapSquare:
            Square(draw.Dc(), p, kSnapMarkerHalf);
            break;
        case MarkerShape::IntersectionCircle:
            FullCircle(draw.Dc(), p, kIntersectionMarkerRadius);
            break;
    }
    m_markerShape = shape;
}
