#include "view/place_index/paint_reach.h"

#include "model/circle_figure.h"
#include "model/dimension_marks.h"
#include "model/fill_boundary.h"
#include "model/hatch_lines.h"
#include "model/painted_band.h"
#include "model/snap/snap_crossings.h"
#include "model/text_frame.h"
#include "view/figures/band_rings.h"
#include "view/figures/floor_plan_outlines.h"
#include "view/painters/entity_dispatch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>
#include <vector>

namespace {

// What painters draw in screen units around their points: the widest
// screen pen (8 pixels, round ends and joins) or a selection marker (7 x 7),
// with room to spare for the rounding of the transform.
constexpr float kPenPixels = 12.0f;
// A leader's or a dimension's end mark: barbs of 15 pixels, dots of radius 6.
constexpr float kEndMarkPixels = 24.0f;
// A polygon of a thick line type: mitred joins of the 8-pixel pen, out to
// ten widths.
constexpr float kMitredPenPixels = 96.0f;
// Wall bands and room outline bands are stroked in world widths with
// mitred joins and square ends: reaching, in widths, as far as the measure
// of what they draw takes their mitres (kBandMitreReach, in half widths).
constexpr double kBandReach = kBandMitreReach / 2.0;
// A text asks for a font of at least one pixel, and for one of 16 pixels
// when its height shows as less than half a pixel; lengths are rounded to
// whole pixels. Glyphs reach this far per byte, and beyond the string, in
// pixels whatever the zoom.
constexpr float kSmallestFontPixelsPerByte = 2.0f * 16.0f + 2.0f;
constexpr float kSmallestFontPixels = 2.0f * 16.0f + 4.0f;

class WorldBox {
public:
    void Take(double x, double y)
    {
        minX_ = std::min(minX_, x);
        minY_ = std::min(minY_, y);
        maxX_ = std::max(maxX_, x);
        maxY_ = std::max(maxY_, y);
        finite_ = finite_ && std::isfinite(x) && std::isfinite(y);
        empty_ = false;
    }
    void Take(Point2 p) { Take(p.x, p.y); }
    void Take(std::span<const Point2> points)
    {
        for (const Point2& p : points) Take(p);
    }
    // x, y pairs of the values from `first` on.
    void TakePairs(std::span<const float> values, std::size_t first = 0)
    {
        for (std::size_t i = first; i + 1 < values.size(); i += 2) Take(values[i], values[i + 1]);
    }
    // The square of half side `radius` about (x, y).
    void TakeAround(double x, double y, double radius)
    {
        const double r = std::fabs(radius);
        Take(x - r, y - r);
        Take(x + r, y + r);
    }
    void Widen(double distance)
    {
        const double d = std::fabs(distance);
        finite_ = finite_ && std::isfinite(d);
        minX_ -= d;
        minY_ -= d;
        maxX_ += d;
        maxY_ += d;
    }

    // The reach, the box rounded outwards to floats; everywhere for a box
    // of nothing or of figures not finite, which is left to the painter.
    PaintReach Reach(float pixels) const
    {
        if (empty_ || !finite_) return PaintReach::Everywhere();
        constexpr double kMax = std::numeric_limits<float>::max();
        if (std::max({-minX_, -minY_, maxX_, maxY_}) >= kMax) return PaintReach::Everywhere();
        return {FloatAtMost(minX_), FloatAtMost(minY_), FloatAtLeast(maxX_), FloatAtLeast(maxY_), pixels};
    }

private:
    double minX_ = std::numeric_limits<double>::infinity();
    double minY_ = std::numeric_limits<double>::infinity();
    double maxX_ = -std::numeric_limits<double>::infinity();
    double maxY_ = -std::numeric_limits<double>::infinity();
    bool finite_ = true;
    bool empty_ = true;
};

std::vector<Point2> PairsOf(std::span<const float> values)
{
    std::vector<Point2> points(values.size() / 2);
    for (std::size_t i = 0; i < points.size(); ++i) points[i] = {values[2 * i], values[2 * i + 1]};
    return points;
}

// The text's glyph frame (TextGlyphFrame), and the smallest font's reach in
// pixels.
PaintReach TextReach(const EntityRecord& e, int textStyle, WorldBox& box)
{
    for (const Point2& corner : TextGlyphFrame(e.values, e.text.size(), textStyle)) box.Take(corner);
    return box.Reach(kEndMarkPixels + kSmallestFontPixels +
                     float(e.text.size()) * kSmallestFontPixelsPerByte);
}

void TakeBoundary(const BoundaryWalk& walk, WorldBox& box)
{
    for (const BoundaryFigure& f : walk.figures) {
        box.Take(f.point);
        if (f.kind == BoundaryFigure::Kind::Arc) box.TakeAround(f.centre.x, f.centre.y, f.radius);
        if (f.kind == BoundaryFigure::Kind::Circle) box.TakeAround(f.point.x, f.point.y, f.radius);
    }
    if (walk.following) box.Take(*walk.following);
}

// A band stroked along `line` in a world width, with its joins and ends.
void TakeBand(std::span<const Point2> line, double width, WorldBox& box)
{
    WorldBox band;
    band.Take(line);
    band.Widen(kBandReach * width);
    const PaintReach r = band.Reach(0.0f);
    box.Take(r.minX, r.minY);
    box.Take(r.maxX, r.maxY);
}

}  // namespace

float FloatAtMost(double v)
{
    const float f = float(v);
    return double(f) <= v ? f : std::nextafter(f, -std::numeric_limits<float>::infinity());
}

float FloatAtLeast(double v)
{
    const float f = float(v);
    return double(f) >= v ? f : std::nextafter(f, std::numeric_limits<float>::infinity());
}

PaintReach PaintReach::Nowhere()
{
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    return {kInfinity, kInfinity, -kInfinity, -kInfinity, 0.0f};
}

PaintReach PaintReach::Everywhere()
{
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    return {-kInfinity, -kInfinity, kInfinity, kInfinity, 0.0f};
}

PaintReach PaintReachOf(const EntityRecord& e, double wallWidth)
{
    WorldBox box;
    const auto& v = e.values;
    if (ShowsOnlyMarkers(e)) {
        box.TakePairs(v);
        return box.Reach(kPenPixels);
    }
    if (IsFittingKind(e.kind)) {
        // The opening is a band of the wall width along the points, its
        // ends perhaps pulled in by half that width (past each other on a
        // short one).
        box.TakePairs(v);
        box.Widen(wallWidth / 2.0 + kBandReach * wallWidth);
        return box.Reach(kPenPixels);
    }
    switch (e.kind) {
        case EK_POINT:
        case EK_LINE:
        case EK_SPLINE:  // within the hull of its control points
        case EK_FREE_CURVE:
        case EK_IMAGE:
            box.TakePairs(v);
            return box.Reach(kPenPixels);
        case EK_POLYGON:
            box.TakePairs(v);
            return box.Reach(kMitredPenPixels);
        case EK_CIRCLE:
        case EK_ARC:
            // The figure reads its values by their codes; the snap points,
            // where a selected one shows its markers, take the first three
            // as centre and radius.
            if (const auto figure = ReadCircleFigure(e))
                box.TakeAround(figure->centreX, figure->centreY, figure->radius);
            if (v.size() >= 3) box.TakeAround(v[0], v[1], v[2]);
            return box.Reach(kPenPixels);
        case EK_TEXT:
            if (v.size() < kTextValues) break;
            return TextReach(e, e.subkind, box);
        case EK_LEADER_TEXT:
            // The text in style 0 and the leader.
            if (v.size() < kTextValues) break;
            box.TakePairs(v, kTextValues);
            return TextReach(e, 0, box);
        case EK_SOLID_FILL: {
            const std::size_t limit = std::size_t(std::max<std::int16_t>(e.subkind, 0));
            TakeBoundary(e.category == CATEGORY_SYMBOL ? ReadBoundaryFigures(e.codes, v, 0, limit, limit)
                                                       : ReadBoundaryFigures(e.codes, v, 0, limit),
                         box);
            return box.Reach(kPenPixels);
        }
        case EK_HATCH: {
            // Every hatch line lies within the boundary.
            const StoredHatch hatch = ReadStoredHatch(e);
            if (hatch.boundary.figures.empty()) break;
            TakeBoundary(hatch.boundary, box);
            return box.Reach(kPenPixels);
        }
        case EK_WIDE_LINE: {
            const std::vector<Point2> ring = StoredPoints(e);
            const std::span<const Point2> corners = RingCorners(ring);
            const float band = PaintedBandWidth(e);
            TakeBand(ring, band, box);
            const BandRings rings = OffsetRings(corners, band / 2.0);
            box.Take(rings.left);
            box.Take(rings.right);
            return box.Reach(kPenPixels);
        }
        case EK_ROOM_RECT:
        case EK_ROOM_POLYGON: {
            // The fill, a balcony's out to half its wall, and a tatami room's
            // mats within it.
            std::vector<Point2> corners = PairsOf(v);
            box.Take(corners);
            if (!corners.empty()) corners.pop_back();
            box.Take(OffsetRingToLeft(corners, PaintedBandWidth(e) / 2.0));
            return box.Reach(kPenPixels);
        }
        case EK_DIMENSION: {
            // Its painter draws the end marks alone; its lines, arc and texts
            // are records of their own.
            const DimensionMarks marks = DimensionMarksOf(e);
            if (marks.marks.empty()) return PaintReach::Nowhere();
            for (const DimensionMark& mark : marks.marks) box.Take(mark.tip);
            return box.Reach(kEndMarkPixels);
        }
        case EK_PILLAR:
            if (v.size() < 3) break;
            box.TakeAround(v[0], v[1], std::fabs(double(v[2])) / 2.0);
            return box.Reach(kPenPixels);
        case EK_WALL: {
            const std::vector<Point2> corners = PairsOf(v);
            const float band = PaintedBandWidth(e);
            TakeBand(corners, band, box);
            const WallOutline outline = WallOutlineOf(corners, band / 2.0);
            box.Take(outline.left);
            box.Take(outline.right);
            return box.Reach(kPenPixels);
        }
        default:
            break;
    }
    return PaintReach::Everywhere();
}
