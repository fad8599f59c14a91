#include "tools/framework/figure_intersection.h"

#include "support/drawing_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

struct CornerCase {
    std::string name;
    std::function<EntityRecord*(DrawingBuilder&)> first;
    std::function<EntityRecord*(DrawingBuilder&)> second;
    float pickX, pickY;  // where the second figure was picked
    int found;
    float cornerX, cornerY;  // the corner, or the pick point left as it was
};

class CornerTest : public ::testing::TestWithParam<CornerCase> {};

TEST_P(CornerTest, IsWhereTheFiguresMeetOnThePickedSide)
{
    const CornerCase& c = GetParam();
    EntityList list;
    DrawingBuilder add(list);
    EntityRecord* e1 = c.first(add);
    EntityRecord* e2 = c.second(add);
    float x = c.pickX, y = c.pickY;
    EXPECT_EQ(IntersectEntities(*e1, *e2, x, y), c.found);
    EXPECT_NEAR(x, c.cornerX, 0.01);
    EXPECT_NEAR(y, c.cornerY, 0.01);
}

EntityRecord* HorizontalAt500(DrawingBuilder& b)
{
    return b.Line(-2000, 500, 2000, 500);
}
EntityRecord* HorizontalAt500Leftwards(DrawingBuilder& b)
{
    return b.Line(2000, 500, -2000, 500);
}
// The upper half of the circle of radius 1000 about the origin: the line
// y = 500 crosses it at (+-866, 500).
EntityRecord* UpperHalf(DrawingBuilder& b)
{
    return b.Arc(0, 0, 1000, 0, 180, 1);
}
constexpr float kCross = 866.025f;

const CornerCase kCornerCases[] = {
    {"LinesCrossingOutsideOneSegment", [](DrawingBuilder& b) { return b.Line(0, 0, 1000, 0); },
     [](DrawingBuilder& b) { return b.Line(2000, -500, 2000, 500); }, 2000, 100, 0, 2000, 100},
    {"LinesMeetingEndToEnd", [](DrawingBuilder& b) { return b.Line(0, 0, 1000, 0); },
     [](DrawingBuilder& b) { return b.Line(1000, 0, 1000, 800); }, 1000, 400, 1, 1000, 0},
    {"LinesCrossing", [](DrawingBuilder& b) { return b.Line(0, 0, 1000, 1000); },
     [](DrawingBuilder& b) { return b.Line(0, 1000, 1000, 0); }, 0, 0, 1, 500, 500},
    {"ParallelLines", [](DrawingBuilder& b) { return b.Line(0, 0, 1000, 0); },
     [](DrawingBuilder& b) { return b.Line(0, 100, 1000, 100); }, 5, 5, 0, 5, 5},
    {"CollinearOverlappingLines", [](DrawingBuilder& b) { return b.Line(0, 0, 1000, 0); },
     [](DrawingBuilder& b) { return b.Line(500, 0, 1500, 0); }, 5, 5, 0, 5, 5},
    {"EndlessLinesAsTheirSegments",
     [](DrawingBuilder& b) { return b.Line(0, 300, 1000, 300, EK_HORIZONTAL_LINE); },
     [](DrawingBuilder& b) { return b.Line(200, 0, 200, 1000, EK_VERTICAL_LINE); }, 0, 0, 1, 200, 300},
    // A line passing 0.3 outside the arc's circle touches it.
    {"LineTouchingTheArcWithinTheTolerance",
     [](DrawingBuilder& b) { return b.Line(-500, 1000.3f, 500, 1000.3f); }, UpperHalf, 100, 990, 1, 0,
     1000.3f},
    {"LineMissingTheArcsCircle", [](DrawingBuilder& b) { return b.Line(-500, 1001, 500, 1001); }, UpperHalf,
     7, 8, 0, 7, 8},
    // Crossed twice: the crossing nearer to where the second figure was
    // picked, in either order and whichever way the line runs (a pick on the
    // line by its angle about the arc's centre).
    {"LineThenArcPickedRight", HorizontalAt500, UpperHalf, 500, 866, 1, kCross, 500},
    {"LineThenArcPickedLeft", HorizontalAt500, UpperHalf, -500, 866, 1, -kCross, 500},
    {"LeftwardLineThenArcPickedRight", HorizontalAt500Leftwards, UpperHalf, 500, 866, 1, kCross, 500},
    {"LeftwardLineThenArcPickedLeft", HorizontalAt500Leftwards, UpperHalf, -500, 866, 1, -kCross, 500},
    {"ArcThenLinePickedRight", UpperHalf, HorizontalAt500, 700, 500, 1, kCross, 500},
    {"ArcThenLinePickedLeft", UpperHalf, HorizontalAt500, -700, 500, 1, -kCross, 500},
    // One crossing on the arc: that one, wherever the pick.
    {"OneCrossingOnTheArc", [](DrawingBuilder& b) { return b.Line(-2000, 500, 2000, 500); },
     [](DrawingBuilder& b) { return b.Arc(0, 0, 1000, 0, 90, 1); }, -500, 866, 1, kCross, 500},
    // The crossing on the segment counts where the arc stops short of it.
    {"ArcStoppingShortOfTheLine", [](DrawingBuilder& b) { return b.Line(0, 500, 2000, 500); },
     [](DrawingBuilder& b) { return b.Arc(0, 0, 1000, 40, 140, 1); }, 0, 1000, 1, kCross, 500},
    // Both crossings on the segment, neither on the arc: no corner.
    {"BothCrossingsOffTheArc", HorizontalAt500,
     [](DrawingBuilder& b) { return b.Arc(0, 0, 1000, 180, 360, 1); }, 3, 4, 0, 3, 4},
    // Two arcs: measured along the first.
    {"ArcsCrossingTwicePickedRight", UpperHalf,
     [](DrawingBuilder& b) { return b.Arc(0, 1000, 1000, 180, 360, 1); }, 500, 866, 1, kCross, 500},
    {"ArcsCrossingTwicePickedLeft", UpperHalf,
     [](DrawingBuilder& b) { return b.Arc(0, 1000, 1000, 180, 360, 1); }, -500, 866, 1, -kCross, 500},
    {"ArcsCrossingOnceOnTheFirst", [](DrawingBuilder& b) { return b.Arc(0, 0, 1000, 0, 90, 1); },
     [](DrawingBuilder& b) { return b.Arc(0, 1000, 1000, 180, 360, 1); }, -500, 866, 1, kCross, 500},
    {"ArcsWhoseCirclesDoNotMeet", UpperHalf, [](DrawingBuilder& b) { return b.Arc(5000, 0, 100, 0, 180, 1); },
     1, 2, 0, 1, 2},
    // A circle makes no corner with anything: the pick point is not one.
    {"CircleAfterALine", HorizontalAt500, [](DrawingBuilder& b) { return b.Circle(0, 0, 1000); }, 866, 500, 0,
     866, 500},
    {"CircleBeforeAnArc", [](DrawingBuilder& b) { return b.Circle(0, 0, 1000); }, UpperHalf, 866, 500, 0, 866,
     500},
};

INSTANTIATE_TEST_SUITE_P(Pairs, CornerTest, ::testing::ValuesIn(kCornerCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
