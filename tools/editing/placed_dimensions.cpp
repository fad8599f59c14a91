// Dimensions under the move tool: their points placed by their layout, and
// the mirror rules of each sub-kind. The measured value stays: a scaled
// copy shows the figure it measured.
#include "geometry/plane_geometry.h"
#include "geometry/stored_arc.h"
#include "model/dimension_values.h"
#include "tools/editing/moved_copies.h"
#include "tools/editing/placed_copies.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

Point2 PointAt(const std::vector<float>& v, std::size_t x)
{
    return {v[x], v[x + 1]};
}
void Store(std::vector<float>& v, std::size_t x, Point2 p)
{
    v[x] = float(p.x);
    v[x + 1] = float(p.y);
}
// The direction from `from` to `to` in degrees, -180 to 180.
double Direction(Point2 from, Point2 to)
{
    return std::atan2(to.y - from.y, to.x - from.x) * kDegreesPerRadian;
}
// The counter-clockwise sweep from angle a to angle b.
double Sweep(double a, double b)
{
    return a > b ? 360.0 - a + b : b - a;
}

// A distance or diameter dimension reads along its line from the left.
void MirrorLinear(std::vector<float>& v)
{
    const Point2 q1 = PointAt(v, 11), q2 = PointAt(v, 13);
    v[2] = float(q1.x < q2.x ? Direction(q1, q2) : Direction(q2, q1));
}

// A radius dimension: the line from its left end, its text "R" and the
// value, standing a third of the text size off the line's far half.
void MirrorRadius(std::vector<float>& v)
{
    const Point2 p0 = PointAt(v, 11), p1 = PointAt(v, 13);
    const Point2 left = p1.x < p0.x ? p1 : p0;
    const Point2 right = p1.x < p0.x ? p0 : p1;
    v[2] = float(Direction(left, right));
    double length = 0.0;
    PointDistance(left, right, length);
    const std::string text = "R" + FormatDimensionValue(v[0], DimensionFormatOf(v[3]).decimals);
    const double size = v[1];
    const double textWidth = double(text.size()) * size * 0.5;
    const Point2 start = PointAtDistance(left, right, length / 2.0 - textWidth);
    Point2 anchor = start;
    OffsetPointFromSegmentStart(start, right, size / 3.0, 1, anchor);
    Store(v, 9, anchor);
}

// A vertical chain runs from its second point to its first; one of fewer
// than two points (only a drawing holds such) keeps its angle.
void MirrorVerticalChain(std::vector<float>& v)
{
    if (v.size() < 17) return;
    v[2] = float(Direction(PointAt(v, 15), PointAt(v, 13)));
}

// A perimeter dimension's text stands by its second and third points.
void MirrorPerimeter(std::vector<float>& v)
{
    const Point2 second = PointAt(v, 7), third = PointAt(v, 9);
    v[11] = float(std::min(second.x, third.x) + v[1] / 2.0);
    v[12] = float(second.y + v[1] / 3.0);
}

// An angle dimension's arc keeps its sweep and runs between the reflected
// ends the way round that gives it.
void MirrorAngle(std::vector<float>& v, const EntityRecord& old, const Placement& placement)
{
    const Point2 vertex = {old.values[9], old.values[10]};
    Point2 start, end;
    ArcEndPoints(vertex, old.values[11], old.values[12], old.values[13], start, end);
    const Point2 centre = placement.Map(vertex);
    double l = StoredDegrees(centre, placement.Map(start));
    double m = StoredDegrees(centre, placement.Map(end));
    const double sweep = Sweep(old.values[12], old.values[13]);
    if (std::abs(sweep - Sweep(l, m)) > std::abs(sweep - Sweep(m, l))) std::swap(l, m);
    v[12] = float(l);
    v[13] = float(m);
}

}  // namespace

std::vector<float> PlacedDimensionValues(const EntityRecord& dimension, const DimensionLayout& layout,
                                         const Placement& placement)
{
    std::vector<float> v(dimension.values.begin(), dimension.values.begin() + std::ptrdiff_t(layout.count));
    const int subkind = dimension.subkind;
    for (const std::size_t x : layout.shiftedPairs) {
        // A radius dimension's text anchor follows its line.
        if (placement.IsMirror() && subkind == 4 && x == 9) continue;
        // A mirrored perimeter dimension's text is placed by its points.
        if (placement.IsMirror() && subkind == 3 && x == 11) continue;
        Store(v, x, placement.Map(PointAt(v, x)));
    }
    if (!placement.IsMirror()) {
        v[1] = float(placement.Length(v[1]));
        v[2] = placement.Turned(v[2]);
        if (subkind == 6 || subkind == 7) {
            v[12] = placement.Turned(v[12]);
            v[13] = placement.Turned(v[13]);
        }
        return v;
    }
    switch (subkind) {
        case 0:
        case 5:
            MirrorLinear(v);
            break;
        case 4:
            MirrorRadius(v);
            break;
        case 2:
            MirrorVerticalChain(v);
            break;
        case 3:
            MirrorPerimeter(v);
            break;
        case 6:
        case 7:
            MirrorAngle(v, dimension, placement);
            break;
        default:
            // Horizontal chains and area dimensions keep their angle.
            break;
    }
    return v;
}
