#include "view/place_index/pick_reach.h"

#include "geometry/sjis_text.h"
#include "view/place_index/region_containment.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <utility>

namespace {

// A box in world units.
struct PickBox {
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
};

// What the pick's tests allow off a figure (0.5 mm on a segment or an arc,
// and a segment taken as horizontal or vertical when within 0.5 mm of it),
// with room to spare for rounding.
constexpr double kFigureMargin = 1.0;
// Where the pick takes the endless lines to end.
constexpr float kEndlessLineReach = 10000000.0f;

PickBox EmptyBox()
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    return {kInf, kInf, -kInf, -kInf};
}

void Include(PickBox& box, double x, double y)
{
    box.minX = std::min(box.minX, x);
    box.minY = std::min(box.minY, y);
    box.maxX = std::max(box.maxX, x);
    box.maxY = std::max(box.maxY, y);
}

PickBox PointsBox(const EntityRecord& e, std::size_t points)
{
    PickBox box = EmptyBox();
    for (std::size_t i = 0; i < points; ++i) Include(box, e.values[2 * i], e.values[2 * i + 1]);
    return box;
}

// Whether every segment between consecutive points runs along a side of the box.
bool AlongSides(const EntityRecord& e, std::size_t points, const PickBox& box)
{
    for (std::size_t i = 0; i + 1 < points; ++i) {
        const double x0 = e.values[2 * i], y0 = e.values[2 * i + 1];
        const double x1 = e.values[2 * i + 2], y1 = e.values[2 * i + 3];
        const bool along = (x0 == x1 && (x0 == box.minX || x0 == box.maxX)) ||
                           (y0 == y1 && (y0 == box.minY || y0 == box.maxY));
        if (!along) return false;
    }
    return true;
}

// The text's box turned with the text about its insertion point.
PickBox TextBox(const EntityRecord& e)
{
    const double x = e.values[0], y = e.values[1], height = e.values[2], width = e.values[3];
    const double angle = e.values[4];
    const double length = double(SjisTextColumns(e.text)) * width * 0.5;
    const double turn = std::fabs(angle) > 0.1 ? angle * std::numbers::pi / 180.0 : 0.0;
    const double c = std::cos(turn), s = std::sin(turn);
    PickBox box = EmptyBox();
    for (const auto& [u, v] : {std::pair{0.0, 0.0}, {length, 0.0}, {0.0, height}, {length, height}})
        Include(box, x + u * c - v * s, y + u * s + v * c);
    return box;
}

// Floats no larger (Down) or no smaller (Up) than the value.
float Down(double v)
{
    float f = float(v);
    if (double(f) > v) f = std::nextafter(f, -std::numeric_limits<float>::infinity());
    return f;
}
float Up(double v)
{
    float f = float(v);
    if (double(f) < v) f = std::nextafter(f, std::numeric_limits<float>::infinity());
    return f;
}

PickBox CircleBox(const float* v)
{
    const double r = std::fabs(double(v[2]));
    return {v[0] - r, v[1] - r, v[0] + r, v[1] + r};
}

// The box with the margin, rounded outwards; one that is not finite reaches
// everywhere.
PickReach Reach(const PickBox& box)
{
    // The margin grows a little with the size of the coordinates, which the
    // tests compute with.
    const double extent =
        std::max({std::fabs(box.minX), std::fabs(box.minY), std::fabs(box.maxX), std::fabs(box.maxY)});
    const double margin = kFigureMargin + extent * 1e-9;
    PickReach reach;
    reach.where = PickReach::Where::Box;
    reach.box = {Down(box.minX - margin), Down(box.minY - margin), Up(box.maxX + margin),
                 Up(box.maxY + margin)};
    if (!(std::isfinite(reach.box.minX) && std::isfinite(reach.box.minY) && std::isfinite(reach.box.maxX) &&
          std::isfinite(reach.box.maxY)))
        reach.where = PickReach::Where::Everywhere;
    return reach;
}

// The index asks for it of many boxes on every pick: the squares of
// coordinates in single precision (and of their quotients by a cell's unit)
// stay far within a double's range, so that the plain root does.
double Length(double dx, double dy)
{
    return std::sqrt(dx * dx + dy * dy);
}

PickReach WithFigure(PickReach reach, PickReach::Figure figure)
{
    reach.figure = figure;
    return reach;
}

// Texts, fills, hatchings and images are taken only when they hold the cursor.
PickReach Inside(const PickReach& reach)
{
    return WithFigure(reach, PickReach::Figure::Inside);
}

}  // namespace

double FigureReach(PickReach::Figure figure, double tolerance, double extent)
{
    if (figure == PickReach::Figure::Inside) return 0.0;
    // A hit lies within the tolerance on each axis of a point found within
    // half a millimetre of the figure; the box's corners, sides, centre and
    // half side lie within its margin and a step of single precision of the
    // figure's.
    return std::numbers::sqrt2 * tolerance + 2.5 + 4e-7 * extent;
}

double FigureDistance(PickReach::Figure figure, double minX, double minY, double maxX, double maxY, Point2 p)
{
    switch (figure) {
        case PickReach::Figure::Box:
            break;
        case PickReach::Figure::Rising:
        case PickReach::Figure::Falling: {
            const bool rising = figure == PickReach::Figure::Rising;
            const Point2 a{minX, rising ? minY : maxY};
            const double dx = maxX - minX, dy = rising ? maxY - minY : minY - maxY;
            const double squared = dx * dx + dy * dy;
            const double u =
                squared > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / squared, 0.0, 1.0) : 0.0;
            return Length(p.x - (a.x + u * dx), p.y - (a.y + u * dy));
        }
        case PickReach::Figure::Ring:
            return std::fabs(Length(p.x - (minX + maxX) / 2, p.y - (minY + maxY) / 2) - (maxX - minX) / 2);
        case PickReach::Figure::Sides:
            if (p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY)
                return std::min({p.x - minX, maxX - p.x, p.y - minY, maxY - p.y});
            [[fallthrough]];
        case PickReach::Figure::Inside:
            return Length(std::max({minX - p.x, p.x - maxX, 0.0}), std::max({minY - p.y, p.y - maxY, 0.0}));
    }
    return 0.0;
}

PickReach PickReachOf(const EntityRecord& e)
{
    const std::size_t count = e.values.size();
    const float* v = e.values.data();
    switch (e.kind) {
        case EK_MODULE: {
            PickReach everywhere;
            everywhere.where = PickReach::Where::Everywhere;
            return everywhere;
        }
        case EK_POINT:
            if (count >= 2) return Reach({v[0], v[1], v[0], v[1]});
            break;
        case EK_LINE:
            if (count >= 4) {
                const bool rising = (double(v[2]) - v[0]) * (double(v[3]) - v[1]) >= 0.0;
                return WithFigure(Reach({std::min(v[0], v[2]), std::min(v[1], v[3]), std::max(v[0], v[2]),
                                         std::max(v[1], v[3])}),
                                  rising ? PickReach::Figure::Rising : PickReach::Figure::Falling);
            }
            break;
        case EK_HORIZONTAL_LINE:
            if (count >= 4)
                return Reach({0.0, std::min(v[1], v[3]), kEndlessLineReach, std::max(v[1], v[3])});
            break;
        case EK_VERTICAL_LINE:
            if (count >= 4)
                return Reach({std::min(v[0], v[2]), 0.0, std::max(v[0], v[2]), kEndlessLineReach});
            break;
        case EK_CIRCLE:
        case EK_ARC:
            // Arcs by their circle.
            if (count >= 3) return WithFigure(Reach(CircleBox(v)), PickReach::Figure::Ring);
            break;
        case EK_FREE_CURVE:
        case EK_POLYGON:
        case EK_WALL:
            if (count >= 4) {
                const PickBox box = PointsBox(e, count / 2);
                return WithFigure(Reach(box), AlongSides(e, count / 2, box) ? PickReach::Figure::Sides
                                                                            : PickReach::Figure::Box);
            }
            break;
        case EK_SPLINE:
            if (count >= 4) return Reach(PointsBox(e, count / 2));
            break;
        case EK_TEXT:
        case EK_LEADER_TEXT:
            if (count >= 5) return Inside(Reach(TextBox(e)));
            break;
        case EK_IMAGE:
            if (count >= 4) return Inside(Reach(PointsBox(e, 2)));
            break;
        case EK_SOLID_FILL:
        case EK_HATCH: {
            RegionBox region;
            if (RegionBounds(e, region))
                return Inside(Reach({region.minX, region.minY, region.maxX, region.maxY}));
            break;
        }
        default:
            break;
    }
    return {};
}
