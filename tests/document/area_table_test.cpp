/*
 * Checks how an area table is rebuilt when rooms change, and how that rebuild shares an undo step
 * with the room that caused it. UpdateAreaTable puts a new record in the list in place of the old
 * one, so the tests look the table up again with TableOf before reading it. CommitOperation closes
 * the step before, which decides what the following Undo takes back. The last test is separate and
 * covers how snap points follow the state of their owners.
 */
#include "document_fixture.h"

#include "document/area_table.h"
#include "model/drawing_area.h"

namespace {

using AreaTableTest = DocumentFixture;

// The values begin with the lower corner's x and y, then the upper corner's, so a table from y 200
// to 1000 is 800 high.
float Height(const EntityRecord* table)
{
    return table->values[3] - table->values[1];
}

// The first area table of the list.
EntityRecord* TableOf(const std::vector<EntityRecord*>& elements)
{
    for (EntityRecord* e : elements)
        if (e->kind == EK_AREA_TABLE) return e;
    return nullptr;
}

TEST_F(AreaTableTest, TheTableHasARowPerFloorWithRoomsAndOneForTheBuildingArea)
{
    EntityRecord* table = AddAreaTable(100, 200);
    Doc().UpdateAreaTable(table);
    EntityRecord* rebuilt = TableOf(Elements());
    ASSERT_NE(rebuilt, nullptr);
    // With no rooms the table is 800 high, two rows of the 400 held in values[4].
    EXPECT_EQ(Height(rebuilt), 800.0f);
    EXPECT_EQ(rebuilt->values[2] - rebuilt->values[0], 3600.0f);
    EXPECT_EQ(rebuilt->values[4], 400.0f);
    EXPECT_EQ(rebuilt->colour, 0x123456u);
    EXPECT_EQ(rebuilt->widthValue, 150.0f);

    AddRectRoom(0, 0, 1000, 1000, 0, 1.0f);
    AddRectRoom(0, 0, 1000, 1000, 2, 1.0f);
    Doc().m_buildingArea = 50.0f;
    Doc().UpdateAreaTable(rebuilt);
    rebuilt = TableOf(Elements());
    // Floors 0 and 2 add a row each and the building area one more: 800 + 3 * 400 = 2000. Floor 1
    // has no room and gets no row.
    EXPECT_EQ(Height(rebuilt), 2000.0f);
    EXPECT_FALSE(ChildrenOf(rebuilt).empty());
    // Passing 0 as the building area leaves its row out, hence 4 here against the five rows in the
    // height above.
    EXPECT_EQ(AreaTableRowCount(Doc().m_entities, 0.0f), 4);
}

TEST_F(AreaTableTest, OneUndoTakesBackTheRoomAndBringsBackTheOldTable)
{
    EntityRecord* table = AddAreaTable(100, 200);
    const std::size_t tableChildren = ChildrenOf(table).size();
    const std::vector<EntityRecord*> before = Elements();

    // As the room tool does: close the last step, add the room, rebuild the table.
    Doc().m_entities.CommitOperation(Doc().m_snapPoints);
    EntityRecord* room = AddRectRoom(0, 0, 1000, 1000, 0, 1.0f);
    Doc().UpdateAreaTable(table, room);
    const std::vector<EntityRecord*> rebuilt = Elements();
    EXPECT_EQ(Height(TableOf(rebuilt)), 1200.0f);
    // The old table has left the list but its record must stay alive, because Undo puts back the
    // same pointer.
    EXPECT_EQ(std::count(rebuilt.begin(), rebuilt.end(), table), 0);

    Doc().m_entities.Undo(services_);
    std::vector<EntityRecord*> after = Elements();
    EXPECT_EQ(TableOf(after), table);
    EXPECT_EQ(Height(table), 800.0f);
    EXPECT_EQ(ChildrenOf(table).size(), tableChildren);
    EXPECT_EQ(std::count(after.begin(), after.end(), room), 0);
    // Both lists are sorted because only their members are compared here, not the order Undo
    // leaves them in.
    std::sort(after.begin(), after.end());
    std::vector<EntityRecord*> expected = before;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(after, expected);
    EXPECT_TRUE(services_.Messages().empty());

    // Undo again puts the room and the new table back; the next step frees the old table.
    Doc().m_entities.Undo(services_);
    EXPECT_EQ(Height(TableOf(Elements())), 1200.0f);
    Doc().m_entities.CommitOperation(Doc().m_snapPoints);
    const std::vector<EntityRecord*> final = Elements();
    // Counted by kind, since the old table's pointer must not be followed once its step is closed.
    EXPECT_EQ(std::count_if(final.begin(), final.end(),
                            [](const EntityRecord* e) { return e->kind == EK_AREA_TABLE; }),
              1);
}

// A rebuild that would take the table past the drawing area's upper edge
// keeps the old table, says why once, and leaves the room's step whole.
TEST_F(AreaTableTest, ATableThatWouldGrowPastTheDrawingAreaStaysAsItIs)
{
    // The 800 high table ends 200 below the limit; a row for the room would make it 1200 and take
    // it 200 past.
    EntityRecord* table = AddAreaTable(100, kMaxStoredCoordinate - 1000.0f);
    const std::vector<EntityRecord*> tableFamily = Elements();
    // Copied because the same pointer alone would not reveal values changed in place.
    const std::vector<float> values(table->values.begin(), table->values.end());
    Doc().m_entities.CommitOperation(Doc().m_snapPoints);
    EntityRecord* room = AddRectRoom(0, 0, 1000, 1000, 0, 1.0f);
    Doc().UpdateAreaTable(table, room);
    EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{kOutsideDrawingAreaMessage});
    EXPECT_EQ(TableOf(Elements()), table);
    EXPECT_EQ(std::vector<float>(table->values.begin(), table->values.end()), values);
    for (EntityRecord* e : tableFamily) EXPECT_EQ(e->state, ES_NORMAL);
    // The room's step is whole: Undo takes the room back and leaves the table.
    Doc().m_entities.Undo(services_);
    EXPECT_EQ(Elements(), tableFamily);
}

TEST_F(AreaTableTest, AReplacedRoomAndTheOldTableComeBackTogether)
{
    EntityRecord* oldRoom = AddRectRoom(0, 0, 1000, 1000, 0, 1.0f);
    EntityRecord* table = AddAreaTable(100, 200);
    const std::vector<EntityRecord*> before = Elements();

    // As a grip edit does: the old room is collected, the new one added as its replacement.
    Doc().m_entities.CommitOperation(Doc().m_snapPoints);
    oldRoom->state = ES_MARKED_FOR_REMOVAL;
    for (EntityRecord* child : ChildrenOf(oldRoom)) child->state = ES_MARKED_FOR_REMOVAL;
    // The old room has to be collected before the rebuild: counted beside the new one on floor 1,
    // it would give 1600 instead of 1200.
    Doc().m_entities.CollectMarked();
    EntityRecord* newRoom = AddRectRoom(0, 0, 2000, 1000, 1, 2.0f);
    Doc().m_entities.MarkReplacement(newRoom);
    Doc().UpdateAreaTable(table);
    EXPECT_EQ(Height(TableOf(Elements())), 1200.0f);
    // The lower edge stays at 200, so added rows move only the upper edge.
    EXPECT_EQ(TableOf(Elements())->values[1], 200.0f);

    Doc().m_entities.Undo(services_);
    std::vector<EntityRecord*> after = Elements();
    std::sort(after.begin(), after.end());
    std::vector<EntityRecord*> expected = before;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(after, expected);
    EXPECT_TRUE(services_.Messages().empty());
}

TEST_F(AreaTableTest, ARebuildOfItsOwnIsUndoneOnItsOwn)
{
    EntityRecord* table = AddAreaTable(100, 200);
    AddRectRoom(0, 0, 1000, 1000, 0, 1.0f);
    const std::size_t count = Elements().size();

    // Closes the room's step, so the Undo below reaches the rebuild alone and the element count
    // still includes the room.
    Doc().m_entities.CommitOperation(Doc().m_snapPoints);
    Doc().UpdateAreaTable(table);
    Doc().m_entities.Undo(services_);

    EXPECT_EQ(TableOf(Elements()), table);
    EXPECT_EQ(Elements().size(), count);
}

TEST_F(AreaTableTest, SnapFlagsFollowOnlyTheMarkOfRemoval)
{
    const float a[] = {0, 0, 1000, 0};
    const float b[] = {0, 500, 1000, 500};
    Doc().AddEntity({EK_WALL, 0, 0, 0, 0, 0, 4}, 0, 2400.0f, a, 150.0f);
    EntityRecord* kept = LastOwner();
    Doc().AddEntity({EK_WALL, 0, 0, 0, 0, 0, 4}, 0, 2400.0f, b, 150.0f);
    EntityRecord* removed = LastOwner();
    kept->state = ES_SELECTED;
    removed->state = ES_MARKED_FOR_REMOVAL;

    // The states were set directly on the records, so the flags are brought up to date here. A
    // selected owner keeps its points searchable.
    Doc().m_snapPoints.TakeOwnerStates();

    ASSERT_NE(Doc().m_snapPoints.first(), nullptr);
    EXPECT_EQ(Doc().m_snapPoints.first()->flag, SNAP_SENTINEL);
    for (const SnapPoint* p : Doc().m_snapPoints.PointsOf(kept)) EXPECT_EQ(p->flag, SNAP_SEARCHABLE);
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(Doc().m_snapPoints.PointsOf(removed).empty());
    for (const SnapPoint* p : Doc().m_snapPoints.PointsOf(removed)) EXPECT_EQ(p->flag, SNAP_DISABLED);
}

}  // namespace
