// The room edge under a double click of the door and window tool.
#include "symbols/room_edge_search.h"
#include "support/drawing_builder.h"
#include "support/point_near.h"

namespace {

class RoomEdgeSearchTest : public ::testing::Test {
protected:
    // A rectangular room of w x h at (x, y), its ring closed by its first corner.
    EntityRecord* Room(float x, float y, float w, float h, std::int16_t kind = EK_ROOM_RECT)
    {
        return builder.Add(kind, 0, {x, y, x + w, y, x + w, y + h, x, y + h, x, y});
    }
    EntityList list;
    DrawingBuilder builder{list};
};

TEST_F(RoomEdgeSearchTest, TheFootOfThePerpendicularMustLieOnTheEdgeWithinASquareWindow)
{
    const EntityRecord* room = Room(0, 0, 3640, 2730);
    struct Case {
        const char* name;
        Point2 click;
        std::optional<int> edge;
    };
    const Case cases[] = {
        {"on the bottom edge", {1000, 3}, 0},
        {"within the tolerance below it", {1000, -200}, 0},
        {"just beyond the tolerance", {1000, -200.5}, std::nullopt},
        {"on the right edge", {3643, 1000}, 1},
        {"top edge, walked right to left", {1000, 2730}, 2},
        {"left edge into the closing corner", {0, 1000}, 3},
        // Near the lower right corner but beyond the bottom edge's end: the
        // foot on the bottom edge's line lies off the edge, the right edge's
        // foot is within reach.
        {"beyond the end of the bottom edge", {3700, 50}, 1},
        {"far outside", {5000, 5000}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<RoomEdge> found = FindRoomEdge(list, c.click, 200.0);
        ASSERT_EQ(found.has_value(), c.edge.has_value()) << c.name;
        if (!found) continue;
        EXPECT_EQ(found->index, *c.edge) << c.name;
        EXPECT_EQ(found->room, room) << c.name;
    }
    const RoomEdge right = *FindRoomEdge(list, {3643, 1000}, 200.0);
    EXPECT_TRUE(Near(right.start, {3640, 0}));
    EXPECT_TRUE(Near(right.end, {3640, 2730}));
}

TEST_F(RoomEdgeSearchTest, TheFirstRoomInTheListWinsOnEveryFloorAndLayerButNotOneMarkedForRemoval)
{
    builder.floor = 2;
    builder.layer = 19;
    EntityRecord* removed = Room(0, -2000, 3640, 2000, EK_ROOM_POLYGON);
    builder.floor = 0;
    builder.layer = 0;
    const EntityRecord* hidden = Room(0, -1000, 3640, 1000, EK_ROOM_POLYGON);
    const EntityRecord* second = Room(0, 0, 3640, 2730);
    removed->state = ES_MARKED_FOR_REMOVAL;
    // The shared edge y = 0 is the hidden room's top and the second's bottom.
    const RoomEdge shared = *FindRoomEdge(list, {1000, 0}, 100.0);
    EXPECT_EQ(shared.room, hidden);
    EXPECT_EQ(shared.index, 2);
    builder.Line(0, 5000, 1000, 5000);  // not a room
    EXPECT_FALSE(FindRoomEdge(list, {500, 5000}, 100.0));
    EXPECT_EQ(FindRoomEdge(list, {1000, 2730}, 100.0)->room, second);
    EXPECT_FALSE(FindRoomEdge(list, {1000, -2000}, 100.0));
}

}  // namespace
