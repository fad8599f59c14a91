// A line held by its handle from one click to the next, as the line tool
// holds the base of a parallel line: read while it is in the drawing, never
// once an Undo between the clicks took it out, nor after the next step freed
// it. The sanitizer build checks that no freed record is read on the way.
#include "model/line_element.h"
#include "model/snap/snap_point_list.h"
#include "platform/scripted_user_services.h"

#include "entity_list_support.h"

#include <gtest/gtest.h>

namespace {

EntityRecord* AddOf(EntityList& list, SnapPointList& snaps, std::int16_t kind, std::vector<float> values)
{
    const EntityInput input{kind, 0, 0, 1, 0, 0, std::int16_t(values.size())};
    const std::vector<std::int16_t> codes(values.size(), 10);
    EXPECT_EQ(list.AddEntity(input, codes, 0, values), 0);
    snaps.RegisterEntity(*list.last());
    return list.last();
}

TEST(LineElement, ReadsTheThreeLineKindsAndNothingElse)
{
    EntityList list;
    SnapPointList snaps;
    for (const std::int16_t kind : {EK_LINE, EK_HORIZONTAL_LINE, EK_VERTICAL_LINE}) {
        EntityRecord* record = AddOf(list, snaps, kind, {1.0f, 2.0f, 3.0f, 4.0f});
        const std::optional<LineElement> line = LineElementOf(*record);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->record, record);
        EXPECT_EQ(line->kind, kind);
        EXPECT_EQ(line->first, (Point2{1.0, 2.0}));
        EXPECT_EQ(line->second, (Point2{3.0, 4.0}));
    }
    // A point, a circle: fewer than four values, and no line.
    EXPECT_FALSE(LineElementOf(*AddOf(list, snaps, EK_POINT, {1.0f, 2.0f})));
    EXPECT_FALSE(LineElementOf(*AddOf(list, snaps, EK_CIRCLE, {1.0f, 2.0f, 3.0f})));
    EntityRecord shortLine;
    shortLine.kind = EK_LINE;
    shortLine.values = {1.0f, 2.0f};
    EXPECT_FALSE(LineElementOf(shortLine));
}

TEST(LineElement, AHeldLineIsGoneOnceAnUndoBetweenTheClicksTookItOut)
{
    EntityList list;
    SnapPointList snaps;
    ScriptedUserServices ui;
    AddLine(list, 0.0f);
    list.CommitOperation(snaps);
    const EntityHandle base(AddOf(list, snaps, EK_LINE, {0.0f, 0.0f, 1000.0f, 0.0f}));
    ASSERT_TRUE(FindLineElement(list, base));

    list.Undo(ui);  // between the two clicks: the base line leaves the drawing
    EXPECT_FALSE(FindLineElement(list, base));
    list.Undo(ui);  // and comes back
    ASSERT_TRUE(FindLineElement(list, base));
    EXPECT_EQ(FindLineElement(list, base)->second, (Point2{1000.0, 0.0}));

    list.Undo(ui);
    // The next step closes the undo step, which frees the line; records made
    // afterwards are not it.
    list.CommitOperation(snaps);
    for (int i = 0; i < 8; ++i) AddOf(list, snaps, EK_LINE, {0.0f, 0.0f, 1000.0f, 0.0f});
    EXPECT_FALSE(FindLineElement(list, base));
    EXPECT_FALSE(FindLineElement(list, EntityHandle()));
}

}  // namespace
