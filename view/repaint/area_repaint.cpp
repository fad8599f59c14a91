#include "view/repaint/area_repaint.h"

#include "view/place_index/place_index.h"
#include "view/state/shared_tool_state.h"
#include "view/window/quendol_view.h"
#include "view/window/view_tool.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

namespace {

// The pixels a reach's box may be rounded by, on top of its own reach.
constexpr int kRoundingPixels = 2;

}  // namespace

void RepaintReaches(CQuendolView& v, std::span<const PaintReach> reaches)
{
    const IntPoint scroll = v.GetScrollPosition();
    const IntSize client = v.ClientSize();
    const IntRect window{scroll.x, scroll.y, scroll.x + client.cx, scroll.y + client.cy};
    // The window's world, so that a box reaching far beyond it is cut to it
    // before it is turned into logical units.
    const WorldPoint a = v.LogicalToWorld(window.left, window.top);
    const WorldPoint b = v.LogicalToWorld(window.right, window.bottom);
    const double minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
    const double minY = std::min(a.y, b.y), maxY = std::max(a.y, b.y);
    std::optional<IntRect> area;
    for (const PaintReach& r : reaches) {
        if (!(std::isfinite(r.minX) && std::isfinite(r.maxX) && std::isfinite(r.minY) &&
              std::isfinite(r.maxY)) ||
            r.maxX >= std::numeric_limits<float>::max() || r.minX <= -std::numeric_limits<float>::max()) {
            v.InvalidateView();
            return;
        }
        const int margin = int(std::ceil(r.pixels)) + kRoundingPixels;
        const double slack = margin * (maxX - minX) / std::max(1, client.cx);
        const double x0 = std::clamp<double>(r.minX, minX - slack, maxX + slack);
        const double x1 = std::clamp<double>(r.maxX, minX - slack, maxX + slack);
        const double y0 = std::clamp<double>(r.minY, minY - slack, maxY + slack);
        const double y1 = std::clamp<double>(r.maxY, minY - slack, maxY + slack);
        const IntPoint p = v.WorldToLogical(float(x0), float(y0));
        const IntPoint q = v.WorldToLogical(float(x1), float(y1));
        const IntRect box{std::min(p.x, q.x) - margin, std::min(p.y, q.y) - margin,
                          std::max(p.x, q.x) + margin + 1, std::max(p.y, q.y) + margin + 1};
        area = area ? IntRect{std::min(area->left, box.left), std::min(area->top, box.top),
                              std::max(area->right, box.right), std::max(area->bottom, box.bottom)}
                    : box;
    }
    if (!area) return;
    const IntRect shown{std::max(area->left, window.left), std::max(area->top, window.top),
                        std::min(area->right, window.right), std::min(area->bottom, window.bottom)};
    if (shown.left >= shown.right || shown.top >= shown.bottom) return;
    v.RepaintRect(shown);
}

void RepaintChanges(CQuendolView& v)
{
    v.PreparePlaceIndex();
    const PlaceIndex::Changed changed = v.m_placeIndex->TakeChanged();
    if (changed.everywhere) {
        v.InvalidateView();
        return;
    }
    // A part would wipe the figures of the tools' shared feedback where it
    // crosses them and leave the rest: the tool takes them off before and
    // puts them back after, or the whole window wipes them all.
    const bool feedbackShown = g_snapMarkerKind != 0 || g_rubberBandShown != 0 || g_previewShown != 0;
    ViewTool* tool = feedbackShown ? FindCurrentTool() : nullptr;
    if (feedbackShown && !(tool && tool->ToggleSharedFeedback(v))) {
        v.InvalidateView();
        return;
    }
    const std::uint64_t repaints = v.RepaintCount();
    RepaintReaches(v, changed.reaches);
    // A whole repaint on the way has told the tool its figures are gone.
    if (tool && v.RepaintCount() == repaints) tool->ToggleSharedFeedback(v);
}
