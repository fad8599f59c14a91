// The reshaping of circles, arcs, images and vertices by a grip.
#include "tools/editing/grip_geometry.h"

#include "support/drawing_builder.h"
#include "support/point_near.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(GripGeometry, CircleByAQuadrantKeepsTheOppositePoint)
{
    // Radius 500 about (0, 0), its rightmost point dragged from (500, 0) to
    // (700, 0): the leftmost point stays.
    const auto quadrants = CircleQuadrants({0, 0}, 500);
    EXPECT_EQ(quadrants[0], (Point2{-500, 0}));
    const auto circle = CircleOnDiameter(quadrants[0], {700, 0});
    ASSERT_TRUE(circle);
    EXPECT_DOUBLE_EQ(circle->radius, 600);
    EXPECT_TRUE(Near(circle->centre, (Point2{100, 0}), 1e-9));
    // Dropped onto the fixed point there is no circle.
    EXPECT_FALSE(CircleOnDiameter({-500, 0}, {-500, 0}));
}

// Angles in degrees, the same direction within the tolerance.
::testing::AssertionResult SameAngle(double actual, double expected)
{
    const double apart = std::remainder(actual - expected, 360.0);
    if (std::fabs(apart) < 1e-6) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

struct ArcCase {
    const char* name;
    Point2 drop;
    double chordFactor;  // the new chord over the old
};

TEST(GripGeometry, AnArcDraggedByOneEndKeepsItsSagittaToChordRatio)
{
    EntityList list;
    DrawingBuilder draw(list);
    // A quarter arc of radius 1000 about (0, 0), counter-clockwise from
    // (1000, 0) to (0, 1000): chord 1414.2, sagitta 1000 - 707.1.
    const EntityRecord* arc = draw.Arc(0, 0, 1000, 0, 90, 1);
    const double chord = std::sqrt(2.0) * 1000.0;
    const double sagitta = 1000.0 - chord / 2.0;

    const auto grip = ArcEndGripAt(*arc, {1000, 0});
    ASSERT_TRUE(grip);
    EXPECT_NEAR(grip->chord, chord, 1e-3);
    EXPECT_NEAR(grip->sagitta, sagitta, 1e-3);
    EXPECT_EQ(grip->grabbedEnd, 0);
    EXPECT_TRUE(Near(grip->fixedEnd, (Point2{0, 1000}), 1e-3));

    const ArcCase cases[] = {
        {"same place", {1000, 0}, 1.0},
        {"chord twice as long", {2000, -1000}, 2.0},
        {"chord halved", {500, 500}, 0.5},
    };
    for (const ArcCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shape = ReshapeArcByEnd(c.drop, *grip);
        ASSERT_TRUE(shape);
        // The fixed end and the drop lie on the new arc's circle; the apex
        // is the sagitta times the factor from the chord's middle.
        const auto on = [&](Point2 p) { return std::hypot(p.x - shape->centre.x, p.y - shape->centre.y); };
        EXPECT_NEAR(on({0, 1000}), shape->radius, 1e-6);
        EXPECT_NEAR(on(c.drop), shape->radius, 1e-6);
        const double newChord = std::hypot(c.drop.x, c.drop.y - 1000);
        EXPECT_NEAR(newChord, chord * c.chordFactor, 1e-6);
        const double newSagitta =
            shape->radius - std::sqrt(shape->radius * shape->radius - newChord * newChord / 4);
        EXPECT_NEAR(newSagitta, sagitta * c.chordFactor, 1e-6);
        // Still the short way round from the dragged end to the fixed one.
        EXPECT_EQ(shape->direction, 1);
    }
    const auto same = ReshapeArcByEnd({1000, 0}, *grip);
    EXPECT_TRUE(Near(same->centre, (Point2{0, 0}), 1e-6));
    EXPECT_TRUE(SameAngle(same->startDegrees, 0));
    EXPECT_TRUE(SameAngle(same->endDegrees, 90));

    // Its end grabbed, the arc runs from the dragged end the other way.
    const auto byEnd = ArcEndGripAt(*arc, {0, 1000});
    ASSERT_TRUE(byEnd);
    EXPECT_EQ(byEnd->grabbedEnd, 1);
    const auto reversed = ReshapeArcByEnd({0, 1000}, *byEnd);
    ASSERT_TRUE(reversed);
    EXPECT_TRUE(Near(reversed->centre, (Point2{0, 0}), 1e-6));
    EXPECT_TRUE(SameAngle(reversed->startDegrees, 90));
    EXPECT_TRUE(SameAngle(reversed->endDegrees, 0));
    EXPECT_EQ(reversed->direction, -1);

    // Neither end grabbed: no grip.
    EXPECT_FALSE(ArcEndGripAt(*arc, {707, 707}));
}

TEST(GripGeometry, DegenerateArcsGiveNoShape)
{
    EntityList list;
    DrawingBuilder draw(list);
    // Ends that meet: no chord to keep a ratio to.
    const EntityRecord* closed = draw.Arc(0, 0, 1000, 0, 360, 1);
    const auto closedGrip = ArcEndGripAt(*closed, {1000, 0});
    EXPECT_TRUE(!closedGrip || !ReshapeArcByEnd({2000, 0}, *closedGrip));
    // An arc end dropped onto the other end: no radius.
    const EntityRecord* quarter = draw.Arc(0, 0, 1000, 0, 90, 1);
    const auto grip = ArcEndGripAt(*quarter, {1000, 0});
    ASSERT_TRUE(grip);
    EXPECT_FALSE(ReshapeArcByEnd({0, 1000}, *grip));
    EXPECT_FALSE(ReshapeArcByEnd({0.2, 1000.1}, *grip));
}

TEST(GripGeometry, ImageCornersAndVertexMoves)
{
    const float image[] = {0, 0, 400, 300};
    EXPECT_EQ(OppositeImageCorner(image, {400, 300}), (Point2{0, 0}));
    EXPECT_EQ(OppositeImageCorner(image, {0.04, 299.96}), (Point2{400, 0}));
    EXPECT_FALSE(OppositeImageCorner(image, {200, 0}));

    // A grip takes every vertex on it; a room edge moves both its ends by
    // the offset.
    const float ring[] = {0, 0, 1000, 0, 1000, 1000, 0, 1000, 0, 0};
    GripDrag grip;
    grip.grabbed = {0, 0};
    grip.drop = {-100, -50};
    EXPECT_EQ(MoveGripVertices(ring, grip),
              (std::vector<float>{-100, -50, 1000, 0, 1000, 1000, 0, 1000, -100, -50}));
    GripDrag edge;
    edge.mode = 2;
    edge.edgeStart = {1000, 0};
    edge.edgeEnd = {1000, 1000};
    edge.offset = {455, 20};
    EXPECT_EQ(MoveGripVertices(ring, edge), (std::vector<float>{0, 0, 1455, 20, 1455, 1020, 0, 1000, 0, 0}));
}

}  // namespace
