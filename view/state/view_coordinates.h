// The view's three coordinate spaces and the conversions between them.
//
// World: millimetres as single-precision floats, y upwards; the user sees the
// world point (160160, 68250) as (0, 0). Logical: the scroll canvas of
// 14506 x 7253 units, y downwards, one unit one screen pixel (a pixel of the
// desktop's scale, not of the physical screen). Device: window pixels;
// logical = device + scroll position.
//
// The conversions are evaluated in single precision in a fixed order, since
// what lands on which pixel (and which grid line or entity a click finds)
// depends on it. Every float-to-integer step saturates instead of
// overflowing, and the scale is held between two bounds, so that no zoom,
// origin or far-away element can make a coordinate wrap.
#pragma once

#include "platform/device_context.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

inline constexpr float kBaseScale =
    4.83517f;  // device units per mm times the zoom: the whole world on the canvas
inline constexpr float kBaseZoom = 100.0f;
inline constexpr std::int32_t kCanvasWidth = 14506;
inline constexpr std::int32_t kCanvasHeight = 7253;
inline constexpr float kWorldWidth = 300000.0f;
inline constexpr float kWorldHeight = 150000.0f;
inline constexpr float kDrawingOriginX = 160160.0f;  // shown to the user as x = 0
inline constexpr float kDrawingOriginY = 68250.0f;   // shown to the user as y = 0

// Logical coordinates saturate here: differences and sums of two of them
// still fit in 32 bits.
inline constexpr std::int32_t kLogicalLimit = 1 << 29;
// The largest scale (pixels per mm, about 56): the 300 m x 150 m world
// within 2^24 logical units, where single-precision logical values are still
// whole numbers, so that a point converted to the world and back lands on
// the same pixel. The smallest is one pixel per module (see BoundScale).
inline constexpr float kMaxPixelsPerMm = float(1 << 24) / kWorldWidth;

struct WorldPoint {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const WorldPoint&, const WorldPoint&) = default;
};

// The mapping between world and logical units: scale s, zoom z, logical
// origin offsets ox, oy and the canvas height H.
struct ViewTransform {
    float scale = kBaseScale;
    float zoom = kBaseZoom;
    std::int32_t originX = 0;
    std::int32_t originY = 0;
    std::int32_t extentY = kCanvasHeight;
    friend bool operator==(const ViewTransform&, const ViewTransform&) = default;
};

// trunc(value) held within +-kLogicalLimit; not-a-number gives 0.
inline std::int32_t SaturatingTrunc(float value)
{
    if (std::isnan(value)) return 0;
    if (value >= float(kLogicalLimit)) return kLogicalLimit;
    if (value <= -float(kLogicalLimit)) return -kLogicalLimit;
    return static_cast<std::int32_t>(value);
}

// The value held within +-kLogicalLimit.
inline std::int32_t ClampLogical(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, -kLogicalLimit, kLogicalLimit));
}

// lx = trunc(s*wx/z + 0.5) - ox; ly = (H + oy) - trunc(s*wy/z + 0.5).
// Inline: every point a painter draws passes through it.
inline IntPoint WorldToLogical(const ViewTransform& t, float wx, float wy)
{
    const float sx = t.scale * wx / t.zoom + 0.5f;
    const float sy = t.scale * wy / t.zoom + 0.5f;
    return {ClampLogical(std::int64_t(SaturatingTrunc(sx)) - t.originX),
            ClampLogical(std::int64_t(t.extentY) + t.originY - SaturatingTrunc(sy))};
}
// wx = (lx + ox) / s * z; wy = (H - ly + oy) / s * z.
WorldPoint LogicalToWorld(const ViewTransform& t, int lx, int ly);
// The logical point, in `to`, of the world point that the logical point p
// stands for in `from`: where a point of the screen lands after a zoom.
IntPoint MoveLogicalPoint(IntPoint p, const ViewTransform& from, const ViewTransform& to);
// The on-screen size of one module: trunc(s * module / z + 0.5).
int PixelsPerModule(const ViewTransform& t, float module);

// The scale held between one pixel per module and kMaxPixelsPerMm (both
// times the zoom), so that the pixels per module never truncate to 0 (the
// next zoom step would then make the scale 0, by which LogicalToWorld
// divides) and a world coordinate never leaves the 32-bit logical range.
float BoundScale(float scale, float zoom, float module);

// The status bar's cursor position: "X :%7.0f" and "Y :%7.0f" of the world
// point relative to the user origin; a value within 1 mm of 0 shows as 0.
struct CursorPositionText {
    std::string x;
    std::string y;
};
CursorPositionText FormatCursorPosition(WorldPoint world);
