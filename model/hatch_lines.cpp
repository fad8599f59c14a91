#include "model/hatch_lines.h"

#include "geometry/plane_geometry.h"
#include "geometry/point_sorting.h"
#include "model/entity_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <utility>

namespace {

constexpr double kSamePoint = 0.05;  // crossings and vertices closer than this in x and y coincide
constexpr double kSampleStep = 5.0;  // mm between the test points of a piece at a vertex
constexpr double kLineDirectionLength = 2000.0;  // long enough that the axis snap of a line is tiny

Point2 operator+(Point2 p, Point2 q)
{
    return {p.x + q.x, p.y + q.y};
}
Point2 operator-(Point2 p, Point2 q)
{
    return {p.x - q.x, p.y - q.y};
}
Point2 operator*(double k, Point2 p)
{
    return {k * p.x, k * p.y};
}
double Dot(Point2 p, Point2 q)
{
    return p.x * q.x + p.y * q.y;
}

bool SamePoint(Point2 p, Point2 q)
{
    return std::fabs(p.x - q.x) < kSamePoint && std::fabs(p.y - q.y) < kSamePoint;
}

bool NearAVertex(std::span<const BoundaryFigure> boundary, Point2 p)
{
    return std::any_of(boundary.begin(), boundary.end(), [p](const BoundaryFigure& figure) {
        return figure.kind != BoundaryFigure::Kind::Circle && SamePoint(figure.point, p);
    });
}

// The unit vector v or -v, whichever points to larger x or, when it is
// steeper than 45 degrees, to larger y. Points on a line are ordered along
// it: ascending in x for a line near the x axis, in y near the y axis.
Point2 Ascending(Point2 v)
{
    const double n = std::hypot(v.x, v.y);
    const bool flip = std::fabs(v.x) >= std::fabs(v.y) ? v.x < 0.0 : v.y < 0.0;
    return {(flip ? -v.x : v.x) / n, (flip ? -v.y : v.y) / n};
}

// The direction of a line, ascending.
Point2 DirectionOf(const Line2& line)
{
    return Ascending({-line.b, line.a});
}

// The points merged within 0.05 (the first of each cluster kept), in the
// order of the list.
std::vector<Point2> Merged(std::vector<Point2> points)
{
    std::vector<double> xs(points.size()), ys(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        xs[i] = points[i].x;
        ys[i] = points[i].y;
    }
    const std::size_t kept = RemoveDuplicatePoints(xs, ys);
    points.resize(kept);
    for (std::size_t i = 0; i < kept; ++i) points[i] = {xs[i], ys[i]};
    return points;
}

// The points ordered along `direction`. Ordering along the line itself, not
// by x or by y alone, keeps the order right for lines near the other axis.
std::vector<Point2> SortedAlong(const std::vector<Point2>& points, Point2 direction)
{
    std::vector<double> keys(points.size()), order(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        keys[i] = Dot(points[i], direction);
        order[i] = double(i);
    }
    SortWithCompanion(keys, order);
    std::vector<Point2> sorted;
    sorted.reserve(points.size());
    for (const double i : order) sorted.push_back(points[std::size_t(i)]);
    return sorted;
}

bool IsFinite(const HatchParameters& p)
{
    for (const double v : {p.spacingAlongX, p.spacingAlongY, p.angleDegrees, p.xmin, p.ymin, p.xmax, p.ymax})
        if (!std::isfinite(v)) return false;
    return true;
}

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// The direction of the family along x turned by the angle; along y it is
// that turned a quarter counter-clockwise.
Point2 FamilyDirection(const HatchParameters& p, HatchFamily family)
{
    const double a = Radians(p.angleDegrees);
    const Point2 alongX{std::cos(a), std::sin(a)};
    const Point2 direction = family == HatchFamily::AlongX ? alongX : Point2{-alongX.y, alongX.x};
    return kLineDirectionLength * direction;
}

// The corner of the box that the base line of a family runs through.
Point2 BaseCorner(const HatchParameters& p)
{
    double a = std::fmod(p.angleDegrees, 360.0);
    if (a < 0.0) a += 360.0;
    const bool fromRight = (a > 0.0 && a <= 90.0) || (a > 180.0 && a <= 270.0);
    return {fromRight ? p.xmax : p.xmin, p.ymin};
}

// A family of parallel lines as it is laid: its base line runs through
// `through` in the family's direction, the others `spacing` apart.
struct LaidFamily {
    Point2 through;
    HatchFamily direction;
    double spacing;
};

LaidFamily FamilyOf(const HatchParameters& p, HatchFamily family)
{
    return {BaseCorner(p), family, family == HatchFamily::AlongX ? p.spacingAlongX : p.spacingAlongY};
}

// The joints of the brick pattern: half a brick apart, from (xmin, ymin).
LaidFamily BrickJointsOf(const HatchParameters& p)
{
    return {{p.xmin, p.ymin}, HatchFamily::AlongY, p.spacingAlongY / 2.0};
}

bool BaseLineOf(const HatchParameters& p, const LaidFamily& family, Line2& base)
{
    return LineFromPoints(family.through, family.through + FamilyDirection(p, family.direction), base) == 0;
}

// The families a pattern lays; none for a pattern that draws nothing.
std::vector<LaidFamily> FamiliesOfPattern(const HatchParameters& p, int pattern)
{
    switch (pattern) {
        case kHatchAlongY:
            return {FamilyOf(p, HatchFamily::AlongY)};
        case kHatchAlongX:
            return {FamilyOf(p, HatchFamily::AlongX)};
        case kHatchGrid:
            return {FamilyOf(p, HatchFamily::AlongY), FamilyOf(p, HatchFamily::AlongX)};
        case kHatchBrick:
            return {FamilyOf(p, HatchFamily::AlongX), BrickJointsOf(p)};
        default:
            return {};
    }
}

// How many lines a family with that base line and spacing would have on
// each side of the base line (right-hand, left-hand) to reach the box corner
// farthest from it on that side, before the cap; none for a spacing that is
// not positive.
std::array<double, 2> LinesEachSide(const Line2& base, const HatchParameters& p, double spacing)
{
    const double norm = std::hypot(base.a, base.b);
    if (!(spacing > 0.0) || !(norm > 0.0)) return {0.0, 0.0};
    double farRight = 0.0;
    double farLeft = 0.0;
    for (const Point2 corner :
         {Point2{p.xmin, p.ymin}, Point2{p.xmax, p.ymin}, Point2{p.xmin, p.ymax}, Point2{p.xmax, p.ymax}}) {
        const double distance = (base.a * corner.x + base.b * corner.y + base.c) / norm;
        farRight = std::max(farRight, distance);
        farLeft = std::max(farLeft, -distance);
    }
    return {std::floor(farRight / spacing), std::floor(farLeft / spacing)};
}

// Calls visit(line, k) for the base line (k = 0, once) and for the lines k
// spacings from it on its right-hand and then its left-hand side, as far as
// the box corner farthest from it on that side.
template <typename Visit>
void LayParallelLines(const Line2& base, const HatchParameters& p, double spacing, Visit visit)
{
    if (!(spacing > 0.0) || !(std::hypot(base.a, base.b) > 0.0)) return;
    const std::array<double, 2> each = LinesEachSide(base, p, spacing);
    // The base line belongs to both sides; it is laid once, since drawing it
    // twice would wipe it again under an inverting raster operation.
    visit(base, 0);
    for (const int side : {1, -1}) {
        const double lines = each[side == 1 ? 0 : 1];
        if (!(lines >= 1.0)) continue;
        const int last = int(std::min(lines, double(kMaxHatchLinesPerSide)));
        for (int k = 1; k <= last; ++k) {
            Line2 line;
            OffsetLine(base, side, k * spacing, line);
            visit(line, k);
        }
    }
}

}  // namespace

void CrossHatchLineWithCircle(const Line2& line, Point2 centre, double radius, std::vector<Point2>& crossings)
{
    PointPair pair;
    if (IntersectLineCircle(line, centre, radius, pair) != 0 || pair.count != 2) return;
    crossings.push_back(pair.points[0]);
    crossings.push_back(pair.points[1]);
}

void CrossHatchLineWithArc(const Line2& line, const BoundaryFigure& arc, Point2 end,
                           std::vector<Point2>& crossings)
{
    PointPair pair;
    if (IntersectLineCircle(line, arc.centre, arc.radius, pair) != 0 || pair.count != 2) return;
    for (const Point2 p : pair.points)
        if (PointOnArc(p, arc.point, end, arc.centre, arc.radius, arc.direction) == 0) crossings.push_back(p);
}

std::vector<Point2> HatchCrossings(std::span<const BoundaryFigure> boundary, const Line2& line)
{
    std::vector<Point2> crossings;
    for (std::size_t i = 0; i < boundary.size(); ++i) {
        const BoundaryFigure& figure = boundary[i];
        switch (figure.kind) {
            case BoundaryFigure::Kind::Vertex: {
                const Point2 end = RunEnd(boundary, i);
                Line2 run;
                Point2 crossing;
                if (LineFromPoints(figure.point, end, run) == 0 && IntersectLines(line, run, crossing) == 0 &&
                    PointOnSegment(crossing, figure.point, end) == 0)
                    crossings.push_back(crossing);
                break;
            }
            case BoundaryFigure::Kind::Arc:
                CrossHatchLineWithArc(line, figure, RunEnd(boundary, i), crossings);
                break;
            case BoundaryFigure::Kind::Circle:
                CrossHatchLineWithCircle(line, figure.point, figure.radius, crossings);
                break;
        }
    }
    return crossings;
}

int ClassifyHatchSegment(std::span<const BoundaryFigure> boundary, Point2 from, Point2 to)
{
    if (SamePoint(from, to)) return -1;
    if (boundary.empty() || !NearAVertex(boundary, from)) return 0;
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const Point2 along = (1.0 / length) * (to - from);
    const Point2 across = Ascending({-along.y, along.x});
    // Each test point whose cross line meets a vertex is passed over; the
    // boundary has only so many vertices, so the walk ends soon.
    const double samples = std::floor(length / kSampleStep);
    for (double i = 1.0; i <= samples; ++i) {
        const Point2 sample = from + i * kSampleStep * along;
        Line2 crossLine;
        if (LineFromPoints(sample, sample + kLineDirectionLength * across, crossLine) != 0) continue;
        std::vector<Point2> crossings = HatchCrossings(boundary, crossLine);
        if (std::any_of(crossings.begin(), crossings.end(),
                        [&](Point2 c) { return NearAVertex(boundary, c); }))
            continue;
        // The test point goes first, so that a crossing on it gives way.
        crossings.insert(crossings.begin(), sample);
        const std::vector<Point2> merged = Merged(std::move(crossings));
        const double key = Dot(sample, across);
        const auto before =
            std::count_if(merged.begin() + 1, merged.end(), [&](Point2 c) { return Dot(c, across) < key; });
        return before % 2 == 1 ? 1 : -1;
    }
    return -1;
}

void ClipHatchLine(std::span<const BoundaryFigure> boundary, const Line2& line,
                   std::vector<HatchSegment>& pieces)
{
    const std::vector<Point2> crossings =
        SortedAlong(Merged(HatchCrossings(boundary, line)), DirectionOf(line));
    bool previousDrawn = false;
    for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
        const int verdict = ClassifyHatchSegment(boundary, crossings[i], crossings[i + 1]);
        const bool drawn = verdict == 1 || (verdict == 0 && !previousDrawn);
        if (drawn) pieces.push_back({crossings[i], crossings[i + 1]});
        previousDrawn = drawn;
    }
}

void HatchLineFamily(std::span<const BoundaryFigure> boundary, const HatchParameters& parameters,
                     HatchFamily family, std::vector<HatchSegment>& pieces)
{
    const LaidFamily laid = FamilyOf(parameters, family);
    Line2 baseLine;
    if (!BaseLineOf(parameters, laid, baseLine)) return;
    LayParallelLines(baseLine, parameters, laid.spacing,
                     [&](const Line2& line, int) { ClipHatchLine(boundary, line, pieces); });
}

void HatchBrickJoints(std::span<const BoundaryFigure> boundary, const HatchParameters& parameters,
                      std::vector<HatchSegment>& pieces)
{
    const double courseSpacing = parameters.spacingAlongX;
    if (!(courseSpacing > 0.0)) return;  // no courses to lay the joints in
    const Point2 courseBase = BaseCorner(parameters);
    const LaidFamily joints = BrickJointsOf(parameters);
    const Point2 jointDirection = FamilyDirection(parameters, HatchFamily::AlongY);
    Line2 courseLine;
    Line2 jointBaseLine;
    if (!BaseLineOf(parameters, FamilyOf(parameters, HatchFamily::AlongX), courseLine) ||
        !BaseLineOf(parameters, joints, jointBaseLine))
        return;
    // Courses are counted from the first course line towards the box, which
    // lies wholly on one side of it.
    Point2 up = (1.0 / kLineDirectionLength) * jointDirection;
    const Point2 boxCentre{(parameters.xmin + parameters.xmax) / 2.0,
                           (parameters.ymin + parameters.ymax) / 2.0};
    if (Dot(boxCentre - courseBase, up) < 0.0) up = -1.0 * up;

    std::vector<HatchSegment> inside;
    LayParallelLines(jointBaseLine, parameters, joints.spacing, [&](const Line2& joint, int j) {
        Point2 reference;
        if (IntersectLines(joint, courseLine, reference) != 0) return;
        inside.clear();
        ClipHatchLine(boundary, joint, inside);
        for (const HatchSegment& piece : inside)
            DrawBrickJointPieces(piece, reference, up, courseSpacing, j % 2, pieces);
    });
}

void DrawBrickJointPieces(const HatchSegment& piece, Point2 reference, Point2 up, double courseSpacing,
                          int parity, std::vector<HatchSegment>& pieces)
{
    if (!(courseSpacing > 0.0)) return;
    Point2 start = piece.from;
    double low = Dot(piece.from - reference, up);
    double high = Dot(piece.to - reference, up);
    if (low > high) {
        std::swap(low, high);
        start = piece.to;
    }
    const double firstCourse = std::floor(std::max(low, 0.0) / courseSpacing);
    const double lastCourse = std::floor(std::max(high, 0.0) / courseSpacing);
    // Course numbers beyond this are no longer whole numbers apart in a double.
    constexpr double kLargestCourse = 1e15;
    if (!(lastCourse <= kLargestCourse)) return;
    const auto first = std::int64_t(firstCourse);
    const auto last = std::int64_t(lastCourse);
    const std::int64_t shownLast = std::min(last, first + kMaxHatchLinesPerSide);
    const auto pointAt = [&](double distance) { return start + (distance - low) * up; };
    for (std::int64_t c = first; c <= shownLast; ++c) {
        if ((c + parity) % 2 != 0) continue;
        const double from = c == first ? low : double(c) * courseSpacing;
        const double to = c == last ? high : double(c + 1) * courseSpacing;
        // A part cut short by an end of the piece shows only when longer than 0.05.
        const bool cutShort = (c == first && low > double(c) * courseSpacing) ||
                              (c == last && high < double(c + 1) * courseSpacing);
        if (cutShort && !(to - from > kSamePoint)) continue;
        pieces.push_back({pointAt(from), pointAt(to)});
    }
}

bool HatchWithinLineCap(const HatchParameters& parameters, int pattern)
{
    if (!IsFinite(parameters)) return true;  // the painters lay no line
    for (const LaidFamily& family : FamiliesOfPattern(parameters, pattern)) {
        Line2 base;
        if (!BaseLineOf(parameters, family, base)) continue;
        for (const double lines : LinesEachSide(base, parameters, family.spacing))
            if (lines > double(kMaxHatchLinesPerSide)) return false;
    }
    return true;
}

std::vector<HatchSegment> HatchSegments(std::span<const BoundaryFigure> boundary,
                                        const HatchParameters& parameters, int pattern)
{
    std::vector<HatchSegment> pieces;
    if (!IsFinite(parameters)) return pieces;
    switch (pattern) {
        case kHatchAlongY:
            HatchLineFamily(boundary, parameters, HatchFamily::AlongY, pieces);
            break;
        case kHatchAlongX:
            HatchLineFamily(boundary, parameters, HatchFamily::AlongX, pieces);
            break;
        case kHatchGrid:
            HatchLineFamily(boundary, parameters, HatchFamily::AlongY, pieces);
            HatchLineFamily(boundary, parameters, HatchFamily::AlongX, pieces);
            break;
        case kHatchBrick:
            HatchLineFamily(boundary, parameters, HatchFamily::AlongX, pieces);
            HatchBrickJoints(boundary, parameters, pieces);
            break;
        default:
            break;
    }
    return pieces;
}

void ReadStoredHatch(std::span<const std::int16_t> codes, std::span<const float> v, StoredHatch& hatch)
{
    hatch.boundary.figures.clear();
    hatch.boundary.following.reset();
    if (v.size() < kHatchParameterCount || codes.empty()) {
        hatch.parameters = {};
        return;
    }
    hatch.parameters = {v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
    // The boundary closes on its first figure, whatever is stored after it.
    const std::size_t figureCount = std::size_t(std::max<std::int16_t>(codes.front(), 0));
    ReadBoundaryFigures(codes, v, kHatchParameterCount, figureCount, std::numeric_limits<std::size_t>::max(),
                        hatch.boundary);
}

void ReadStoredHatch(const EntityRecord& record, StoredHatch& hatch)
{
    ReadStoredHatch(record.codes, record.values, hatch);
}

StoredHatch ReadStoredHatch(std::span<const std::int16_t> codes, std::span<const float> values)
{
    StoredHatch hatch;
    ReadStoredHatch(codes, values, hatch);
    return hatch;
}

StoredHatch ReadStoredHatch(const EntityRecord& record)
{
    return ReadStoredHatch(record.codes, record.values);
}
