// The snap pass of the select tool's drags.
#include "tools/editing/drag_offset.h"

#include "model/snap/snap_point_list.h"
#include "support/drawing_builder.h"
#include "support/point_near.h"

#include <gtest/gtest.h>

namespace {

class DragOffset : public ::testing::Test {
protected:
    EntityRecord* Registered(EntityRecord* e)
    {
        snaps_.RegisterEntity(*e);
        return e;
    }
    EntityList list_;
    SnapPointList snaps_;
    DrawingBuilder draw_{list_};
    // 10 pixels of 10 mm, no grid.
    DragSnap snap_{100.0, std::nullopt};
};

TEST_F(DragOffset, WithNothingNearTheRawOffsetStays)
{
    Registered(draw_.Line(0, 0, 1000, 0))->state = ES_SELECTED;
    Registered(draw_.Line(5000, 5000, 6000, 5000));
    EXPECT_EQ(SnapMoveOffset(list_, snaps_, {3, 0}, snap_), (Point2{3, 0}));
}

TEST_F(DragOffset, AMovedLineSnapsToOthersButNeverToItself)
{
    EntityRecord* moving = Registered(draw_.Line(0, 0, 1000, 0));
    moving->state = ES_SELECTED;
    // Its own far end lies 40 from where its near end would go; another
    // line's end lies 60 away. Only the other line counts.
    Registered(draw_.Line(1060, 0, 1060, 1000));
    EXPECT_TRUE(Near(SnapMoveOffset(list_, snaps_, {1040, 0}, snap_), {1060, 0}));

    // Another selected entity's points are there to snap to too.
    EntityRecord* other = Registered(draw_.Line(3000, 3000, 3500, 3000));
    other->state = ES_SELECTED;
    EXPECT_TRUE(Near(SnapMoveOffset(list_, snaps_, {2990, 3010}, snap_), {3000, 3000}));
}

TEST_F(DragOffset, WithTheGridShownAnEndLandsOnTheGrid)
{
    Registered(draw_.Line(100, 100, 1100, 100))->state = ES_SELECTED;
    snap_.gridStep = 455.0f;
    // The near end goes to (100 + 330, 100 + 340): the grid point (455, 455)
    // is 25 and 15 away.
    EXPECT_TRUE(Near(SnapMoveOffset(list_, snaps_, {330, 340}, snap_), {355, 355}));
    // Farther than the reach from every grid point: the raw offset stays.
    snap_.reach = 10.0;
    EXPECT_TRUE(Near(SnapMoveOffset(list_, snaps_, {330, 340}, snap_), {330, 340}));
}

TEST_F(DragOffset, EachKindOffersItsCharacteristicPoints)
{
    EXPECT_EQ(DragCandidates(*draw_.Points(EK_FREE_CURVE, {{0, 0}, {5, 5}, {9, 0}})),
              (std::vector<Point2>{{0, 0}, {9, 0}}));
    EXPECT_EQ(DragCandidates(*draw_.Circle(7, 8, 50)), (std::vector<Point2>{{7, 8}}));
    EXPECT_EQ(DragCandidates(*draw_.LeaderText(1, 2, 250, 250, 0, "a", {3, 4}, {5, 6})),
              (std::vector<Point2>{{1, 2}, {3, 4}}));
    EXPECT_EQ(DragCandidates(*draw_.Add(EK_EQUIPMENT, 100, {1, 2, 90, 0, 0})), (std::vector<Point2>{{1, 2}}));
    EXPECT_EQ(DragCandidates(*draw_.Add(EK_PART_GROUP, 0, {1, 2, 1, 0})), (std::vector<Point2>{}));
    EXPECT_EQ(
        DragCandidates(*draw_.Fill({VertexFigure(0, 0), ArcFigure(0, 5, 5, 1, 1, 1), VertexFigure(9, 9)})),
        (std::vector<Point2>{{0, 0}, {1, 1}, {9, 9}}));
    const auto arc = DragCandidates(*draw_.Arc(0, 0, 100, 0, 90));
    ASSERT_EQ(arc.size(), 3u);
    EXPECT_TRUE(Near(arc[2], {0, 100}, 1e-4));
    // Dimensions move through their members' points.
    draw_.Add(EK_DIMENSION, 8, {1, 2, 3, 4, 5, 6}, {10, 11, 12, 13, 40, 41});
    const EntityRecord* dimension = list_.last()->parent;
    ASSERT_NE(dimension, nullptr);
    EXPECT_TRUE(DragCandidates(*dimension).empty());
}

TEST_F(DragOffset, AGripsDropSnapsToAnotherPointOrTheGridWithinReach)
{
    EntityRecord* grabbed = Registered(draw_.Line(0, 0, 1000, 0));
    Registered(draw_.Line(2000, 2000, 2000, 3000));
    // A line whose end shares the grabbed point moves with it: not a target.
    Registered(draw_.Line(0, 0, 0, -1000));
    EXPECT_TRUE(Near(SnapGripDrop(snaps_, *grabbed, {0, 0}, {1950, 1980}, snap_), {2000, 2000}));
    EXPECT_TRUE(Near(SnapGripDrop(snaps_, *grabbed, {0, 0}, {20, 10}, snap_), {20, 10}));
    // Its own points are not targets either.
    EXPECT_TRUE(Near(SnapGripDrop(snaps_, *grabbed, {0, 0}, {990, 10}, snap_), {990, 10}));
    snap_.gridStep = 455.0f;
    EXPECT_TRUE(Near(SnapGripDrop(snaps_, *grabbed, {0, 0}, {930, 20}, snap_), {910, 0}));
    // A snap point before a grid point of the same distance.
    EXPECT_TRUE(Near(SnapGripDrop(snaps_, *grabbed, {0, 0}, {1990, 2000}, snap_), {2000, 2000}));
}

}  // namespace
