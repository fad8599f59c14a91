/*
 * Works out new view transforms and leaves the given one unchanged. Both zooms take a point to
 * world units under the old transform, bound the new scale, then solve the origins so that this
 * point keeps its logical place. World y runs up and logical y down, hence the opposite signs in
 * the two origins. The fit-all extents are only measured here, not zoomed to.
 */
#include "view/state/view_zoom.h"

#include "formats/dxf_extents.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kSmallestExtent = 0.05;

}  // namespace

std::optional<ViewTransform> ZoomStep(const ViewTransform& t, float module, ZoomDirection direction,
                                      IntPoint anchor)
{
    const int p = PixelsPerModule(t, module);
    // The test is on the scale before the step, so the last step may pass the limit: 270 still
    // zooms in to 297.
    if (direction == ZoomDirection::In ? p > kZoomInLimit : p < kZoomOutLimit) return std::nullopt;

    const WorldPoint w = LogicalToWorld(t, anchor.x, anchor.y);
    const float pixels = float(p);
    const float tenth = 0.1f * pixels;
    const float stepped =
        direction == ZoomDirection::In ? std::max(pixels + tenth, pixels + 1.0f) : pixels - tenth;

    ViewTransform zoomed = t;
    zoomed.scale = BoundScale(stepped / module * t.zoom, t.zoom, module);
    // Uses the bounded scale, not the requested one; otherwise the anchor's point would drift
    // wherever the bound takes effect.
    zoomed.originX = SaturatingTrunc(zoomed.scale * w.x / t.zoom + 0.5f) - anchor.x;
    zoomed.originY = SaturatingTrunc(zoomed.scale * w.y / t.zoom + 0.5f) + anchor.y - t.extentY;
    return zoomed;
}

std::optional<ViewTransform> ZoomToRect(const ViewTransform& t, const BandRect& band, IntSize client,
                                        float module, const GridSnap& snap, BandFit fit)
{
    const int w = std::abs(band.cornerX - band.anchorX);
    const int h = std::abs(band.cornerY - band.anchorY);
    if (w < kSmallestBand || h < kSmallestBand) return std::nullopt;

    const auto snapped = [&](int lx, int ly) {
        const WorldPoint p = LogicalToWorld(t, lx, ly);
        return snap ? snap(p) : p;
    };
    const WorldPoint a = snapped(std::min(band.anchorX, band.cornerX), std::min(band.anchorY, band.cornerY));
    const WorldPoint b = snapped(std::max(band.anchorX, band.cornerX), std::max(band.anchorY, band.cornerY));
    const float cx = a.x + (b.x - a.x) * 0.5f;
    const float cy = a.y + (b.y - a.y) * 0.5f;
    // In 64 bits, since a saturated coordinate less the origin may not fit in 32.
    const std::int64_t clx = std::int64_t(SaturatingTrunc(t.scale * cx / t.zoom + 0.5f)) - t.originX;
    const std::int64_t cly =
        std::int64_t(t.originY) + t.extentY - SaturatingTrunc(t.scale * cy / t.zoom + 0.5f);

    // Neither division can meet a zero, the band being at least 10 each way by now. A 200 x 180
    // band in an 800 x 600 window gives widthRatio 4 and heightRatio 3.33: LargerSide takes 4 and
    // lets the height overflow to 720, Whole takes 3.33.
    const float heightRatio = float(client.cy) / float(h);
    const float widthRatio = float(client.cx) / float(w);
    const float ratio = fit == BandFit::Whole ? std::min(heightRatio, widthRatio)
                        : h > w               ? heightRatio
                                              : widthRatio;
    ViewTransform zoomed = t;
    zoomed.scale = BoundScale(t.scale * ratio, t.zoom, module);
    zoomed.originY = std::int32_t(std::clamp<std::int64_t>(
        SaturatingTrunc(zoomed.scale * cy / t.zoom + 0.5f) - std::int64_t(t.extentY) + cly, -kLogicalLimit,
        kLogicalLimit));
    zoomed.originX = std::int32_t(std::clamp<std::int64_t>(
        SaturatingTrunc(zoomed.scale * cx / t.zoom + 0.5f) - clx, -kLogicalLimit, kLogicalLimit));
    return zoomed;
}

std::optional<WorldExtents> FitAllExtents(const EntityList& drawing, float module)
{
    const ExtentsBox gathered = ExtentsInDrawingArea(drawing);
    if (gathered.Empty()) return std::nullopt;
    const DxfExtents e = gathered.Box();
    // A single level line has no height, so it gives nothing however long it is.
    if (e.maxX - e.minX < kSmallestExtent || e.maxY - e.minY < kSmallestExtent) return std::nullopt;
    return WorldExtents{float(e.minX - module), float(e.minY - module), float(e.maxX + module),
                        float(e.maxY + module)};
}
