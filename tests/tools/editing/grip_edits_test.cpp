// The grip edit entity by entity.
#include "tools/editing/grip_edits.h"

#include "support/drawing_builder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

GripDrag Grip(Point2 grabbed, Point2 drop)
{
    GripDrag drag;
    drag.grabbed = grabbed;
    drag.drop = drop;
    return drag;
}

class GripEdits : public ::testing::Test {
protected:
    EntityList list_;
    DrawingBuilder draw_{list_};
};

TEST_F(GripEdits, DegenerateCirclesAndArcsStayUnchanged)
{
    // A quadrant point dropped on the opposite one; an arc end dropped on the
    // other end; an arc whose ends meet.
    EntityRecord* circle = draw_.Circle(0, 0, 500);
    EntityRecord* arc = draw_.Arc(0, 0, 1000, 0, 90, 1);
    EntityRecord* closed = draw_.Arc(0, 0, 1000, 0, 360, 1);
    const SelectionEdit cases[] = {
        GripEditOf(*circle, Grip({500, 0}, {-500, 0}), false),
        GripEditOf(*arc, Grip({1000, 0}, {0, 1000}), false),
        GripEditOf(*closed, Grip({1000, 0}, {2000, 500}), false),
    };
    for (const SelectionEdit& edit : cases) EXPECT_EQ(edit.fate, EditFate::Keep);
    // A real drop gives finite values and a radius.
    const SelectionEdit reshaped = GripEditOf(*arc, Grip({1000, 0}, {1200, 100}), false);
    ASSERT_EQ(reshaped.fate, EditFate::Recreate);
    for (float v : reshaped.recreation.values) EXPECT_TRUE(std::isfinite(v));
    EXPECT_GT(reshaped.recreation.values[2], 0.0f);
}

TEST_F(GripEdits, EveryLineIsMadeAgainAndOnlyVerticesOnTheGripMove)
{
    EntityRecord* touched = draw_.Line(0, 0, 1000, 0);
    EntityRecord* apart = draw_.Line(0, 500, 1000, 500);
    const GripDrag drag = Grip({1000, 0}, {1000, 300});
    SelectionEdit edit = GripEditOf(*touched, drag, false);
    ASSERT_EQ(edit.fate, EditFate::Recreate);
    EXPECT_EQ(edit.recreation.values, (std::vector<float>{0, 0, 1000, 300}));
    edit = GripEditOf(*apart, drag, false);
    ASSERT_EQ(edit.fate, EditFate::Recreate);
    EXPECT_EQ(edit.recreation.values, apart->values);

    // A room's edge drag moves the ends of that edge in other entities too,
    // by the offset; a circle there stays.
    GripDrag edge;
    edge.mode = 2;
    edge.edgeStart = {1000, 0};
    edge.edgeEnd = {1000, 500};
    edge.offset = {200, 0};
    EXPECT_EQ(GripEditOf(*touched, edge, false).recreation.values, (std::vector<float>{0, 0, 1200, 0}));
    EXPECT_EQ(GripEditOf(*draw_.Circle(1500, 0, 500), edge, false).fate, EditFate::Keep);
}

TEST_F(GripEdits, MembersGoWithTheirOwnersOrStay)
{
    EntityRecord* door = draw_.Add(EK_FITTING_FRAME, 0, {0, 0, 910, 0});
    EntityRecord* pillar = draw_.Add(EK_PILLAR, 0, {0, 0, 300, 0});
    EntityRecord* ofDoor = draw_.Line(0, 0, 910, 0);
    ofDoor->parent = door;
    EntityRecord* ofPillar = draw_.Circle(0, 0, 150);
    ofPillar->parent = pillar;
    const GripDrag drag = Grip({0, 0}, {-100, 0});
    door->state = ES_SELECTED;
    EXPECT_EQ(GripEditOf(*ofDoor, drag, false).fate, EditFate::Drop);
    EXPECT_EQ(GripEditOf(*door, drag, false).recreation.values, (std::vector<float>{-100, 0, 910, 0}));
    EXPECT_EQ(GripEditOf(*ofPillar, drag, false).fate, EditFate::Keep);
}

}  // namespace
