#include "symbols/stairs_figure.h"

#include "geometry/plane_geometry.h"
#include "model/global_settings.h"
#include "symbols/symbol_children.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using Polyline = std::vector<Point2>;

constexpr int kLeft = 1;
constexpr int kRight = -1;
constexpr double kParallelAngle = 1.75e-4;
constexpr double kStraightTurnDegrees = 1.0;
// A tread space may be stretched to use up a remainder longer than this.
constexpr double kPitchRemainder = 10.0;
// An incoming outer segment this close to the wall width is a jog of one wall.
constexpr double kJogTolerance = 10.0;
// A tiny module (read from a settings file) must not turn one segment into
// millions of treads.
constexpr double kMaxTreadsPerSegment = 10000.0;
constexpr double kBarbLength = 200.0;
constexpr double kBarbSpread = 100.0;

// Every point of the figure is kept as the float it is stored as.
Point2 Stored(Point2 p)
{
    return {static_cast<double>(static_cast<float>(p.x)), static_cast<double>(static_cast<float>(p.y))};
}

Point2 operator+(Point2 a, Point2 b)
{
    return {a.x + b.x, a.y + b.y};
}
Point2 operator-(Point2 a, Point2 b)
{
    return {a.x - b.x, a.y - b.y};
}
Point2 operator*(double k, Point2 p)
{
    return {k * p.x, k * p.y};
}

double Length(Point2 from, Point2 to)
{
    return std::hypot(to.x - from.x, to.y - from.y);
}

// The unit vector from -> to; zero for coinciding points.
Point2 Unit(Point2 from, Point2 to)
{
    const double length = Length(from, to);
    return length > 0.0 ? (1.0 / length) * (to - from) : Point2{};
}

// The direction turned by 90 degrees to `side` (kLeft or kRight).
Point2 Perp(Point2 direction, int side)
{
    return {-side * direction.y, side * direction.x};
}

Point2 Midpoint(Point2 a, Point2 b)
{
    return 0.5 * (a + b);
}

// Parallel normals, within the angle tolerance, also where the determinant of
// two long, nearly identical lines is far above the near-zero bound: their
// crossing would be a meaningless far point.
bool NormalsParallel(const Line2& l1, const Line2& l2)
{
    const double angle = std::fabs(std::atan2(l1.a * l2.b - l1.b * l2.a, l1.a * l2.a + l1.b * l2.b));
    return angle < kParallelAngle || angle > std::numbers::pi - kParallelAngle;
}

// The polyline moved by `distance` to `side`: ends moved perpendicular to
// their segments, inner points where the moved segments meet.
Polyline Offset(const Polyline& path, double distance, int side)
{
    const std::size_t n = path.size();
    auto moved = [&](std::size_t segment, bool atEnd) {
        const Point2 normal = Perp(Unit(path[segment], path[segment + 1]), side);
        return Stored((atEnd ? path[segment + 1] : path[segment]) + distance * normal);
    };
    Polyline offset(n);
    offset[0] = moved(0, false);
    offset[n - 1] = moved(n - 2, true);
    for (std::size_t j = 1; j + 1 < n; ++j) {
        const Point2 start = moved(j, false);
        Line2 incoming;
        Line2 outgoing;
        Point2 crossing;
        const bool crosses = LineFromPoints(offset[j - 1], moved(j - 1, true), incoming) == 0 &&
                             LineFromPoints(start, moved(j, true), outgoing) == 0 &&
                             !NormalsParallel(incoming, outgoing) &&
                             IntersectLines(incoming, outgoing, crossing) == 0;
        offset[j] = crosses ? Stored(crossing) : start;
    }
    return offset;
}

// The path points of the values, without repeats of the point before.
Polyline PathOf(std::span<const float> values, int valueCount)
{
    const std::size_t count = std::min(values.size(), static_cast<std::size_t>(std::max(valueCount, 0))) / 2;
    Polyline path;
    for (std::size_t i = 0; i < count; ++i) {
        const Point2 p{values[2 * i], values[2 * i + 1]};
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {};
        if (path.empty() || !(path.back() == p)) path.push_back(p);
    }
    return path;
}

struct StairsShape {
    bool cut = false;  // kind 131: the flight is cut off by a break line
    bool wallSwitch = false;
    bool arrowSwitch = false;
    int flight = kRight;  // side of the flight seen along the path
    double module = 0.0;
    double wallWidth = 0.0;
    double width = 0.0;  // the band's width between the long sides
    Polyline path;       // P
    Polyline outer;      // Q
    Point2 cutPoint;     // A (kind 131)
};

class StairsBuilder {
public:
    StairsBuilder(const StairsShape& s, EntityList& list, EntityRecord& parent, const EntityInput& input)
        : s_(s),
          list_(list),
          parent_(parent),
          input_(input),
          out_(list, parent, input, static_cast<std::int16_t>(g_stairsPen))
    {
    }

    void Build() const
    {
        const std::size_t segments = s_.path.size() - 1;
        for (std::size_t i = 0; i < segments; ++i) AddTreads(i, s_.cut && i + 1 == segments);
        for (std::size_t j = 1; j < segments; ++j) AddCornerLines(j);
        AddLongSides();
        AddEnd();
        if (s_.arrowSwitch) AddWalkingLine();
    }

private:
    // The last point of the path side and of the outer side, after the cut.
    Point2 PathEnd() const { return s_.cut && s_.flight == kRight ? s_.cutPoint : s_.path.back(); }
    Point2 OuterEnd() const { return s_.cut && s_.flight == kLeft ? s_.cutPoint : s_.outer.back(); }

    void AddTreads(std::size_t i, bool cutSegment) const
    {
        const double quarter = s_.module / 4.0;
        const double pathLength = Length(s_.path[i], s_.path[i + 1]);
        const double outerLength = Length(s_.outer[i], s_.outer[i + 1]);
        const bool onOuter = !(outerLength > pathLength);
        const Point2 start = onOuter ? s_.outer[i] : s_.path[i];
        const Point2 end = onOuter ? s_.outer[i + 1] : s_.path[i + 1];
        const double baseLength = onOuter ? outerLength : pathLength;
        if (!(quarter > 0.0) || !std::isfinite(baseLength) || baseLength < quarter) return;
        const double count = std::min(std::floor(baseLength / quarter), kMaxTreadsPerSegment);
        const double pitch = baseLength - count * quarter > kPitchRemainder ? baseLength / count : quarter;
        const Point2 along = Unit(start, end);
        const Point2 across = Perp(along, onOuter ? -s_.flight : s_.flight);
        // The right long side is the outer line for a flight on the right.
        const bool startsOnRightSide = onOuter == (s_.flight == kRight);
        for (int k = 0; k < static_cast<int>(count); ++k) {
            const Point2 from = Stored(start + (k * pitch) * along);
            const Point2 to = Stored(from + s_.width * across);
            Point2 cut;
            if (cutSegment && CutByBreak(from, to, cut)) {
                out_.AddLine(startsOnRightSide ? from : cut, startsOnRightSide ? cut : to);
            } else {
                out_.AddLine(from, to);
            }
        }
    }

    // Where the tread's line meets the break line's segment from the cut
    // point to the right long side's end, if it does.
    bool CutByBreak(Point2 from, Point2 to, Point2& cut) const
    {
        const Point2 a = s_.cutPoint;
        const Point2 b = s_.flight == kRight ? s_.outer.back() : s_.path.back();
        Line2 tread;
        Line2 breakLine;
        return LineFromPoints(from, to, tread) == 0 && LineFromPoints(a, b, breakLine) == 0 &&
               IntersectLines(tread, breakLine, cut) == 0 && PointOnSegment(cut, a, b) == 0;
    }

    // Three lines from the band's inner corner divide a turn into winders.
    void AddCornerLines(std::size_t j) const
    {
        const Polyline& p = s_.path;
        const Polyline& q = s_.outer;
        const Point2 in = Unit(p[j - 1], p[j]);
        const Point2 outDir = Unit(p[j], p[j + 1]);
        const double turn = std::atan2(in.x * outDir.y - in.y * outDir.x, in.x * outDir.x + in.y * outDir.y) *
                            180.0 / std::numbers::pi;
        if (std::fabs(turn) < kStraightTurnDegrees) return;
        if (turn * s_.flight < 0.0) {
            // The band lies on the outside of the turn.
            const Point2 c = p[j];
            const Point2 f = Stored(c + s_.width * Perp(in, s_.flight));
            out_.AddLine(c, f);
            out_.AddLine(c, Midpoint(f, q[j]));
            out_.AddLine(c, PointAtDistance(q[j], q[j + 1], Length(f, q[j]) / 2.0));
            return;
        }
        const Point2 c = q[j];
        const Point2 f = Stored(c + s_.width * Perp(Unit(q[j - 1], q[j]), -s_.flight));
        Point2 shift;
        if (s_.wallSwitch && std::fabs(Length(q[j - 1], q[j]) - s_.wallWidth) <= kJogTolerance) {
            // The winder line of a one-wall jog would lie on the wall face.
            shift = (s_.wallWidth / 2.0) * Perp(Unit(c, f), -s_.flight);
        }
        out_.AddLine(c + shift, f + shift);
        out_.AddLine(c, Midpoint(f, p[j]));
        out_.AddLine(c, PointAtDistance(p[j], p[j + 1], Length(f, p[j]) / 2.0));
    }

    void AddPolyline(const Polyline& points, Point2 last) const
    {
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            out_.AddLine(points[i], i + 2 == points.size() ? last : points[i + 1]);
        }
    }

    void AddLongSides() const
    {
        AddPolyline(s_.path, PathEnd());
        AddPolyline(s_.outer, OuterEnd());
    }

    void AddEnd() const
    {
        if (!s_.cut) {
            out_.AddLine(s_.path.back(), s_.outer.back());
            return;
        }
        const Point2 e1 = PathEnd();
        const Point2 e2 = OuterEnd();
        const Point2 u = Unit(e1, e2);
        const Point2 v = Perp(u, kLeft);
        const double e = s_.module / 8.0;
        const double s1 = Length(e1, e2) / 2.0 - e / 2.0;
        const double s2 = s1 + e / 3.0;
        const double s3 = s2 + 2.0 * e / 3.0;
        const double s4 = s3 + e / 3.0;
        const std::array<Point2, 6> zigzag = {e1,
                                              Stored(e1 + s1 * u),
                                              Stored(e1 + s2 * u + (s2 / 4.0) * v),
                                              Stored(e1 + s3 * u - (s3 / 5.0) * v),
                                              Stored(e1 + s4 * u),
                                              e2};
        for (std::size_t i = 0; i + 1 < zigzag.size(); ++i) out_.AddLine(zigzag[i], zigzag[i + 1]);
    }

    void AddWalkingLine() const
    {
        Polyline walk = Offset(s_.path, s_.width / 2.0, s_.flight);
        Point2& last = walk.back();
        const Point2 before = walk[walk.size() - 2];
        // A cut flight's arrow stops short of the break line.
        if (s_.cut && Length(before, last) > s_.module)
            last = Stored(last - (s_.module / 2.0) * Unit(before, last));
        AddPolyline(walk, last);
        const Point2 along = Unit(before, last);
        const Point2 back = last - kBarbLength * along;
        out_.AddLine(last, back + kBarbSpread * Perp(along, s_.flight));
        out_.AddLine(last, back + kBarbSpread * Perp(along, -s_.flight));
        AddStartPoint(walk.front());
    }

    // The walking line's start is marked with a point in the stairs' own pen.
    void AddStartPoint(Point2 p) const
    {
        static constexpr std::array<std::int16_t, 2> kPointCodes = {10, 20};
        const std::array<float, 2> values = {static_cast<float>(p.x), static_cast<float>(p.y)};
        const EntityInput point{EK_POINT, 0, 0, input_.penCode, input_.floor, input_.layer, 2};
        list_.AddChildEntity(CATEGORY_SYMBOL, point, kPointCodes, 0, values, {}, {}, &parent_);
    }

    const StairsShape& s_;
    EntityList& list_;
    EntityRecord& parent_;
    const EntityInput& input_;
    SymbolChildWriter out_;
};

}  // namespace

void BuildStairsSymbol(EntityList& list, EntityRecord& parent, const EntityInput& input, float width,
                       std::span<const float> values)
{
    StairsShape s;
    Polyline clicked = PathOf(values, input.valueCount);
    // Without two distinct points the path has no direction to build on.
    if (clicked.size() < 2 || !std::isfinite(width) || !std::isfinite(g_moduleSize) ||
        !std::isfinite(g_wallWidth)) {
        return;
    }
    s.cut = input.kind == EK_STAIRS_B;
    s.wallSwitch = input.subkind / 10 != 0;
    s.arrowSwitch = input.subkind % 10 != 0;
    s.flight = input.attr == 1 ? kLeft : kRight;
    s.module = g_moduleSize;
    s.wallWidth = g_wallWidth;
    s.width = s.wallSwitch ? double(width) - s.wallWidth : double(width);
    s.path = s.wallSwitch ? Offset(clicked, s.wallWidth / 2.0, s.flight) : std::move(clicked);
    s.outer = Offset(s.path, s.width, s.flight);
    if (s.cut) {
        const Polyline& left = s.flight == kRight ? s.path : s.outer;
        const Point2 end = left.back();
        const Point2 before = left[left.size() - 2];
        s.cutPoint =
            Length(before, end) > s.module / 2.0 ? Stored(end - (0.75 * s.module) * Unit(before, end)) : end;
    }
    StairsBuilder(s, list, parent, input).Build();
}
