// Circles (30) and arcs (31).
#include "view/painters/entity_painters.h"

#include "model/circle_figure.h"
#include "platform/curve_flattening.h"
#include "view/painters/entity_dispatch.h"
#include "view/painters/entity_draw_mode.h"
#include "view/painters/entity_pen.h"
#include "view/painters/linear_painting.h"

#include <cmath>
#include <numbers>

namespace {

// The control points of a quarter circle's Bezier lie this far along the
// box's sides from the quarter points, in box widths (heights).
constexpr double kQuarterBezier = 0.2761423749154;

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

struct PlacedCircle {
    IntRect box;     // the circle's box through the transform
    IntPoint start;  // the radial points of Arc: counter-clockwise from start to end
    IntPoint end;
    // A circle reaching far beyond the clip box: the parts of it near the
    // clip box instead, flattened.
    bool far = false;
    std::vector<PolylinePiece> pieces;
};

Point2 RadialPoint(const CircleFigure& f, double degrees)
{
    return {f.centreX + f.radius * std::cos(degrees * kRadiansPerDegree),
            f.centreY + f.radius * std::sin(degrees * kRadiansPerDegree)};
}

// The visible parts of a circle far larger than the clip box, cut to it in
// double precision: its box in logical units would saturate, and a rasteriser
// would flatten a circle of millions of pixels too coarsely to show where it
// runs. None for a radius beyond kLargestFlattenedRadius device units, which
// doubles no longer place to the pixel. An arc too short for Arc's rays is
// drawn through these pieces too.
std::vector<PolylinePiece> FarCircleParts(const ViewState& view, const DeviceContext& dc,
                                          const TargetMapping& mapping, const CircleFigure& f)
{
    double from = f.fromDegrees;
    const double sweep = SweepDegrees(f);
    if (f.radius < 0) from += 180.0;  // radial points of a negative radius point the other way
    const PointF centre = mapping.Exact({f.centreX, f.centreY});
    const double radius = std::abs(f.radius) * double(view.m_scale) / double(view.m_zoom);
    const ClipBox cut = TargetSurfaceBox(dc).Widened(kFarFigureCutMargin);
    const std::vector<PointF> points = FlattenEllipseNear(
        centre, radius, radius, std::fmod(from, 360.0) * kRadiansPerDegree, sweep * kRadiansPerDegree, cut);
    return ClipPolylineToBox(points, cut);
}

// The circle's box on the device context, in double precision.
ClipBox DeviceBox(const ViewState& view, const TargetMapping& mapping, const CircleFigure& f)
{
    const PointF centre = mapping.Exact({f.centreX, f.centreY});
    const double radius = std::abs(f.radius) * double(view.m_scale) / double(view.m_zoom);
    return {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
}

// The circle of `bounds` (its DeviceBox) placed on the device context. A
// circle reaching far beyond the clip box, and an arc too short for Arc's
// rays, are placed as flattened pieces.
PlacedCircle PlaceCircle(const ViewState& view, const DeviceContext& dc, const TargetMapping& mapping,
                         const CircleFigure& f, const ClipBox& bounds)
{
    PlacedCircle placed;
    if (!TargetSurfaceBox(dc).Widened(kFarFigureReach).Contains(bounds) ||
        TooShortForRays(f, double(view.m_scale) / double(view.m_zoom))) {
        placed.far = true;
        placed.pieces = FarCircleParts(view, dc, mapping, f);
        return placed;
    }
    const IntPoint lowerLeft = mapping.Point({f.centreX - f.radius, f.centreY - f.radius});
    const IntPoint upperRight = mapping.Point({f.centreX + f.radius, f.centreY + f.radius});
    placed.box = {std::min(lowerLeft.x, upperRight.x), std::min(lowerLeft.y, upperRight.y),
                  std::max(lowerLeft.x, upperRight.x), std::max(lowerLeft.y, upperRight.y)};
    if (f.fullCircle) {
        placed.start = placed.end = lowerLeft;  // the box's first corner: equal rays
    } else {
        placed.start = mapping.Point(RadialPoint(f, f.fromDegrees));
        placed.end = mapping.Point(RadialPoint(f, f.toDegrees));
    }
    return placed;
}

IntPoint At(double x, double y)
{
    return {int(std::lround(x)), int(std::lround(y))};
}

// The full circle in print: four Bezier quarters from the leftmost point
// over the top, so that the dash runs follow the curve.
void TraceQuarters(EntityStroke& stroke, const IntRect& box)
{
    const double l = box.left, t = box.top, r = box.right, b = box.bottom;
    const double mx = (l + r) / 2.0, my = (t + b) / 2.0;
    const double kw = kQuarterBezier * (r - l), kh = kQuarterBezier * (b - t);
    stroke.MoveTo(At(l, my));
    stroke.PolyBezierTo(At(l, my - kh), At(mx - kw, t), At(mx, t));
    stroke.PolyBezierTo(At(mx + kw, t), At(r, my - kh), At(r, my));
    stroke.PolyBezierTo(At(r, my + kh), At(mx + kw, b), At(mx, b));
    stroke.PolyBezierTo(At(mx - kw, b), At(l, my + kh), At(l, my));
}

void DrawFigure(const ViewState& view, DeviceContext& dc, const EntityRecord& entity,
                const TargetMapping& mapping, const CircleFigure& figure, const ClipBox& bounds, int drawMode,
                COLORREF colour)
{
    const PlacedCircle placed = PlaceCircle(view, dc, mapping, figure, bounds);

    if (dc.IsPrinting() && !figure.fullCircle) {
        // A printed arc: the screen style at the printed width, no
        // millimetre dashes.
        PenSpec pen = ScreenPenOf(entity.penCode, drawMode, colour);
        pen.width = PrintedPenWidth(entity.penCode, view.m_printerPixelsPerMm);
        const PenSpec previousPen = dc.SelectPen(pen);
        const BackgroundMode previousBkMode = dc.SetBkMode(BackgroundMode::Transparent);
        if (placed.far) {
            TracePieces(dc, placed.pieces);
        } else {
            dc.Arc(placed.box, placed.start, placed.end);
        }
        dc.SetBkMode(previousBkMode);
        dc.SelectPen(previousPen);
    } else {
        EntityStroke stroke(dc, view, entity.penCode, drawMode, colour);
        if (placed.far) {
            TracePieces(stroke, placed.pieces);
        } else if (stroke.Printing()) {
            TraceQuarters(stroke, placed.box);
        } else {
            dc.Arc(placed.box, placed.start, placed.end);
        }
    }
}

}  // namespace

void DrawCircleEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                      int deviceFlag)
{
    const std::optional<CircleFigure> figure = ReadCircleFigure(entity);
    if (!figure) return;
    drawMode = ResolvedDrawMode(view, entity, drawMode);
    const COLORREF colour = view.GetDisplayColour(drawMode, entity.colour);
    // A circle whose box misses the clip box is left out before its pen and
    // points are made: a repaint close up passes most of a drawing's.
    // One mapping places all of the figure's points.
    const TargetMapping mapping(view, deviceFlag);
    const ClipBox bounds = DeviceBox(view, mapping, *figure);
    if (!MissesTarget(dc, bounds)) DrawFigure(view, dc, entity, mapping, *figure, bounds, drawMode, colour);
    if (entity.state == ES_SELECTED && !entity.parent) DrawSnapMarkers(view, dc, entity, deviceFlag);
}
