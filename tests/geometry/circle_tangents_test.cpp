#include "geometry/circle_tangents.h"
#include "support/point_near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

const double kRoot3Half = std::sqrt(3.0) / 2.0;

// True when the segment starts on `from` and ends on `to`, at right angles
// to both radii: a tangent of both circles.
::testing::AssertionResult Touches(const Segment2& line, const Circle2& from, const Circle2& to)
{
    const double dx = line.end.x - line.start.x;
    const double dy = line.end.y - line.start.y;
    const double length = std::hypot(dx, dy);
    for (const auto& [p, c] : {std::pair{line.start, from}, {line.end, to}}) {
        const double rx = p.x - c.centre.x;
        const double ry = p.y - c.centre.y;
        if (std::fabs(std::hypot(rx, ry) - c.radius) > 1e-6 || std::fabs(rx * dx + ry * dy) / length > 1e-6) {
            return ::testing::AssertionFailure() << "(" << p.x << ", " << p.y << ") is no touching point";
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(TangentFromPoint, EndsOnTheTouchingPointNearerTheClick)
{
    const Circle2 circle = {{0, 0}, 500};
    const Point2 point = {1000, 0};
    struct Case {
        Point2 click;
        Point2 end;
    };
    const Case cases[] = {
        {{0, 500}, {250, 500 * kRoot3Half}},
        {{0, -500}, {250, -500 * kRoot3Half}},
        {{500, 0}, {250, 500 * kRoot3Half}},  // equal distances: the second touching point
    };
    for (const Case& c : cases) {
        const auto line = TangentFromPoint(point, circle, c.click);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->start, point);
        EXPECT_TRUE(Near(line->end, c.end, 1e-9));
    }
    EXPECT_TRUE(Near(TangentFromPoint(point, circle, {0, 500})->end, {250, 433.0127}, 0.0001));

    // On the circle within 0.5 the touching point is the point itself; inside
    // there is none.
    EXPECT_FALSE(TangentFromPoint({500.3, 0}, circle, {0, 500}));
    EXPECT_FALSE(TangentFromPoint({100, 0}, circle, {0, 500}));
}

TEST(TangentLine, PicksInEitherOrder)
{
    const TangentPick point = {{1000, 0}, std::nullopt};
    const TangentPick top = {{0, 500}, Circle2{{0, 0}, 500}};
    const Segment2 expected = {{1000, 0}, {250, 500 * kRoot3Half}};
    for (const auto& [first, second] : {std::pair{point, top}, {top, point}}) {
        const auto line = TangentLine(first, second);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->start, expected.start);
        EXPECT_TRUE(Near(line->end, expected.end, 1e-9));
    }

    // Neither a circle: between the two points, none when they are one.
    EXPECT_EQ(TangentLine({{1, 2}, std::nullopt}, {{3, 4}, std::nullopt}), (Segment2{{1, 2}, {3, 4}}));
    EXPECT_FALSE(TangentLine({{1, 2}, std::nullopt}, {{1, 2}, std::nullopt}));
    // The point inside the circle: no tangent.
    EXPECT_FALSE(TangentLine(top, {{100, 0}, std::nullopt}));

    const TangentPick far = {{2000, -500}, Circle2{{2000, 0}, 500}};
    EXPECT_EQ(TangentLine(top, far), CommonTangent(*top.circle, top.point, *far.circle, far.point));
}

// Two picked circles with the click on each.
struct TwoCircles {
    const char* name;
    Circle2 first;
    Point2 firstClick;
    Circle2 second;
    Point2 secondClick;

    std::optional<Segment2> Tangent() const { return CommonTangent(first, firstClick, second, secondClick); }
};

TEST(CommonTangent, TheClicksChooseTheKindAndTheTangent)
{
    struct Case : TwoCircles {
        std::optional<Segment2> line;
    };
    const Circle2 left = {{0, 0}, 500};
    const Circle2 right = {{2000, 0}, 500};
    const Case cases[] = {
        {"outer, clicked at the tops", left, {0, 500}, right, {2000, 500}, Segment2{{0, 500}, {2000, 500}}},
        {"outer, clicked at the bottoms",
         left,
         {0, -500},
         right,
         {2000, -500},
         Segment2{{0, -500}, {2000, -500}}},
        {"clicks on the centre line: outer, equal fits give the first",
         left,
         {-500, 0},
         right,
         {2500, 0},
         Segment2{{0, 500}, {2000, 500}}},
        {"inner, the click line crossing the centres",
         left,
         {0, 500},
         right,
         {2000, -500},
         Segment2{{250, 500 * kRoot3Half}, {1750, -500 * kRoot3Half}}},
        {"inner the other way",
         left,
         {0, -500},
         right,
         {2000, 500},
         Segment2{{250, -500 * kRoot3Half}, {1750, 500 * kRoot3Half}}},
        // Each click nearer a touching point of another outer tangent: the
        // tangent nearer both, never a line across the two.
        {"outer, clicks on different tangents",
         left,
         {-500, 10},
         right,
         {2000, -500},
         Segment2{{0, -500}, {2000, -500}}},
        // 500.04 counts as 500: the second circle's points at 500.
        {"radii within 0.05",
         left,
         {0, 500},
         {{2000, 0}, 500.04},
         {2000, 500},
         Segment2{{0, 500}, {2000, 500}}},
        // Overlapping circles have their outer tangents, not the inner ones.
        {"overlapping, outer", left, {0, 500}, {{800, 0}, 500}, {800, 500}, Segment2{{0, 500}, {800, 500}}},
        {"overlapping, inner", left, {0, 500}, {{800, 0}, 500}, {800, -500}, std::nullopt},
        {"touching, outer", left, {0, 500}, {{1000, 0}, 500}, {1000, 500}, Segment2{{0, 500}, {1000, 500}}},
        {"touching, inner", left, {0, 500}, {{1000, 0}, 500}, {1000, -500}, std::nullopt},
        {"one circle holds the other", {{0, 0}, 1000}, {0, 1000}, {{100, 0}, 300}, {100, 300}, std::nullopt},
        {"touching inside", {{0, 0}, 1000}, {0, 1000}, {{700, 0}, 300}, {700, 300}, std::nullopt},
        {"the same circle twice", left, {0, 500}, left, {0, -500}, std::nullopt},
        {"concentric", left, {0, 500}, {{0, 0}, 200}, {0, 200}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto line = c.Tangent();
        ASSERT_EQ(line.has_value(), c.line.has_value()) << c.name;
        if (!line) continue;
        EXPECT_TRUE(Near(line->start, c.line->start, 1e-9)) << c.name;
        EXPECT_TRUE(Near(line->end, c.line->end, 1e-9)) << c.name;
    }
}

TEST(CommonTangent, RunsFromTheLargerCircleAndTouchesBoth)
{
    struct Case : TwoCircles {
        bool upper;  // the touching point on the larger circle lies above its centre
    };
    const Case cases[] = {
        {"second larger, outer", {{0, 0}, 300}, {0, 300}, {{2000, 0}, 500}, {2000, 500}, true},
        {"second larger, inner", {{0, 0}, 300}, {0, -300}, {{2000, 0}, 500}, {2000, 500}, true},
        {"first larger, inner", {{0, 0}, 500}, {0, 500}, {{2000, 0}, 300}, {2000, -300}, true},
        // Its centre inside the larger circle, the smaller one still reaches
        // out of it: outer tangents exist.
        {"centre inside the larger", {{0, 0}, 1000}, {0, -1000}, {{800, 0}, 500}, {800, -500}, false},
        // Radii 0.2 apart: two outer tangents, not one along the centre line.
        {"radii 0.2 apart, upper", {{0, 0}, 500.2}, {0, 500}, {{2000, 0}, 500}, {2000, 500}, true},
        {"radii 0.2 apart, lower", {{0, 0}, 500.2}, {0, -500}, {{2000, 0}, 500}, {2000, -500}, false},
        {"slanting centre line", {{100, 200}, 400}, {100, 600}, {{1300, 1100}, 150}, {1300, 1250}, true},
    };
    for (const Case& c : cases) {
        const auto line = c.Tangent();
        ASSERT_TRUE(line) << c.name;
        const bool secondLarger = c.second.radius > c.first.radius;
        const Circle2& large = secondLarger ? c.second : c.first;
        const Circle2& small = secondLarger ? c.first : c.second;
        EXPECT_TRUE(Touches(*line, large, small)) << c.name;
        EXPECT_EQ(line->start.y > large.centre.y, c.upper) << c.name;
    }
}

}  // namespace
