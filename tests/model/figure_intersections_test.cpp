#include "model/figure_intersections.h"

#include "model/snap/snap_crossings.h"
#include "model/snap/snap_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

Figure SplineFig(const std::vector<Point2>& points)
{
    return CurveFig(EK_SPLINE, points);
}
Figure FreeCurveFig(const std::vector<Point2>& points)
{
    return CurveFig(EK_FREE_CURVE, points);
}

Point2 Polar(double radius, double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    return {radius * std::cos(a), radius * std::sin(a)};
}

// A free curve that crosses the circle of radius 100 about the origin going
// out and in along the rays at 0, 10, 20, ... 110 degrees (12 crossings),
// turning on arcs of radius 150 and 50 that keep off the circle.
Figure RayZigzag()
{
    std::vector<Point2> points;
    for (int k = 0; k < 12; ++k) {
        const bool out = k % 2 == 0;
        points.push_back(Polar(out ? 50 : 150, 10 * k));
        points.push_back(Polar(out ? 150 : 50, 10 * k));
    }
    return FreeCurveFig(points);
}
std::vector<Point2> RayCrossings(int count)
{
    std::vector<Point2> points;
    for (int k = 0; k < count; ++k) points.push_back(Polar(100, 10 * k));
    return points;
}

// The points as a test table states them; no value: not supported.
using Expected = std::optional<std::vector<Point2>>;
const Expected kNone = std::vector<Point2>{};

struct EdgeCase {
    std::string name;
    Figure first;
    Figure second;
    Expected points;
};

class FigureIntersectionEdges : public testing::TestWithParam<EdgeCase> {};

TEST_P(FigureIntersectionEdges, GiveThePointsInOrder)
{
    const EdgeCase& c = GetParam();
    EntityList list;
    const EntityRecord& first = *Append(list, c.first);
    const EntityRecord& second = *Append(list, c.second);
    const std::optional<FigureIntersections> got = IntersectFigures(first, second);
    ASSERT_EQ(got.has_value(), c.points.has_value());
    if (!got) return;
    ASSERT_EQ(got->count, c.points->size());
    for (std::size_t i = 0; i < got->count; ++i) {
        EXPECT_NEAR(got->points[i].x, (*c.points)[i].x, 1e-3) << "point " << i;
        EXPECT_NEAR(got->points[i].y, (*c.points)[i].y, 1e-3) << "point " << i;
    }
}

const Figure kCircle = CircleFig(0, 0, 100);
const Figure kStraightSpline = SplineFig({{0, 0}, {1000, 1000}, {2000, 2000}});
const Figure kSplineOnXAxis = SplineFig({{-1000, 0}, {0, 0}, {1000, 0}});
const Figure kHump = FreeCurveFig({{0, 0}, {100, 100}, {200, 0}});
// Crosses y = 0 at x = 5, 15, ... 235.
Figure UpDownZigzag()
{
    std::vector<Point2> points;
    for (int k = 0; k <= 24; ++k) points.push_back({10.0 * k, k % 2 == 0 ? -50.0 : 50.0});
    return FreeCurveFig(points);
}
std::vector<Point2> UpDownCrossings()
{
    std::vector<Point2> points;
    for (int k = 0; k < 10; ++k) points.push_back({5.0 + 10 * k, 0});
    return points;
}
// The circle's upper crossing with kCircle lies on the counter-clockwise arc
// from 90 to 180 degrees about (100, 0), its lower one on the clockwise arc.
const Figure kUpperArc = ArcFig(100, 0, 100, 90, 180, 1);
const Figure kLowerArc = ArcFig(100, 0, 100, 90, 180, -1);
const Point2 kUpper{50, 86.60254};
const Point2 kLower{50, -86.60254};
// Ends 0.35 apart: no arc at all, whichever way it turns.
const Figure kClosedArc = ArcFig(0, 0, 100, 0, 0.2f, -1);

INSTANTIATE_TEST_SUITE_P(
    PairTable, FigureIntersectionEdges,
    testing::Values(
        // Lines meet where their extensions do.
        EdgeCase{"SegmentsStoppingShort", LineFig(0, 0, 100, 0), LineFig(200, 50, 200, 150), {{{200, 0}}}},
        EdgeCase{"EndlessLines", HorizontalFig(5), VerticalFig(3), {{{3, 5}}}},
        EdgeCase{"SegmentAndEndlessLine", LineFig(0, 0, 10, 10), HorizontalFig(-40), {{{-40, -40}}}},
        EdgeCase{"ParallelLines", LineFig(0, 0, 100, 0), LineFig(0, 10, 100, 10), kNone},
        EdgeCase{"SameLineTwice", LineFig(0, 0, 100, 30), LineFig(0, 0, 100, 30), kNone},
        // A line and a circle: a segment keeps the points on it, an endless line all.
        EdgeCase{"TangentWithinTolerance", LineFig(-200, 99.7f, 200, 99.7f), kCircle, {{{0, 99.7}}}},
        EdgeCase{"SegmentShortOfCircle", LineFig(200, 0, 300, 0), kCircle, kNone},
        EdgeCase{"EndlessLineThroughCircle", HorizontalFig(0), kCircle, {{{100, 0}, {-100, 0}}}},
        EdgeCase{"CircleFirstThenLine", kCircle, HorizontalFig(0), {{{100, 0}, {-100, 0}}}},
        EdgeCase{"LineAndArc", VerticalFig(50), kUpperArc, {{kUpper}}},
        // A line and a spline: the line extended.
        EdgeCase{"ShortLineBesideSpline", LineFig(3000, 777, 3100, 777), kStraightSpline, {{{777, 777}}}},
        EdgeCase{"SplineFirstThenLine", kStraightSpline, LineFig(3000, 777, 3100, 777), {{{777, 777}}}},
        // A line and a free curve: the segment as drawn.
        EdgeCase{"LineThroughSharedVertex", LineFig(100, -50, 100, 200), kHump, {{{100, 100}, {100, 100}}}},
        EdgeCase{"SegmentShortOfFreeCurve", LineFig(100, 150, 100, 200), kHump, kNone},
        EdgeCase{"FreeCurveFirstThenLine", kHump, HorizontalFig(50), {{{50, 50}, {150, 50}}}},
        EdgeCase{"LineCrossingAFreeCurve24Times", HorizontalFig(0), UpDownZigzag(), {UpDownCrossings()}},
        // An endless line has no end, not even past the far points it stores.
        EdgeCase{"EndlessLinePastItsStoredEnds",
                 HorizontalFig(0),
                 FreeCurveFig({{2e7, -50}, {2e7 + 10, 50}}),
                 {{{2e7 + 5, 0}}}},
        // Curves and circles: in order along the curve, at most 10.
        EdgeCase{"SplineAndCircle", kSplineOnXAxis, kCircle, {{{-100, 0}, {100, 0}}}},
        EdgeCase{"CircleFirstThenSpline", kCircle, kSplineOnXAxis, {{{-100, 0}, {100, 0}}}},
        EdgeCase{"SplineAndArc", kSplineOnXAxis, ArcFig(0, 0, 100, 90, 270, 1), {{{-100, 0}}}},
        EdgeCase{"SplineOfOnePoint", SplineFig({{100, 0}}), kCircle, kNone},
        EdgeCase{"FreeCurveCrossingCircle12Times", RayZigzag(), kCircle, {RayCrossings(10)}},
        EdgeCase{"ArcFirstThenFreeCurve", ArcFig(0, 0, 100, 0, 45, 1), RayZigzag(), {RayCrossings(5)}},
        EdgeCase{"FreeCurveFirstThenArc", RayZigzag(), ArcFig(0, 0, 100, 0, 45, 1), {RayCrossings(5)}},
        // Two circles or arcs.
        EdgeCase{"CircleAndArcCoveringOne", kCircle, kUpperArc, {{kUpper}}},
        EdgeCase{"ArcFirstThenCircle", kUpperArc, kCircle, {{kUpper}}},
        EdgeCase{"ClockwiseArcCoversTheOther", kCircle, kLowerArc, {{kLower}}},
        EdgeCase{"ConcentricCircles", kCircle, CircleFig(0, 0, 50), kNone},
        EdgeCase{"SameCircleTwice", kCircle, kCircle, kNone},
        EdgeCase{"ClosedArcAndLine", kClosedArc, VerticalFig(0), kNone},
        EdgeCase{"ClosedArcAndCircle", kClosedArc, CircleFig(100, 0, 100), kNone},
        // Pairs the table does not support.
        EdgeCase{"TwoSplines", kStraightSpline, kSplineOnXAxis, std::nullopt},
        EdgeCase{"SplineAndFreeCurve", kSplineOnXAxis, kHump, std::nullopt},
        EdgeCase{"FreeCurveAndSpline", kHump, kSplineOnXAxis, std::nullopt},
        EdgeCase{"TwoFreeCurves", kHump, RayZigzag(), std::nullopt},
        EdgeCase{"PointAndLine", Figure{EK_POINT, {0, 0}}, HorizontalFig(0), std::nullopt},
        EdgeCase{"LineAndPolygon", HorizontalFig(0), Figure{EK_POLYGON, {-5, -5, 5, 5, -5, 5, -5, -5}},
                 std::nullopt}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return info.param.name; });

// --- Random pairs.

constexpr double kTolerance = 0.5 + 1e-5;

double DistanceToSegment(Point2 p, Point2 a, Point2 b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double t =
        length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double DistanceToPolyline(Point2 p, const std::vector<Point2>& points)
{
    double nearest = INFINITY;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        nearest = std::min(nearest, DistanceToSegment(p, points[i], points[i + 1]));
    return nearest;
}

// Whether p lies on the figure within the tolerance: a line extended is the
// line through its points as the program takes it (within 0.5 mm of an axis
// it is that axis through the first point); a point within 0.5 mm of an
// arc's end in x and in y is on the arc.
bool OnFigure(const EntityRecord& e, Point2 p, bool extended)
{
    const auto& v = e.values;
    if (IsCrossingLineKind(e.kind)) {
        if (!extended) return DistanceToSegment(p, {v[0], v[1]}, {v[2], v[3]}) <= kTolerance;
        Line2 line;
        if (LineFromPoints({v[0], v[1]}, {v[2], v[3]}, line) != 0) return false;
        return std::fabs(line.a * p.x + line.b * p.y + line.c) / std::hypot(line.a, line.b) <= kTolerance;
    }
    if (e.kind == EK_SPLINE) return DistanceToPolyline(p, SplinePolyline(e)) <= kTolerance;
    if (e.kind == EK_FREE_CURVE) return DistanceToPolyline(p, StoredPoints(e)) <= kTolerance;
    const Point2 centre{v[0], v[1]};
    if (std::fabs(std::hypot(p.x - centre.x, p.y - centre.y) - v[2]) > kTolerance) return false;
    if (e.kind == EK_CIRCLE) return true;
    // Counter-clockwise from a0 to a1.
    const double a0 = (e.subkind == 1 ? v[3] : v[4]) * std::numbers::pi / 180;
    const double a1 = (e.subkind == 1 ? v[4] : v[3]) * std::numbers::pi / 180;
    for (double a : {a0, a1}) {
        const Point2 end{centre.x + v[2] * std::cos(a), centre.y + v[2] * std::sin(a)};
        if (std::fabs(p.x - end.x) <= kTolerance && std::fabs(p.y - end.y) <= kTolerance) return true;
    }
    const double turn = 2 * std::numbers::pi;
    const double sweep = std::fmod(std::fmod(a1 - a0, turn) + turn, turn);
    const double at =
        std::fmod(std::fmod(std::atan2(p.y - centre.y, p.x - centre.x) - a0, turn) + turn, turn);
    return at <= sweep + 1e-9;
}

// The figure with a line taken as endless, for the crossing functions.
Figure Endless(Figure figure)
{
    if (figure.kind == EK_LINE) figure.kind = EK_HORIZONTAL_LINE;
    return figure;
}

std::vector<Point2> Crossings(const EntityRecord& first, const EntityRecord& second)
{
    PairCrossings pair;
    CrossPair(first, second, pair);
    return {pair.points.begin(), pair.points.begin() + pair.count};
}

class RandomFigurePairs : public testing::TestWithParam<unsigned> {};

TEST_P(RandomFigurePairs, LieOnBothFiguresAndAreTheCrossingsFound)
{
    std::mt19937 random(GetParam());
    auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    auto walk = [&](std::int16_t kind, int count) {
        std::vector<Point2> points{{real(-1500, 1500), real(-1500, 1500)}};
        for (int i = 1; i < count; ++i)
            points.push_back({points.back().x + real(-600, 600), points.back().y + real(-600, 600)});
        return CurveFig(kind, points);
    };
    std::vector<Figure> figures;
    for (int i = 0; i < 6; ++i) {
        figures.push_back(
            LineFig(real(-2000, 2000), real(-2000, 2000), real(-2000, 2000), real(-2000, 2000)));
        figures.push_back(i % 2 ? HorizontalFig(real(-1500, 1500)) : VerticalFig(real(-1500, 1500)));
        figures.push_back(CircleFig(real(-1500, 1500), real(-1500, 1500), real(10, 1500)));
        figures.push_back(ArcFig(real(-1500, 1500), real(-1500, 1500), real(10, 1500), real(0, 360),
                                 real(0, 360), std::int16_t(i % 3 - 1)));
        figures.push_back(walk(EK_SPLINE, 2 + i * 3));
        figures.push_back(walk(EK_FREE_CURVE, 5 + i * 8));
    }
    // A line along an axis, within tolerance of it, or through a curve's vertex.
    figures.push_back(LineFig(-100, 300, 200, 300.4f));
    const float vertexX = figures[5].values[2];
    figures.push_back(LineFig(vertexX, -2000, vertexX, 2000));

    EntityList list;
    std::vector<const EntityRecord*> records, endless;
    for (const Figure& figure : figures) {
        records.push_back(Append(list, figure));
        endless.push_back(Append(list, Endless(figure)));
    }
    std::size_t found = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        for (std::size_t j = 0; j < records.size(); ++j) {
            const EntityRecord& first = *records[i];
            const EntityRecord& second = *records[j];
            SCOPED_TRACE(testing::Message() << "figures " << i << " (kind " << first.kind << ") and " << j
                                            << " (kind " << second.kind << ")");
            const std::optional<FigureIntersections> got = IntersectFigures(first, second);
            const bool curves = IsCrossingCurveKind(first.kind) && IsCrossingCurveKind(second.kind);
            ASSERT_EQ(got.has_value(), !curves);
            if (!got) continue;
            ASSERT_LE(got->count, kMostFigureIntersections);
            found += got->count;
            const std::vector<Point2> points(got->Points().begin(), got->Points().end());

            // Lines are extended where they meet a line or a spline.
            const bool firstLine = IsCrossingLineKind(first.kind);
            const bool secondLine = IsCrossingLineKind(second.kind);
            const bool extends = (firstLine && (secondLine || second.kind == EK_SPLINE)) ||
                                 (secondLine && first.kind == EK_SPLINE);
            for (Point2 p : points) {
                EXPECT_TRUE(OnFigure(first, p, extends)) << p.x << ", " << p.y << " on the first";
                EXPECT_TRUE(OnFigure(second, p, extends)) << p.x << ", " << p.y << " on the second";
            }

            // The crossing functions' points, up to the cap, with the lines
            // taken as endless where they are extended; a spline's on its
            // whole polyline, no span left out.
            std::vector<Point2> expected;
            if (extends && first.kind == EK_SPLINE)
                expected =
                    LinePolylineCrossings(*endless[j], SplinePolyline(first), kMostFigureIntersections);
            else if (extends && second.kind == EK_SPLINE)
                expected =
                    LinePolylineCrossings(*endless[i], SplinePolyline(second), kMostFigureIntersections);
            else
                expected = extends ? Crossings(*endless[i], *endless[j]) : Crossings(first, second);
            expected.resize(std::min(expected.size(), kMostFigureIntersections));
            EXPECT_EQ(points, expected);
            // Extending a line only adds points.
            if (extends && got->count < kMostFigureIntersections) {
                for (Point2 p : Crossings(first, second))
                    EXPECT_NE(std::find(points.begin(), points.end(), p), points.end()) << p.x << ", " << p.y;
            }
        }
    }
    EXPECT_GT(found, 100u);  // the pairs do cross
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomFigurePairs, testing::Values(1u, 2u, 3u, 4u));

}  // namespace
