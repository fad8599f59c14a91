#include "view/state/view_zoom.h"

#include "model/entity_list.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr float kFarCoordinate = 9999999.0f;
constexpr float kSmallestExtent = 0.05f;

// The value of an element whose group code is `code`, if it has one.
std::optional<float> ValueOfCode(const EntityRecord& e, std::int16_t code)
{
    for (std::size_t i = 0; i < e.codes.size() && i < e.values.size(); ++i)
        if (e.codes[i] == code) return e.values[i];
    return std::nullopt;
}

}  // namespace

std::optional<ViewTransform> ZoomStep(const ViewTransform& t, float module, ZoomDirection direction,
                                      IntPoint anchor)
{
    const int p = PixelsPerModule(t, module);
    if (direction == ZoomDirection::In ? p > kZoomInLimit : p < kZoomOutLimit) return std::nullopt;

    const WorldPoint w = LogicalToWorld(t, anchor.x, anchor.y);
    const float pixels = float(p);
    const float tenth = 0.1f * pixels;
    const float stepped =
        direction == ZoomDirection::In ? std::max(pixels + tenth, pixels + 1.0f) : pixels - tenth;

    ViewTransform zoomed = t;
    zoomed.scale = BoundScale(stepped / module * t.zoom, t.zoom, module);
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
    const std::int64_t clx = std::int64_t(SaturatingTrunc(t.scale * cx / t.zoom + 0.5f)) - t.originX;
    const std::int64_t cly =
        std::int64_t(t.originY) + t.extentY - SaturatingTrunc(t.scale * cy / t.zoom + 0.5f);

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
    const EntityRecord* first = drawing.first();
    if (!first || (first->kind == EK_MODULE && !first->next)) return std::nullopt;

    // The start values of the search, as the program has always had them.
    WorldExtents e{1.0e8f, 1.0e8f, -9999999.0f, -9998999.0f};
    const auto include = [&](float x, float y) {
        e.minX = std::min(e.minX, x);
        e.minY = std::min(e.minY, y);
        e.maxX = std::max(e.maxX, x);
        e.maxY = std::max(e.maxY, y);
    };
    for (const EntityRecord* r = first; r; r = r->next) {
        const auto& v = r->values;
        switch (r->kind) {
            case EK_POINT:
                if (v.size() >= 2) include(v[0], v[1]);
                break;
            case EK_LINE:
                if (v.size() >= 4) {
                    include(v[0], v[1]);
                    include(v[2], v[3]);
                }
                break;
            case EK_WIDE_LINE:
                for (std::size_t i = 0; i + 1 < v.size(); i += 2) include(v[i], v[i + 1]);
                break;
            case EK_CIRCLE:
            case EK_ARC: {
                const auto x = ValueOfCode(*r, 10), y = ValueOfCode(*r, 20), radius = ValueOfCode(*r, 40);
                if (x && y && radius) {
                    include(*x - *radius, *y - *radius);
                    include(*x + *radius, *y + *radius);
                }
                break;
            }
            default:
                break;
        }
    }
    const auto far = [](float v) { return !(v > -kFarCoordinate && v < kFarCoordinate); };
    if (far(e.minX) || far(e.minY)) return std::nullopt;
    if (e.maxX - e.minX < kSmallestExtent || e.maxY - e.minY < kSmallestExtent) return std::nullopt;
    return WorldExtents{e.minX - module, e.minY - module, e.maxX + module, e.maxY + module};
}
