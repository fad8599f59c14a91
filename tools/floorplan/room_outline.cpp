/*
 * Looks up the chosen room preset, words a new room's label and does the geometry of outlines
 * drawn by clicks. The preset is looked up in the shared settings at each call, while the geometry
 * works only on the coordinates passed in. The room tool runs EdgeCrossesOutline while points are
 * still being added and OrientOutline once the outline is closed.
 */
#include "tools/floorplan/room_outline.h"

#include "formats/room_label.h"
#include "geometry/plane_geometry.h"
#include "model/global_settings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

const RoomPreset* CurrentRoomPreset()
{
    const std::int32_t n = g_currentRoomPreset;
    if (n < 0 || std::size_t(n) >= g_roomPresetList.Count()) return nullptr;
    return &g_roomPresetList.At(std::size_t(n));
}

std::string NewRoomLabel(const RoomPreset& preset, double areaMm2)
{
    return RoomLabelText(RoomAttr(preset), preset.name, RoomAreaTextsOf(areaMm2).tatami);
}

void OrientOutline(std::span<float> xs, std::span<float> ys)
{
    const std::size_t n = std::min(xs.size(), ys.size());
    if (n < 2) return;
    const auto [xmin, xmax] = std::minmax_element(xs.begin(), xs.begin() + std::ptrdiff_t(n));
    const auto [ymin, ymax] = std::minmax_element(ys.begin(), ys.begin() + std::ptrdiff_t(n));
    const double cx = (double(*xmin) + *xmax) / 2.0;
    const double cy = (double(*ymin) + *ymax) / 2.0;
    const double a0 = std::atan2(ys[0] - cy, xs[0] - cx);
    const double a1 = std::atan2(ys[1] - cy, xs[1] - cx);
    // The difference of two atan2 angles can exceed a half turn, so it is brought into the range
    // above -180 up to 180. For a square starting at its lower left corner and going up, 135 -
    // (-135) = 270 becomes -90, and the points stay as they are.
    double turn = (a1 - a0) * 180.0 / std::numbers::pi;
    if (turn > 180.0) turn -= 360.0;
    if (turn <= -180.0) turn += 360.0;
    if (turn < 0.0) return;
    std::reverse(xs.begin(), xs.begin() + std::ptrdiff_t(n));
    std::reverse(ys.begin(), ys.begin() + std::ptrdiff_t(n));
}

bool EdgeCrossesOutline(std::span<const float> xs, std::span<const float> ys, WorldPoint to,
                        bool skipFirstEdge)
{
    const std::size_t n = std::min(xs.size(), ys.size());
    if (n < 3) return false;
    const Point2 from{xs[n - 1], ys[n - 1]};
    const Point2 end{to.x, to.y};
    Line2 edge;
    if (LineFromPoints(from, end, edge) != 0) return false;
    // The last edge tested ends at point n - 2. With n = 3 and the first edge skipped none is
    // left, so a triangle can close.
    for (std::size_t i = skipFirstEdge ? 1 : 0; i + 2 < n; ++i) {
        const Point2 a{xs[i], ys[i]};
        const Point2 b{xs[i + 1], ys[i + 1]};
        Line2 other;
        Point2 crossing;
        if (LineFromPoints(a, b, other) != 0 || IntersectLines(edge, other, crossing) != 0) continue;
        if (PointOnSegment(crossing, from, end) == 0 && PointOnSegment(crossing, a, b) == 0) return true;
    }
    return false;
}
