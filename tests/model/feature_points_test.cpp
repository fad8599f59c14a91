// The characteristic points of a figure as the point tool places them, and
// each of them that snapping also registers lying on that snap point to the
// last bit, read by the one function both use.
#include "model/feature_points.h"

#include "model/snap/snap_point_list.h"
#include "model/snap/snap_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

Point2 OnCircle(Point2 centre, double radius, double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}

struct FeatureCase {
    std::string name;
    Figure figure;
    std::vector<Point2> points;
};

void PrintTo(const FeatureCase& c, std::ostream* out)
{
    *out << c.name;
}

class FeaturePointsTest : public testing::TestWithParam<FeatureCase> {};

TEST_P(FeaturePointsTest, GivesThePointsInOrder)
{
    const FeatureCase& c = GetParam();
    EntityList list;
    const std::vector<Point2> got = FeaturePoints(*Append(list, c.figure));
    ASSERT_EQ(got.size(), c.points.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        EXPECT_NEAR(got[i].x, c.points[i].x, 1e-3);
        EXPECT_NEAR(got[i].y, c.points[i].y, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FeaturePointsTest,
    testing::Values(
        FeatureCase{"LineEnds", LineFig(100, 200, 700, -300), {{100, 200}, {700, -300}}},
        FeatureCase{"SplineStoredPoints",
                    CurveFig(EK_SPLINE, {{0, 0}, {500, 300}, {1000, 0}}),
                    {{0, 0}, {500, 300}, {1000, 0}}},
        FeatureCase{"CircleCentre", CircleFig(300, 400, 250), {{300, 400}}},
        FeatureCase{"CounterClockwiseArcCentreStartEnd",
                    ArcFig(0, 0, 1000, 0, 90, 1),
                    {{0, 0}, {1000, 0}, {0, 1000}}},
        FeatureCase{
            "ClockwiseArcCentreEndStart", ArcFig(0, 0, 1000, 0, 90, -1), {{0, 0}, {0, 1000}, {1000, 0}}},
        FeatureCase{"FullCircleArcStillItsEnds", ArcFig(0, 0, 500, 0, 360, 1), {{0, 0}, {500, 0}, {500, 0}}},
        FeatureCase{"TextInsertionPoint", {EK_TEXT, {1200, 800, 300, 300, 0}}, {{1200, 800}}},
        FeatureCase{"EndlessLineNone", HorizontalFig(500), {}},
        FeatureCase{"FreeCurveNone", CurveFig(EK_FREE_CURVE, {{0, 0}, {100, 100}, {200, 0}}), {}},
        FeatureCase{"PolygonNone", {EK_POLYGON, {0, 0, 100, 0, 100, 100, 0, 0}}, {}},
        FeatureCase{"PointNone", {EK_POINT, {10, 20}}, {}},
        FeatureCase{"ShortArcNone", {EK_ARC, {0, 0, 100, 30}, 1}, {}},
        FeatureCase{"ShortLineNone", {EK_LINE, {0, 0, 100}}, {}}),
    [](const testing::TestParamInfo<FeatureCase>& info) { return info.param.name; });

// The snap point of kind `kind` that `owner` registered at exactly p (as
// stored, in floats); none when there is none.
const SnapPoint* SnapPointAt(SnapPointList& snaps, const EntityRecord* owner, std::int16_t kind, Point2 p)
{
    for (const SnapPoint* s : snaps.PointsOf(owner))
        if (s->kind == kind && s->x == float(p.x) && s->y == float(p.y)) return s;
    return nullptr;
}

// Arcs at odd angles in both directions, a line and a spline, where
// drawings lie: each point placed is the snap point of its name to the last
// bit, as stored.
TEST(FeaturePoints, APlacedPointLiesExactlyOnTheSnapPointOfTheSameName)
{
    EntityList list;
    SnapPointList snaps;
    const auto add = [&](const Figure& figure) {
        EntityRecord* e = Append(list, figure);
        snaps.RegisterEntity(*e);
        return e;
    };
    for (const std::int16_t direction : {1, -1}) {
        for (const auto& [start, end] : std::vector<std::pair<float, float>>{
                 {33.3f, 123.7f}, {-71.9f, 17.1f}, {200.45f, 359.99f}, {1.0f / 3.0f, 271.0f / 7.0f}}) {
            SCOPED_TRACE(std::to_string(start) + " to " + std::to_string(end) + ", direction " +
                         std::to_string(direction));
            const EntityRecord* arc = add(ArcFig(161234.56f, 98765.43f, 1234.567f, start, end, direction));
            const std::vector<Point2> points = FeaturePoints(*arc);
            ASSERT_EQ(points.size(), 3u);
            // Counter-clockwise: from the start when the arc runs that way.
            const Point2 atStart = direction == 1 ? points[1] : points[2];
            const Point2 atEnd = direction == 1 ? points[2] : points[1];
            EXPECT_TRUE(SnapPointAt(snaps, arc, SK_ARC_START, atStart));
            EXPECT_TRUE(SnapPointAt(snaps, arc, SK_ARC_END, atEnd));
            // And where a computation of its own would put them, within a
            // hair: the ends are those of the circle at the two angles.
            const Point2 centre{arc->values[0], arc->values[1]};
            const Point2 expected = OnCircle(centre, arc->values[2], arc->values[3]);
            EXPECT_NEAR(atStart.x, expected.x, 1e-6);
            EXPECT_NEAR(atStart.y, expected.y, 1e-6);
        }
    }
    const EntityRecord* line = add(LineFig(160160.7f, 80080.3f, 161000.1f, 79000.9f));
    const std::vector<Point2> ends = FeaturePoints(*line);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE(SnapPointAt(snaps, line, SK_FIRST_END, ends[0]));
    EXPECT_TRUE(SnapPointAt(snaps, line, SK_SECOND_END, ends[1]));
    const EntityRecord* spline =
        add(CurveFig(EK_SPLINE, {{160000.1, 80000.2}, {160500.3, 80300.4}, {161000.5, 80000.6}}));
    for (const Point2& p : FeaturePoints(*spline)) EXPECT_TRUE(SnapPointAt(snaps, spline, SK_FIRST_END, p));
}

}  // namespace
