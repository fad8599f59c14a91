// The select tool's move entity by entity: fates and the values of the moved
// copies.
#include "tools/editing/moved_copies.h"

#include "support/drawing_builder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds a drawing list through a builder, moves entities by the offset (10, 20) and compares the
// outcome with values written out by hand. MovedValues gives the shifted values alone, MovedCopyOf
// the copy with its codes, text and owner; either may come back empty, so the tests check the
// result before reading it. MoveFateOf answers for an entity in place and depends on its owner's
// state at that moment, so the state must be set before asking. The tests hold plain pointers to
// entities in the fixture's list.
class MovedCopies : public ::testing::Test {
protected:
    // A dimension, not the last of the members the list makes with it.
    EntityRecord* Dimension(std::int16_t subkind, std::vector<float> values,
                            std::vector<std::int16_t> codes = {})
    {
        // Add hands back the last entity it put into the list, which for a dimension may be one of
        // its members, so the loop steps back through prev until it meets the dimension itself.
        EntityRecord* last = draw_.Add(EK_DIMENSION, subkind, std::move(values), std::move(codes));
        while (last->kind != EK_DIMENSION) last = last->prev;
        return last;
    }
    // Must stay declared before draw_: members are built in the order of declaration, and the
    // builder is given this list.
    EntityList list_;
    DrawingBuilder draw_{list_};
};

TEST_F(MovedCopies, EachKindShiftsItsPositionsAndKeepsTheRest)
{
    struct Case {
        const char* name;
        EntityRecord* entity;
        std::vector<float> moved;
    };
    // The expected values are whole numbers that a float holds exactly, even 9999999, so the loop
    // can compare with plain equality. Sizes, radii and angles must come back unshifted: the arc
    // part's centre (50, 50) becomes (60, 70) and its start (100, 50) becomes (110, 70), while its
    // radius stays 25. The result may also be shorter than the source: the door goes in with six
    // values and comes out with four.
    const Case cases[] = {
        {"line", draw_.Line(0, 0, 100, 50), {10, 20, 110, 70}},
        {"circle: its centre", draw_.Circle(5, 5, 50), {15, 25, 50}},
        {"arc: its centre", draw_.Arc(0, 0, 50, 0, 90), {10, 20, 50, 0, 90}},
        {"text: its anchor", draw_.Text(1, 2, 250, 250, 30, "a"), {11, 22, 250, 250, 30}},
        {"leader text of two points: anchor and leader",
         draw_.LeaderText(0, 0, 250, 250, 0, "a", {1, 1}, {2, 2}),
         {10, 20, 250, 250, 0, 11, 21, 12, 22}},
        {"polygon", draw_.Points(EK_POLYGON, {{0, 0}, {5, 0}, {0, 0}}), {10, 20, 15, 20, 10, 20}},
        {"image: its two corners", draw_.Image(0, 0, 40, 30), {10, 20, 50, 50}},
        {"fill: vertices, an arc's centre and start",
         draw_.Fill({VertexFigure(0, 0), ArcFigure(0, 50, 50, 25, 100, 50)}),
         {10, 20, 60, 70, 25, 110, 70}},
        {"hatching: the header's box and the boundary",
         draw_.Hatch({VertexFigure(0, 0), VertexFigure(5, 5)}, 0, 0, 5, 5),
         {100, 100, 0, 10, 20, 15, 25, 10, 20, 15, 25}},
        {"area dimension: values 4 and 5 only",
         Dimension(8, {1656200, 200, 0, 1120, 500, 300}, {10, 11, 12, 13, 40, 41}),
         {1656200, 200, 0, 1120, 510, 320}},
        {"equipment: position, angle, the rest 0",
         draw_.Add(EK_EQUIPMENT, 100, {100, 100, 90, 7, 7}),
         {110, 120, 90, 0, 0}},
        {"pillar: its centre", draw_.Add(EK_PILLAR, 0, {0, 0, 300, 0}), {10, 20, 300, 0}},
        {"area table: both corners",
         draw_.Add(EK_AREA_TABLE, 0, {0, 0, 3600, 800, 400, 0}),
         {10, 20, 3610, 820, 400, 0}},
        {"door: both ends only", draw_.Add(EK_FITTING_FRAME, 0, {0, 0, 910, 0, 5, 5}), {10, 20, 920, 20}},
        // Across itself only: its far ends stay where the drawing keeps them.
        {"horizontal endless line: its y",
         draw_.Line(-9999999, 500, 9999999, 500, EK_HORIZONTAL_LINE),
         {-9999999, 520, 9999999, 520}},
        {"vertical endless line: its x",
         draw_.Line(300, -9999999, 300, 9999999, EK_VERTICAL_LINE),
         {310, -9999999, 310, 9999999}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto moved = MovedValues(*c.entity, 10, 20);
        // Stops the test here, since the next line reads through the result and an entity that
        // cannot be moved gives an empty one.
        ASSERT_TRUE(moved);
        EXPECT_EQ(*moved, c.moved);
    }
}

TEST_F(MovedCopies, DimensionsAreCopiedByTheLayoutOfTheirSubkind)
{
    // A horizontal dimension of one segment: value 2 comes into 0 to 360.
    std::vector<float> values(15, 0.0f);
    // Lies outside the circle on purpose: the copy has to hold -90 + 360 = 270.
    values[2] = -90;
    // Values 11 to 14 are two points as x, y, x, y, so 11 and 13 take the 10 and 12 and 14 take
    // the 20: 100 becomes 110 and 400 becomes 420.
    values[11] = 100;
    values[12] = 200;
    values[13] = 300;
    values[14] = 400;
    EntityRecord* horizontal = Dimension(1, values);
    auto copy = MovedCopyOf(*horizontal, 10, 20, nullptr);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->values.size(), 15u);
    EXPECT_EQ(copy->values[2], 270);
    EXPECT_EQ(copy->values[11], 110);
    EXPECT_EQ(copy->values[14], 420);
    // The helper was given no codes for this dimension, yet the copy must carry one for each of
    // its 15 values, with the two 40s closing the row.
    EXPECT_EQ(copy->codes,
              (std::vector<std::int16_t>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 40, 41}));
    EXPECT_EQ(copy->input.attr, 0);

    // A distance dimension shorter than its 15 values stays where it is: its
    // copy would read past its values.
    EntityRecord* shortDistance = Dimension(0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_FALSE(MovedValues(*shortDistance, 10, 20));
    EXPECT_FALSE(MovedCopyOf(*shortDistance, 10, 20, nullptr));
    // Five values end at index 4, so the x of the area dimension's movable point is there but its
    // y, value 5, is not. Six is the least this subkind can be moved with.
    EntityRecord* shortArea = Dimension(8, {1, 2, 3, 4, 5});
    EXPECT_FALSE(MovedValues(*shortArea, 10, 20));
}

TEST_F(MovedCopies, ATextIsCopiedWholeWithItsOwner)
{
    // Long enough that a copy which cut the text anywhere before its 300th character would fail
    // the comparison.
    const std::string long300(300, 'x');
    EntityRecord* room = draw_.Points(EK_ROOM_RECT, {{0, 0}, {10, 0}, {10, 10}, {0, 0}});
    EntityRecord* text = draw_.Text(1, 2, 250, 250, 0, long300);
    // Set by hand, as the builder's Text takes no owner. The copy is expected to point at this
    // same room, not at a copy of it.
    text->parent = room;
    text->fontName = "face";
    const auto copy = MovedCopyOf(*text, 10, 20, nullptr);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->text, long300);
    EXPECT_EQ(copy->fontName, "face");
    EXPECT_EQ(copy->parent, room);
    EXPECT_EQ(copy->codes, (std::vector<std::int16_t>{10, 20, 30, 40, 50}));
}

TEST_F(MovedCopies, FatesFollowTheOwner)
{
    EntityRecord* room = draw_.Points(EK_ROOM_RECT, {{0, 0}, {10, 0}, {10, 10}, {0, 0}});
    EntityRecord* stairs = draw_.Add(EK_STAIRS_A, 0, {0, 0, 100, 0});
    EntityRecord* equipment = draw_.Add(EK_EQUIPMENT, 100, {0, 0, 0});
    EntityRecord* part = draw_.Add(EK_PART_GROUP, 1, {0, 0, 1, 0});
    // Anything but a text starts as a line; for a point or a fill, e is then replaced by the right
    // entity, and the owner goes to whichever entity e ends up naming.
    const auto member = [&](std::int16_t kind, EntityRecord* owner) {
        EntityRecord* e = kind == EK_TEXT ? draw_.Text(0, 0, 1, 1, 0, "a") : draw_.Line(0, 0, 1, 1);
        if (kind == EK_POINT) e = draw_.Point(0, 0);
        if (kind == EK_SOLID_FILL) e = draw_.Fill({VertexFigure(0, 0), VertexFigure(1, 1)});
        e->parent = owner;
        return e;
    };
    struct Case {
        const char* name;
        EntityRecord* entity;
        bool cad;
        EditFate fate;
    };
    // The room's answers hang on this state, so it is set before the loop asks. The cases keep
    // pointers, not copies, so a later change of state would reach them too.
    room->state = ES_SELECTED;
    const Case cases[] = {
        {"a room's label moves with its room", member(EK_TEXT, room), false, EditFate::Drop},
        {"in CAD-drawing mode it stays", member(EK_TEXT, room), true, EditFate::Keep},
        {"a room's outline line stays in CAD-drawing mode", member(EK_LINE, room), true, EditFate::Keep},
        {"a room", room, false, EditFate::Recreate},
        {"a room in CAD-drawing mode", room, true, EditFate::Keep},
        {"a stairs' point comes with the stairs", member(EK_POINT, stairs), false, EditFate::Drop},
        {"an equipment's fill comes with it", member(EK_SOLID_FILL, equipment), false, EditFate::Drop},
        {"a part's line is copied", member(EK_LINE, part), false, EditFate::Recreate},
        {"a part's text is copied", member(EK_TEXT, part), false, EditFate::Recreate},
        {"a plain point", draw_.Point(0, 0), false, EditFate::Recreate},
    };
    for (const Case& c : cases) EXPECT_EQ(MoveFateOf(*c.entity, c.cad), c.fate) << c.name;
    // A name text moved alone, its room not selected, is copied.
    room->state = ES_NORMAL;
    // The same kind of member and the same mode as the first case, which expects Drop; the room's
    // state alone turns the answer into Recreate.
    EXPECT_EQ(MoveFateOf(*member(EK_TEXT, room), false), EditFate::Recreate);
}

}  // namespace
