// The painters of the area entities: polygons (kind 90), solid fills (70),
// hatchings (71) and placed images (80).
#include "model/fill_boundary.h"
#include "model/hatch_lines.h"
#include "view/painters/entity_dispatch.h"
#include "view/painters/entity_draw_mode.h"
#include "view/painters/entity_painters.h"
#include "view/painters/entity_pen.h"
#include "view/painters/image_file_cache.h"
#include "view/painters/linear_painting.h"
#include "view/painters/target_points.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

namespace {

constexpr double kDimmedImageOpacity = 0.4;

IntRect DeviceRectOf(std::span<const IntPoint> points)
{
    IntRect bounds{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const IntPoint& p : points) {
        bounds.left = std::min(bounds.left, p.x);
        bounds.top = std::min(bounds.top, p.y);
        bounds.right = std::max(bounds.right, p.x);
        bounds.bottom = std::max(bounds.bottom, p.y);
    }
    return bounds;
}

// The device box of a boundary's figures (arcs and circles by their whole
// circle); none when a figure is not a number, or there are none.
std::optional<IntRect> DeviceBoundsOf(const ViewState& view, std::span<const BoundaryFigure> figures,
                                      int deviceFlag)
{
    if (figures.empty()) return std::nullopt;
    double minX = figures[0].point.x, minY = figures[0].point.y, maxX = minX, maxY = minY;
    const auto take = [&](double x0, double y0, double x1, double y1) {
        minX = std::min(minX, x0);
        minY = std::min(minY, y0);
        maxX = std::max(maxX, x1);
        maxY = std::max(maxY, y1);
    };
    for (const BoundaryFigure& f : figures) {
        take(f.point.x, f.point.y, f.point.x, f.point.y);
        if (f.kind == BoundaryFigure::Kind::Arc) {
            const double r = std::abs(f.radius);
            take(f.centre.x - r, f.centre.y - r, f.centre.x + r, f.centre.y + r);
        } else if (f.kind == BoundaryFigure::Kind::Circle) {
            const double r = std::abs(f.radius);
            take(f.point.x - r, f.point.y - r, f.point.x + r, f.point.y + r);
        }
    }
    if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) || !std::isfinite(maxY))
        return std::nullopt;
    // Held far beyond any logical coordinate and within float range, so that
    // the narrowing stays defined; logical coordinates saturate, which keeps
    // the side of the window the box lies on.
    constexpr double kFar = 1.0e30;
    const auto onTarget = [&](double x, double y) {
        const IntPoint logical =
            view.WorldToLogical(float(std::clamp(x, -kFar, kFar)), float(std::clamp(y, -kFar, kFar)));
        return deviceFlag ? view.LogicalToDevice(logical) : logical;
    };
    const IntPoint corners[] = {onTarget(minX, minY), onTarget(maxX, maxY)};
    return DeviceRectOf(corners);
}

// A polygon of a thick line type on the screen: a geometric pen with square
// ends, its corners mitred.
void StrokeThickPolyline(DeviceContext& dc, std::span<const IntPoint> points, const PenSpec& screenPen)
{
    const PenSpec previousPen =
        dc.SelectPen(MakeGeometricPen(screenPen.width, screenPen.colour, PenEndCap::Square, PenJoin::Miter));
    const BackgroundMode previousMode = dc.SetBkMode(BackgroundMode::Transparent);
    dc.BeginPath();
    dc.Polyline(points);
    dc.EndPath();
    dc.StrokePath();
    dc.SetBkMode(previousMode);
    dc.SelectPen(previousPen);
}

// Selects a solid one-pixel pen and a solid brush in one colour for a filled
// figure and puts the previous ones back when it goes.
class SolidFillPen {
public:
    SolidFillPen(DeviceContext& dc, COLORREF colour)
        : dc_(dc),
          previousPen_(dc.SelectPen(MakePen(PenStyle::Solid, 1, colour))),
          previousBrush_(dc.SelectBrush({BrushStyle::Solid, colour}))
    {
    }
    ~SolidFillPen()
    {
        dc_.SelectBrush(previousBrush_);
        dc_.SelectPen(previousPen_);
    }
    SolidFillPen(const SolidFillPen&) = delete;
    SolidFillPen& operator=(const SolidFillPen&) = delete;

private:
    DeviceContext& dc_;
    PenSpec previousPen_;
    BrushSpec previousBrush_;
};

// Both ends of a piece of a hatch line through the transform, drawn with
// the selected pen.
void DrawHatchSegment(const ViewState& view, DeviceContext& dc, const HatchSegment& segment, int deviceFlag)
{
    const IntPoint ends[] = {TargetPoint(view, segment.from, deviceFlag),
                             TargetPoint(view, segment.to, deviceFlag)};
    if (MissesClipBox(dc, DeviceRectOf(ends), dc.GetPen().width + 1)) return;
    dc.MoveTo(ends[0]);
    dc.LineTo(ends[1]);
}

}  // namespace

void DrawPolygonEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                       int deviceFlag)
{
    drawMode = ResolvedDrawMode(view, entity, drawMode);
    const COLORREF colour = view.GetDisplayColour(drawMode, entity.colour);
    const std::size_t count = entity.values.size() / 2;
    std::vector<IntPoint> points;
    points.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        points.push_back(TargetPoint(view, {entity.values[2 * i], entity.values[2 * i + 1]}, deviceFlag));

    const PenSpec screenPen = ScreenPenOf(entity.penCode, drawMode, colour);
    const bool thickOnScreen = !dc.IsPrinting() && screenPen.width > 1;
    const int width = dc.IsPrinting() ? PrintedPenWidth(entity.penCode, view.m_printerPixelsPerMm)
                                      : std::max(screenPen.width, 1);
    if (!points.empty() && !MissesClipBox(dc, DeviceRectOf(points), kMitreReach * double(width) + 1)) {
        if (thickOnScreen) {
            StrokeThickPolyline(dc, points, screenPen);
        } else {
            EntityStroke stroke(dc, view, entity.penCode, drawMode, colour);
            stroke.Polyline(points);
        }
    }
    if (entity.state == ES_SELECTED)
        for (std::size_t i = 0; i + 1 < count; ++i)
            DrawSnapMarker(view, entity.values[2 * i], entity.values[2 * i + 1], dc, deviceFlag);
}

void DrawSolidFillEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                         int deviceFlag)
{
    // The fills of equipment symbols count their values in the sub-kind,
    // all others their figures.
    const std::size_t limit = std::size_t(std::max<std::int16_t>(entity.subkind, 0));
    const bool countsValues = entity.category == CATEGORY_SYMBOL;
    const BoundaryWalk walk = countsValues ? ReadBoundaryFigures(entity.codes, entity.values, 0, limit, limit)
                                           : ReadBoundaryFigures(entity.codes, entity.values, 0, limit);
    if (walk.figures.empty()) return;

    drawMode = ResolvedDrawMode(view, entity, drawMode);
    const COLORREF colour = view.GetDisplayColour(drawMode, entity.colour);
    const BoundaryFigure& first = walk.figures.front();
    if (first.kind == BoundaryFigure::Kind::Circle) {
        const IntPoint corners[] = {
            TargetPoint(view, {first.point.x - first.radius, first.point.y - first.radius}, deviceFlag),
            TargetPoint(view, {first.point.x + first.radius, first.point.y + first.radius}, deviceFlag)};
        const IntRect box = DeviceRectOf(corners);
        if (MissesClipBox(dc, box, 1)) return;
        SolidFillPen pen(dc, colour);
        dc.Ellipse(box);
        return;
    }
    std::vector<IntPoint> points;
    for (const Point2& p : SolidFillOutline(walk)) points.push_back(TargetPoint(view, p, deviceFlag));
    if (points.empty() || MissesClipBox(dc, DeviceRectOf(points), 1)) return;
    SolidFillPen pen(dc, colour);
    dc.Polygon(points);
}

void DrawHatchEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                     int deviceFlag)
{
    const StoredHatch hatch = ReadStoredHatch(entity);
    const BoundaryWalk& walk = hatch.boundary;
    if (walk.figures.empty()) return;
    // Every hatch line lies within the boundary: a boundary away from the
    // clip box is left out before its lines are laid.
    const int width = view.m_drawTarget;
    if (const std::optional<IntRect> box = DeviceBoundsOf(view, walk.figures, deviceFlag);
        box && MissesClipBox(dc, *box, width + 1))
        return;
    const std::vector<HatchSegment> segments = HatchSegments(walk.figures, hatch.parameters, entity.subkind);
    if (segments.empty()) return;

    drawMode = ResolvedDrawMode(view, entity, drawMode);
    const PenSpec previousPen =
        dc.SelectPen(MakePen(PenStyle::Solid, width, view.GetDisplayColour(drawMode, entity.colour)));
    for (const HatchSegment& segment : segments) DrawHatchSegment(view, dc, segment, deviceFlag);
    dc.SelectPen(previousPen);
}

void DrawImageEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                     int deviceFlag)
{
    const auto& v = entity.values;
    if (v.size() < 4) return;
    drawMode = ResolvedDrawMode(view, entity, drawMode);
    const IntPoint a = TargetPoint(view, {v[0], v[1]}, deviceFlag);
    const IntPoint b = TargetPoint(view, {v[2], v[3]}, deviceFlag);
    const IntPoint topLeft{std::min(a.x, b.x), std::min(a.y, b.y)};
    const IntRect box{topLeft.x, topLeft.y, topLeft.x + std::abs(a.x - b.x), topLeft.y + std::abs(a.y - b.y)};

    switch (drawMode) {
        case kDrawHighlighted:
        case kDrawSelected:
        case kDrawReference:
        case kDrawWipe: {
            // A box in the draw mode's colour; the picture is not read.
            if (MissesClipBox(dc, box, 1)) break;
            SolidFillPen pen(dc, view.GetDisplayColour(drawMode, entity.colour));
            dc.Rectangle(box);
            break;
        }
        default: {
            if (MissesClipBox(dc, box, 0)) break;
            const bool dimmed = drawMode == kDrawDimmed;
            // Decoded for the pixels it covers here: a printer needs more of
            // them than the window.
            if (const std::shared_ptr<const RasterImage> picture =
                    SharedImageFileCache().Find(entity.text, dimmed, dc.ImagePixelsOf(box)))
                dc.DrawImage(box, *picture, BlitOp::SrcCopy, dimmed ? kDimmedImageOpacity : 1.0);
            break;
        }
    }
    if (entity.state == ES_SELECTED) DrawSnapMarkers(view, dc, entity, deviceFlag);
}
