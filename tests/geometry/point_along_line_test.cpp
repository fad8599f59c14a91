// A point on a line moved along it towards the side of a click: the side is
// the one of the click's foot on the line, so that a click beside the line
// or straight across from the point never names a way across it.
#include "geometry/point_along_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct AlongCase {
    std::string name;
    Point2 point, first, second, towards;
    double distance;
    AlongLineOutcome outcome;
    Point2 moved;
};

void PrintTo(const AlongCase& c, std::ostream* out)
{
    *out << c.name;
}

class PointAlongLineTest : public testing::TestWithParam<AlongCase> {};

TEST_P(PointAlongLineTest, MovesTowardsTheClicksFoot)
{
    const AlongCase& c = GetParam();
    const PointAlongLineResult got = MovePointAlongLine(c.point, c.first, c.second, c.towards, c.distance);
    EXPECT_EQ(got.outcome, c.outcome);
    if (c.outcome != AlongLineOutcome::Moved) return;
    EXPECT_NEAR(got.point.x, c.moved.x, 1e-9);
    EXPECT_NEAR(got.point.y, c.moved.y, 1e-9);
}

using enum AlongLineOutcome;

INSTANTIATE_TEST_SUITE_P(
    Table, PointAlongLineTest,
    testing::Values(
        AlongCase{"RightAlongAHorizontalLine", {300, 0}, {0, 0}, {1000, 0}, {800, 0}, 200, Moved, {500, 0}},
        AlongCase{"LeftOfThePoint", {300, 0}, {0, 0}, {1000, 0}, {100, 0}, 200, Moved, {100, 0}},
        // The click above and just right of the point: its foot is right.
        AlongCase{"ClickedSteeplyAboveGoesAlongNotAcross",
                  {300, 0},
                  {0, 0},
                  {1000, 0},
                  {310, 90},
                  200,
                  Moved,
                  {500, 0}},
        AlongCase{"StraightAcrossNamesNoSide", {300, 0}, {0, 0}, {1000, 0}, {300, 90}, 200, NoSide, {}},
        AlongCase{"DownAVerticalLine", {0, 500}, {0, 0}, {0, 1000}, {-40, 100}, 100, Moved, {0, 400}},
        AlongCase{"AlongASlope", {300, 400}, {0, 0}, {600, 800}, {100, 500}, 500, Moved, {0, 0}},
        AlongCase{
            "ANegativeDistanceGoesTheOtherWay", {300, 0}, {0, 0}, {1000, 0}, {800, 0}, -200, Moved, {100, 0}},
        AlongCase{"PastTheEndOfTheSegment", {900, 0}, {0, 0}, {1000, 0}, {950, 0}, 500, Moved, {1400, 0}},
        // The point half a millimetre beside the true segment lies on it,
        // but the line taken is straightened onto the axis through the first
        // end, 0.85 mm from the point.
        AlongCase{"BesideTheStraightenedLineIsRefused",
                  {1000, 0.85},
                  {0, 0},
                  {1000, 0.4},
                  {500, 0},
                  100,
                  Refused,
                  {}},
        AlongCase{"OffTheSegment", {300, 10}, {0, 0}, {1000, 0}, {800, 0}, 200, OffSegment, {}},
        AlongCase{"BeyondItsEnd", {1100, 0}, {0, 0}, {1000, 0}, {800, 0}, 200, OffSegment, {}},
        AlongCase{"ADegenerateSegmentHoldsNoPoint", {0, 0}, {0, 0}, {0, 0}, {800, 0}, 200, OffSegment, {}}),
    [](const testing::TestParamInfo<AlongCase>& info) { return info.param.name; });

}  // namespace
