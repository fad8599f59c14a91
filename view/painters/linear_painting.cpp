#include "view/painters/linear_painting.h"

#include "view/painters/entity_pen.h"

#include <algorithm>
#include <span>
#include <vector>

ClipBox TargetClipBox(const DeviceContext& dc)
{
    return ClipBoxOf(dc.GetClipBox());
}

ClipBox TargetSurfaceBox(const DeviceContext& dc)
{
    return ClipBoxOf(dc.GetSurfaceBox());
}

bool MissesClipBox(const DeviceContext& dc, const ClipBox& bounds, double margin)
{
    return !TargetClipBox(dc).Widened(margin).Meets(bounds);
}

bool MissesClipBox(const DeviceContext& dc, const IntRect& bounds, double margin)
{
    return MissesClipBox(dc, ClipBoxOf(bounds), margin);
}

bool MissesTarget(const DeviceContext& dc, const ClipBox& bounds)
{
    return MissesTarget(TargetClipBox(dc), bounds);
}

bool MissesTarget(const ClipBox& clipBox, const ClipBox& bounds)
{
    return !clipBox.Widened(kFarFigureCutMargin).Meets(bounds);
}

void StrokeWorldPolyline(const ViewState& view, DeviceContext& dc, EntityStroke& stroke,
                         std::span<const Point2> world, int deviceFlag)
{
    if (world.empty()) return;
    const TargetMapping mapping(view, deviceFlag);
    const ClipBox surface = TargetSurfaceBox(dc);
    // Unclipped, the clip box is the surface: asked for once.
    const ClipBox clipBox = dc.HasClip() ? TargetClipBox(dc) : surface;
    // The bounds of the exact points, made without keeping them: most
    // polylines fit, and are drawn from their rounded points one by one.
    const ClipBox bounds = BoundsOf(world.size(), [&](std::size_t i) { return mapping.Exact(world[i]); });
    // Points that are not numbers give bounds that meet nothing: those
    // polylines go on as before.
    if (MissesTarget(clipBox, bounds) && !bounds.Empty()) return;
    if (surface.Widened(kFarFigureReach).Contains(bounds)) {
        stroke.MoveTo(mapping.Point(world.front()));
        for (Point2 p : world.subspan(1)) stroke.LineTo(mapping.Point(p));
        return;
    }
    std::vector<PointF> exact(world.size());
    std::ranges::transform(world, exact.begin(), [&](Point2 p) { return mapping.Exact(p); });
    TracePieces(stroke, ClipPolylineToBox(exact, surface.Widened(kFarFigureCutMargin)));
}

PenSpec DrawTargetScreenPen(std::int16_t penCode, int drawMode, COLORREF colour, int drawTarget)
{
    PenSpec pen = ScreenPenOf(penCode, drawMode, colour);
    const int type = SplitPenCode(penCode).lineType;
    if (type >= 5 && type <= 7) {
        pen.width = (1 << (type - 4)) * drawTarget;
    } else if (type >= 1 && type <= 4) {
        pen.width = 0;
    } else {
        pen.width = drawTarget < 2 ? 0 : drawTarget;
    }
    return pen;
}
