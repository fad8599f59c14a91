/*
 * Draws the view's grid within the device context's clip box. DrawGrid turns the box back into
 * world coordinates, GridLinePositions lists the major and minor lines of one axis for that range,
 * and two local helpers convert each position to the context's units and draw it across the box.
 * The module and divisor come from globals, read afresh on each call.
 */
#include "view/state/view_grid.h"

#include "model/global_settings.h"
#include "view/state/view_state.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr COLORREF kMajorColour = 0xC0C0C0;
constexpr COLORREF kOriginColour = 0x9A9A9A;
constexpr COLORREF kMinorColour = 0xE6E6E6;
// Tolerance in mm for rounding in k * module. With module 910, row 75 and column 176 fall on the
// user origin; a module that does not divide the origin gives no darker line.
constexpr float kOnOrigin = 0.05f;

// The range of k whose line k * module lies within [low, high], one more on
// either side.
std::pair<double, double> VisibleSteps(float module, double low, double high)
{
    // The step numbers stay doubles, so a far edge never goes through an integer conversion that
    // could overflow.
    return {std::floor(low / module) - 1.0, std::ceil(high / module) + 1.0};
}

}  // namespace

GridLines GridLinePositions(float module, int divisor, int count, float origin, float worldExtent,
                            double visibleLow, double visibleHigh)
{
    GridLines lines;
    // The negated test also turns away a NaN module, which a plain "module <= 0" would let
    // through.
    if (!(module > 0.0f)) return lines;
    const auto [lowK, highK] = VisibleSteps(module, visibleLow, visibleHigh);
    const double lastK = std::min(double(count) + 1.0, highK);
    for (double k = std::max(0.0, lowK); k <= lastK; ++k) {
        const float y = float(k) * module;
        if (origin > 0.0f && y > worldExtent) continue;
        lines.major.push_back(y);
    }
    if (origin <= 0.0f) {
        // With origin -2500 and module 1000 this is 1 + 2 = 3, so the lines -1000, -2000 and -3000
        // are candidates.
        const double lastNegative = 1.0 - std::trunc(origin / module);
        for (double k = std::max(1.0, -highK); k <= std::min(lastNegative, -lowK); ++k)
            lines.major.push_back(-float(k) * module);
    }
    if (divisor > 1) {
        // Minors climb from their major even below 0: with module 1000 and divisor 4, the major
        // -1000 gives -750, -500 and -250.
        const float step = module / float(divisor);
        for (const float major : lines.major) {
            float v = major;
            for (int j = 1; j < divisor; ++j) {
                v += step;
                lines.minor.push_back(v);
            }
        }
    }
    return lines;
}

void ViewState::DrawGrid(DeviceContext& dc) const
{
    const float m = g_moduleSize;
    const float tx = float(m_originX) / m_scale * m_zoom;
    const float ty = float(m_originY) / m_scale * m_zoom;
    const int nx = SaturatingTrunc((float(m_extentX) + std::max(tx, 0.0f)) / m_scale * m_zoom / m);
    const int ny = SaturatingTrunc((float(m_extentY) + std::max(ty, 0.0f)) / m_scale * m_zoom / m);

    // The clip box is in the units of dc; the lines' own coordinates go
    // through LogicalToDevice when dc is a plain client context.
    const IntRect clip = dc.GetClipBox();
    const auto toDc = [&](IntPoint logical) { return m_redrawMode ? LogicalToDevice(logical) : logical; };
    // The inverse of toDc; without a prepared context both leave the point unchanged.
    const auto fromDc = [&](IntPoint p) {
        return m_redrawMode && m_preparedDc ? m_preparedDc->DPtoLP(p) : p;
    };
    const WorldPoint topLeft =
        LogicalToWorld(fromDc({clip.left, clip.top}).x, fromDc({clip.left, clip.top}).y);
    const WorldPoint bottomRight =
        LogicalToWorld(fromDc({clip.right, clip.bottom}).x, fromDc({clip.right, clip.bottom}).y);

    // World y grows upwards, so the bottom edge of the clip box gives the lower bound and the top
    // edge the upper.
    const GridLines rows =
        GridLinePositions(m, g_gridDivisor, ny, ty, m_worldHeight, bottomRight.y, topLeft.y);
    const GridLines columns =
        GridLinePositions(m, g_gridDivisor, nx, tx, m_worldWidth, topLeft.x, bottomRight.x);

    const PenSpec previous = dc.GetPen();
    const auto horizontal = [&](float y, COLORREF colour) {
        // The world x of 0 is only a filler, since the logical y does not depend on it.
        const int dy = toDc(WorldToLogical(0.0f, y)).y;
        dc.SelectPen(MakePen(PenStyle::Solid, 1, colour));
        dc.MoveTo({clip.left, dy});
        dc.LineTo({clip.right, dy});
    };
    const auto vertical = [&](float x, COLORREF colour) {
        const int dx = toDc(WorldToLogical(x, 0.0f)).x;
        dc.SelectPen(MakePen(PenStyle::Solid, 1, colour));
        dc.MoveTo({dx, clip.top});
        dc.LineTo({dx, clip.bottom});
    };
    for (const float y : rows.major)
        horizontal(y, std::fabs(y - kDrawingOriginY) < kOnOrigin ? kOriginColour : kMajorColour);
    for (const float x : columns.major)
        vertical(x, std::fabs(x - kDrawingOriginX) < kOnOrigin ? kOriginColour : kMajorColour);
    for (const float y : rows.minor) horizontal(y, kMinorColour);
    for (const float x : columns.minor) vertical(x, kMinorColour);
    dc.SelectPen(previous);
}
