// The zoom steps, the zoom to a band and the extents that fit-all frames,
// as plain functions of the view's transform.
#pragma once

#include "view/state/view_coordinates.h"

#include <functional>
#include <optional>

class EntityList;

enum class ZoomDirection { In, Out };

// A zoom step goes on only up to this many pixels per module (in) and down
// to this many (out).
inline constexpr int kZoomInLimit = 270;
inline constexpr int kZoomOutLimit = 18;

// One zoom step about the logical point `anchor`: the scale lands on the
// whole pixels per module p times 1.1 (in) or 0.9 (out), and the world point
// under the anchor stays there. Zooming in adds at least one pixel per
// module, so that small scales (where 1.1 p truncates back to p) still grow.
// Nothing when p is beyond the step's limit.
std::optional<ViewTransform> ZoomStep(const ViewTransform& t, float module, ZoomDirection direction,
                                      IntPoint anchor);

// The view's rubber band in logical units: where it was anchored and where
// its corner is now.
struct BandRect {
    std::int32_t anchorX = 0;
    std::int32_t anchorY = 0;
    std::int32_t cornerX = 0;
    std::int32_t cornerY = 0;
    friend bool operator==(const BandRect&, const BandRect&) = default;
};

// A band narrower or lower than this many logical units zooms nothing.
inline constexpr int kSmallestBand = 10;

// Rounds a world point to the grid when the grid is on.
using GridSnap = std::function<WorldPoint(WorldPoint)>;

// How a band fills the window.
enum class BandFit {
    // The band's larger direction fills the window's (the height when the
    // band is higher than wide, else the width), whether or not the other
    // then overflows: the range zoom.
    LargerSide,
    // The whole band fits in the window: fit-all.
    Whole,
};

// The band, its corners snapped to the grid, fills the window of `client`
// pixels as `fit` says; its centre keeps its logical position. Nothing for a
// band under kSmallestBand.
std::optional<ViewTransform> ZoomToRect(const ViewTransform& t, const BandRect& band, IntSize client,
                                        float module, const GridSnap& snap,
                                        BandFit fit = BandFit::LargerSide);

struct WorldExtents {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
};

// What fit-all frames: the box of what the drawing's elements draw, each
// measured as the exports measure it (ExtentsInDrawingArea: an arc by its
// sweep, a text by its glyphs, a fill by its boundary; the endless lines
// not at all), whatever its state, floor or layer, widened by one module on
// every side. Only elements that lie in the drawing area count, so that an
// element a drawing opened from a file keeps far outside it (a point at
// 1e13, or far below the area's lower edge) does not hide the plan. Nothing
// for a drawing that is only its module record, has no element to measure,
// or is under 0.05 mm wide or high.
std::optional<WorldExtents> FitAllExtents(const EntityList& drawing, float module);
