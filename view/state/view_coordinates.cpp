/*
 * Converts points between logical and world units, bounds the scale and formats the cursor
 * position; each function works from its arguments alone and keeps no state.
 */
#include "view/state/view_coordinates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

std::string FormatCoordinate(const char* format, float value)
{
    // -0.4 would show as "-0"; the whole millimetre around the origin shows as 0.
    if (value > -1.0f && value < 1.0f) value = 0.0f;
    // The largest float prints as 39 digits, 43 characters with sign and prefix, so the text
    // always fits.
    char text[64];
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    return text;
}

}  // namespace

WorldPoint LogicalToWorld(const ViewTransform& t, int lx, int ly)
{
    const float x = static_cast<float>(std::int64_t(lx) + t.originX);
    const float y = static_cast<float>(std::int64_t(t.extentY) - ly + t.originY);
    return {x / t.scale * t.zoom, y / t.scale * t.zoom};
}

IntPoint MoveLogicalPoint(IntPoint p, const ViewTransform& from, const ViewTransform& to)
{
    if (from == to) return p;
    const WorldPoint world = LogicalToWorld(from, p.x, p.y);
    return WorldToLogical(to, world.x, world.y);
}

int PixelsPerModule(const ViewTransform& t, float module)
{
    // With scale 4.83517, zoom 100 and module 910 this is trunc(44.5), so 44 pixels.
    return SaturatingTrunc(t.scale * module / t.zoom + 0.5f);
}

float BoundScale(float scale, float zoom, float module)
{
    const float largest = kMaxPixelsPerMm * zoom;
    // The cap at largest keeps the bounds in order for a tiny module, as std::clamp requires.
    const float smallest = module > 0.0f ? std::min(zoom / module, largest) : 0.0f;
    if (std::isnan(scale)) return smallest;
    return std::clamp(scale, smallest, largest);
}

CursorPositionText FormatCursorPosition(WorldPoint world)
{
    return {FormatCoordinate("X :%7.0f", world.x - kDrawingOriginX),
            FormatCoordinate("Y :%7.0f", world.y - kDrawingOriginY)};
}
