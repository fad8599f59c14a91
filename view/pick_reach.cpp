#include "view/pick_reach.h"

#include "geometry/sjis_text.h"
#include "view/region_containment.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <utility>

namespace {

// What the pick's tests allow off a figure (0.5 mm on a segment or an arc,
// and a segment taken as horizontal or vertical when within 0.5 mm of it),
// with room to spare for rounding.
constexpr double kFigureMargin = 1.0;
// LineFromPoints takes a segment this near to horizontal or vertical as
// horizontal or vertical.
constexpr double kAxisSnap = 0.5;
// The pick finds a circle's point by its angle about the centre; the
// distance is measured here without the angle, which leaves a rounding of
// far less than this.
constexpr double kAngleRounding = 0.01;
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

// The box the figure kept lies in.
PickBox ShapeBox(const PickReach& reach)
{
    const auto& s = reach.shape;
    PickBox box = EmptyBox();
    switch (reach.test) {
        case PickReach::Test::Point:
            Include(box, s[0], s[1]);
            break;
        case PickReach::Test::Segment:
            Include(box, s[0], s[1]);
            Include(box, s[2], s[3]);
            break;
        case PickReach::Test::Circle: {
            const double r = std::fabs(double(s[2]));
            box = {s[0] - r, s[1] - r, s[0] + r, s[1] + r};
            break;
        }
        default:
            break;
    }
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

bool Inside(const PickReach& r, Point2 p, double margin)
{
    return p.x >= r.box.minX - margin && p.x <= r.box.maxX + margin && p.y >= r.box.minY - margin &&
           p.y <= r.box.maxY + margin;
}

// Whether the circle's point in the direction of p from the centre lies
// within the tolerance of p on both axes: p lies |d - r| from it along that
// direction.
bool NearCircle(const std::array<float, 4>& c, Point2 p, double tolerance)
{
    const double dx = p.x - c[0], dy = p.y - c[1];
    const double d = std::sqrt(dx * dx + dy * dy);
    const double r = c[2];
    const double margin = kAngleRounding + 1e-9 * (d + std::fabs(r));
    // On the centre the pick takes the point at angle 0.
    if (d == 0.0) return std::fabs(r) <= tolerance + margin;
    return std::fabs(d - r) * std::max(std::fabs(dx), std::fabs(dy)) / d <= tolerance + margin;
}

// Whether the pick can find the foot of the perpendicular from p on the
// segment's line on the segment, within the tolerance of p on both axes.
// Its line as LineFromPoints makes it: a segment within 0.5 mm of the axes
// parallel to that axis through the first end. Each condition here follows
// from the pick's (a foot on the segment lies no farther from either end
// than the segment is long, plus 0.0005), with room for rounding.
bool SegmentMayHit(const std::array<float, 4>& s, Point2 p, double tolerance)
{
    const double ax = s[0], ay = s[1], bx = s[2], by = s[3];
    const double vx = bx - ax, vy = by - ay;
    if (std::fabs(vx) < 0.0001 && std::fabs(vy) < 0.0001) return false;  // no segment to lie on
    const double length = std::sqrt(vx * vx + vy * vy);
    const double rounding = 1e-3 + 1e-9 * (std::fabs(ax) + std::fabs(ay) + std::fabs(p.x) + std::fabs(p.y));
    const double reach = length + 0.0005 + rounding;
    if (std::fabs(vy) < kAxisSnap) {
        // Horizontal through the first end: the foot is (p.x, ay).
        return std::fabs(p.y - ay) <= tolerance + rounding && std::fabs(p.x - ax) <= reach &&
               std::fabs(p.x - bx) <= reach;
    }
    if (std::fabs(vx) < kAxisSnap) {
        return std::fabs(p.x - ax) <= tolerance + rounding && std::fabs(p.y - ay) <= reach &&
               std::fabs(p.y - by) <= reach;
    }
    const double length2 = length * length;
    const double cross = (p.x - ax) * vy - (p.y - ay) * vx;
    if (std::fabs(cross * vy) / length2 > tolerance + rounding) return false;
    if (std::fabs(cross * vx) / length2 > tolerance + rounding) return false;
    const double along = ((p.x - ax) * vx + (p.y - ay) * vy) / length2;
    const double beyond = (0.0005 + rounding) / length;
    return along >= -beyond && along <= 1.0 + beyond;
}

// The margin, rounded outwards; a part whose box is not finite is tested
// everywhere.
PickReach Finished(PickReach reach, const PickBox& box)
{
    // The margin grows a little with the size of the coordinates, which the
    // tests compute with.
    const double extent =
        std::max({std::fabs(box.minX), std::fabs(box.minY), std::fabs(box.maxX), std::fabs(box.maxY)});
    const double margin = kFigureMargin + extent * 1e-9;
    reach.box.minX = Down(box.minX - margin);
    reach.box.minY = Down(box.minY - margin);
    reach.box.maxX = Up(box.maxX + margin);
    reach.box.maxY = Up(box.maxY + margin);
    if (!(std::isfinite(reach.box.minX) && std::isfinite(reach.box.minY) && std::isfinite(reach.box.maxX) &&
          std::isfinite(reach.box.maxY)))
        reach.test = PickReach::Test::Always;
    return reach;
}

PickReach FigureReach(PickReach::Test test, std::array<float, 4> shape)
{
    PickReach reach;
    reach.test = test;
    reach.shape = shape;
    return Finished(reach, ShapeBox(reach));
}

PickReach BoxReach(PickReach::Test test, const PickBox& box)
{
    PickReach reach;
    reach.test = test;
    return Finished(reach, box);
}

}  // namespace

void PickReachesOf(const EntityRecord& e, std::vector<PickReach>& parts)
{
    parts.clear();
    const std::size_t count = e.values.size();
    const float* v = e.values.data();
    switch (e.kind) {
        case EK_MODULE:
            parts.push_back({});
            break;
        case EK_POINT:
            if (count >= 2) parts.push_back(FigureReach(PickReach::Test::Point, {v[0], v[1], 0.0f, 0.0f}));
            break;
        case EK_LINE:
            if (count >= 4) parts.push_back(FigureReach(PickReach::Test::Segment, {v[0], v[1], v[2], v[3]}));
            break;
        case EK_HORIZONTAL_LINE:
            if (count >= 4)
                parts.push_back(FigureReach(PickReach::Test::Segment, {0.0f, v[1], kEndlessLineReach, v[3]}));
            break;
        case EK_VERTICAL_LINE:
            if (count >= 4)
                parts.push_back(FigureReach(PickReach::Test::Segment, {v[0], 0.0f, v[2], kEndlessLineReach}));
            break;
        case EK_CIRCLE:
        case EK_ARC:
            if (count >= 3) parts.push_back(FigureReach(PickReach::Test::Circle, {v[0], v[1], v[2], 0.0f}));
            break;
        case EK_FREE_CURVE:
        case EK_POLYGON:
        case EK_WALL:
            // Each segment: the entity is hit by the foot on one of them.
            for (std::size_t i = 0; i + 3 < count; i += 2)
                parts.push_back(FigureReach(PickReach::Test::Segment, {v[i], v[i + 1], v[i + 2], v[i + 3]}));
            break;
        case EK_SPLINE:
            if (count >= 4) parts.push_back(BoxReach(PickReach::Test::NearBox, PointsBox(e, count / 2)));
            break;
        case EK_TEXT:
        case EK_LEADER_TEXT:
            if (count >= 5) parts.push_back(BoxReach(PickReach::Test::InsideBox, TextBox(e)));
            break;
        case EK_IMAGE:
            if (count >= 4) parts.push_back(BoxReach(PickReach::Test::InsideBox, PointsBox(e, 2)));
            break;
        case EK_SOLID_FILL:
        case EK_HATCH: {
            RegionBox region;
            if (RegionBounds(e, region))
                parts.push_back(BoxReach(PickReach::Test::InsideBox,
                                         {region.minX, region.minY, region.maxX, region.maxY}));
            break;
        }
        default:
            break;
    }
}

bool MayHit(const PickReach& reach, Point2 cursor, double tolerance)
{
    switch (reach.test) {
        case PickReach::Test::Always:
            return true;
        // Points by the pick's own test on the figure kept.
        case PickReach::Test::Point:
            return !(std::fabs(cursor.x - reach.shape[0]) > tolerance) &&
                   !(std::fabs(cursor.y - reach.shape[1]) > tolerance);
        case PickReach::Test::Segment:
            return Inside(reach, cursor, tolerance) && SegmentMayHit(reach.shape, cursor, tolerance);
        case PickReach::Test::Circle:
            return Inside(reach, cursor, tolerance) && NearCircle(reach.shape, cursor, tolerance);
        case PickReach::Test::NearBox:
            return Inside(reach, cursor, tolerance);
        case PickReach::Test::InsideBox:
            return Inside(reach, cursor, 0.0);
    }
    return true;
}
