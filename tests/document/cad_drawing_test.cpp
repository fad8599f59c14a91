#include "document_fixture.h"

#include "document/marked_removal.h"
#include "document/outline_builder.h"
#include "document/protection.h"
#include "model/drawing_area.h"
#include "model/entity_family.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <tuple>

namespace {

// An outline line as its four values, rounded to 0.01 mm, ends in a fixed
// order when `unordered`.
using Segment = std::array<double, 4>;

Segment Rounded(const EntityRecord& line, bool unordered)
{
    Segment s;
    for (int i = 0; i < 4; ++i) s[i] = std::round(line.values[i] * 100.0) / 100.0;
    if (unordered && std::tie(s[2], s[3]) < std::tie(s[0], s[1])) s = {s[2], s[3], s[0], s[1]};
    return s;
}

// A wall or a room of a plan on several floors.
struct PlanElement {
    std::int16_t floor;
    bool room;
    std::vector<float> values;  // a room's x, y, width and height; a wall's points
};

// An outline line as the user meets it: the floor it is drawn on, the kind of
// what it outlines, where it runs.
using FloorLine = std::tuple<std::int16_t, std::int16_t, Segment>;

class CadDrawingTest : public DocumentFixture {
protected:
    void TearDown() override
    {
        g_cadDrawingMode = 0;
        DocumentFixture::TearDown();
    }

    // The lines owned by walls and rooms, in list order.
    std::vector<const EntityRecord*> OutlineLines() const
    {
        std::vector<const EntityRecord*> lines;
        for (const EntityRecord* e : Elements()) {
            if (e->kind == EK_LINE && e->parent &&
                (e->parent->kind == EK_WALL || e->parent->kind == EK_ROOM_RECT))
                lines.push_back(e);
        }
        return lines;
    }
    std::vector<Segment> Segments(bool unordered = true) const
    {
        std::vector<Segment> segments;
        for (const EntityRecord* line : OutlineLines()) segments.push_back(Rounded(*line, unordered));
        if (unordered) std::sort(segments.begin(), segments.end());
        return segments;
    }
    static std::vector<Segment> Sorted(std::vector<Segment> segments)
    {
        for (Segment& s : segments) {
            if (std::tie(s[2], s[3]) < std::tie(s[0], s[1])) s = {s[2], s[3], s[0], s[1]};
        }
        std::sort(segments.begin(), segments.end());
        return segments;
    }
    std::vector<FloorLine> FloorLines(std::int16_t floor) const
    {
        std::vector<FloorLine> lines;
        for (const EntityRecord* line : OutlineLines()) {
            if (line->floor == floor)
                lines.emplace_back(line->floor, line->parent->kind, Rounded(*line, true));
        }
        std::ranges::sort(lines);
        return lines;
    }

    void AddPlan(const std::vector<PlanElement>& plan, std::optional<std::int16_t> only = {})
    {
        for (const PlanElement& e : plan) {
            if (only && e.floor != *only) continue;
            if (e.room) {
                AddRectRoom(e.values[0], e.values[1], e.values[2], e.values[3], e.floor);
            } else {
                AddWall(e.values, 150.0f, e.floor);
            }
        }
    }
    // The lines of each floor (0..2) in a drawing of that floor alone.
    std::vector<std::vector<FloorLine>> EachFloorAlone(const std::vector<PlanElement>& plan)
    {
        std::vector<std::vector<FloorLine>> alone;
        for (std::int16_t floor = 0; floor < 3; ++floor) {
            SetUp();
            AddPlan(plan, floor);
            Doc().ToggleCadDrawing();
            alone.push_back(FloorLines(floor));
            TearDown();
        }
        return alone;
    }
    // Each floor's lines are those of the floor alone, and on the floor of
    // what they outline.
    void ExpectEachFloorAlone(const std::vector<std::vector<FloorLine>>& alone) const
    {
        for (std::int16_t floor = 0; floor < 3; ++floor)
            EXPECT_EQ(FloorLines(floor), alone[std::size_t(floor)]) << "floor " << floor;
        for (const EntityRecord* line : OutlineLines()) EXPECT_EQ(line->floor, line->parent->floor);
    }

    int CountOf(std::int16_t kind) const
    {
        const std::vector<EntityRecord*> all = Elements();
        return int(
            std::count_if(all.begin(), all.end(), [kind](const EntityRecord* e) { return e->kind == kind; }));
    }
};

TEST_F(CadDrawingTest, AStraightWallGetsTwoCapsAndTwoSidesInTheirOrder)
{
    EntityRecord* wall = AddWall({0, 0, 3000, 0});
    Doc().ToggleCadDrawing();

    EXPECT_EQ(g_cadDrawingMode, 1);
    EXPECT_EQ(Segments(false),
              (std::vector<Segment>{
                  {-75, 75, -75, -75}, {3075, -75, 3075, 75}, {-75, 75, 3075, 75}, {-75, -75, 3075, -75}}));
    for (const EntityRecord* line : OutlineLines()) {
        EXPECT_EQ(line->parent, wall);
        EXPECT_EQ(line->colour, 0u);
        EXPECT_EQ(line->codes, (std::vector<std::int16_t>{10, 20, 11, 22}));
        EXPECT_EQ(line->penCode, g_wallPen + 10 * g_lineStyle);
        EXPECT_FALSE(Doc().m_snapPoints.PointsOf(line).empty());
    }
}

TEST_F(CadDrawingTest, CornersAreMitredAndBranchesSplitTheSides)
{
    const struct Case {
        const char* name;
        std::vector<std::vector<float>> walls;
        std::vector<Segment> lines;
    } cases[] = {
        {"L",
         {{0, 0, 3000, 0}, {3000, 0, 3000, 2000}},
         {{-75, 75, -75, -75},
          {-75, -75, 3075, -75},
          {-75, 75, 2925, 75},
          {3075, -75, 3075, 2075},
          {2925, 75, 2925, 2075},
          {2925, 2075, 3075, 2075}}},
        // Closer than 0.005 on both axes: the same junction.
        {"L with ends 0.004 apart",
         {{0, 0, 3000, 0}, {3000.004f, 0.004f, 3000, 2000}},
         {{-75, 75, -75, -75},
          {-75, -75, 3075, -75},
          {-75, 75, 2925, 75},
          {3075, -75, 3075, 2075},
          {2925, 75, 2925, 2075},
          {2925, 2075, 3075, 2075}}},
        {"T",
         {{0, 0, 3000, 0}, {1500, 0, 1500, 2000}},
         {{-75, 75, -75, -75},
          {3075, -75, 3075, 75},
          {-75, -75, 1500, -75},
          {1500, -75, 3075, -75},
          {-75, 75, 1425, 75},
          {1575, 75, 3075, 75},
          {1425, 75, 1425, 2075},
          {1575, 75, 1575, 2075},
          {1425, 2075, 1575, 2075}}},
        // The same T with its stem drawn towards the other wall.
        {"T drawn inwards",
         {{0, 0, 3000, 0}, {1500, 2000, 1500, 0}},
         {{-75, 75, -75, -75},
          {3075, -75, 3075, 75},
          {-75, -75, 1500, -75},
          {1500, -75, 3075, -75},
          {-75, 75, 1425, 75},
          {1575, 75, 3075, 75},
          {1425, 75, 1425, 2075},
          {1575, 75, 1575, 2075},
          {1425, 2075, 1575, 2075}}},
    };
    for (const Case& c : cases) {
        SetUp();
        for (const std::vector<float>& wall : c.walls) AddWall(wall);
        Doc().ToggleCadDrawing();
        EXPECT_EQ(Segments(), Sorted(c.lines)) << c.name;
        Doc().ToggleCadDrawing();
        TearDown();
    }
}

TEST_F(CadDrawingTest, AnEdgeOnlyAlongAPorchIsDrawnOneMillimetreWide)
{
    // A porch with a normal room on its upper edge.
    AddRectRoom(0, 0, 2000, 1000, 0, 2.0f, "", 0);
    AddRectRoom(0, 1000, 2000, 1000, 0, 2.0f, "", 2);
    Doc().ToggleCadDrawing();

    const std::vector<Segment> lines = Segments();
    const auto has = [&](Segment s) { return std::count(lines.begin(), lines.end(), Sorted({s})[0]) == 1; };
    EXPECT_TRUE(has({-0.5, 0.5, 2000.5, 0.5}) || has({0.5, 0.5, 1999.5, 0.5}));
    EXPECT_TRUE(has({-0.5, -0.5, 2000.5, -0.5}));
    // The shared edge keeps the wall width of the rooms.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const Segment& s) { return s[1] == 925 && s[3] == 925; }),
              1);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const Segment& s) { return s[1] == 1075 && s[3] == 1075; }),
              1);
}

TEST_F(CadDrawingTest, SwitchingBackGivesEveryRoomOneBandOfTheSettingsOfNow)
{
    EntityRecord* room = AddRectRoom(0, 0, 3640, 2730);
    EntityRecord* tatami = AddRectRoom(5000, 0, 2730, 3640, 0, 9.94f, "", 3);
    AddWall({0, -1000, 3640, -1000});
    Doc().ToggleCadDrawing();
    EXPECT_EQ(CountOf(EK_WIDE_LINE), 0);
    const std::vector<EntityRecord*> tatamiChildren = ChildrenOf(tatami);
    EXPECT_GT(std::count_if(tatamiChildren.begin(), tatamiChildren.end(),
                            [](const EntityRecord* e) { return e->kind == EK_LINE; }),
              8);

    g_wallWidth = 120.0f;
    g_wallColour = 0x00FF00;
    Doc().ToggleCadDrawing();
    EXPECT_EQ(g_cadDrawingMode, 0);
    EXPECT_EQ(CountOf(EK_LINE), 0);
    for (EntityRecord* owner : {room, tatami}) {
        std::vector<EntityRecord*> bands;
        for (EntityRecord* child : ChildrenOf(owner))
            if (child->kind == EK_WIDE_LINE) bands.push_back(child);
        ASSERT_EQ(bands.size(), 1u);
        EXPECT_EQ(bands[0]->attr, 120);
        EXPECT_EQ(bands[0]->colour, 0x00FF00u);
        EXPECT_EQ(bands[0]->values, owner->values);
    }
}

TEST_F(CadDrawingTest, TheSwitchKeepsTheModifiedFlagAndUndoTakesBackNothing)
{
    AddRectRoom(0, 0, 3640, 2730);
    AddWall({0, -1000, 3640, -1000});
    for (const bool modified : {false, true}) {
        for (int toggle = 0; toggle < 2; ++toggle) {
            Doc().SetModifiedFlag(modified);
            Doc().ToggleCadDrawing();
            EXPECT_EQ(Doc().IsModified(), modified) << toggle;

            const std::vector<EntityRecord*> before = Elements();
            Doc().m_entities.Undo(services_);
            EXPECT_EQ(Elements(), before) << toggle;
            Doc().m_entities.Undo(services_);
            EXPECT_EQ(Elements(), before) << toggle;
        }
    }
    EXPECT_TRUE(services_.Messages().empty());
}

// The lines of an edge a wall runs on are the wall's, also where rooms made
// the junctions: deleting the wall in the mode builds them again for the
// rooms whose edge stays, and Undo brings the wall back with its lines.
TEST_F(CadDrawingTest, AWallOnTheEdgeOfTwoRoomsOwnsItsLinesAndLeavesTheEdgeOutlined)
{
    AddRectRoom(0, 0, 1820, 1820);
    AddRectRoom(1820, 0, 1820, 1820);
    EntityRecord* wall = AddWall({1820, 0, 1820, 1820});
    Doc().ToggleCadDrawing();
    const std::vector<Segment> lines = Segments();
    const std::vector<EntityRecord*> wallLines = ChildrenOf(wall);
    ASSERT_EQ(wallLines.size(), 2u);
    for (const EntityRecord* line : wallLines) {
        EXPECT_EQ(line->values[0], line->values[2]);
        EXPECT_FLOAT_EQ(std::fabs(line->values[0] - 1820.0f), 75.0f);
    }

    Doc().m_entities.CommitOperation(Doc().m_snapPoints);
    MarkFamily(Doc().m_entities, *wall);
    RemoveMarkedEntities(Doc());
    EXPECT_EQ(Segments(), lines);

    Doc().m_entities.Undo(services_);
    EXPECT_EQ(Segments(), lines);
    EXPECT_EQ(ChildrenOf(wall), wallLines);
    EXPECT_TRUE(services_.Messages().empty());
}

TEST_F(CadDrawingTest, OneUndoTakesBackARoomAddedInTheModeWithItsLines)
{
    AddWall({0, 0, 3000, 0});
    AddRectRoom(0, 0, 3000, 2000);
    Doc().ToggleCadDrawing();
    const std::vector<EntityRecord*> before = Elements();
    const std::vector<Segment> linesBefore = Segments();

    Doc().m_entities.CommitOperation(Doc().m_snapPoints);
    EntityRecord* room = AddRectRoom(3000, 0, 2000, 2000);
    EXPECT_EQ(ChildrenOf(room).front()->kind, EK_TEXT);
    EXPECT_NE(Segments(), linesBefore);

    Doc().m_entities.Undo(services_);
    EXPECT_EQ(Elements(), before);
    EXPECT_EQ(Segments(), linesBefore);
    EXPECT_TRUE(services_.Messages().empty());

    // Undo again brings the room back with its lines; the next step frees the old lines.
    Doc().m_entities.Undo(services_);
    EXPECT_NE(Segments(), linesBefore);
    Doc().m_entities.CommitOperation(Doc().m_snapPoints);
    Doc().ToggleCadDrawing();
    EXPECT_EQ(CountOf(EK_WIDE_LINE), 2);
}

// A wall added in the mode, as the wall tool adds it, gets at once the lines
// that switching the mode off and on would build, its own and those of the
// rooms it meets; one Undo takes it back with them and brings the old lines
// back.
TEST_F(CadDrawingTest, AWallAddedInTheModeGetsItsLinesAtOnceAndOneUndoTakesThemBack)
{
    const struct Case {
        const char* name;
        std::vector<float> wall;
    } cases[] = {
        {"free, beside the room", {4000, 0, 4000, 2000}},
        {"across the room", {1500, 0, 1500, 2000}},
        {"on the room's edge", {0, 0, 3000, 0}},
        {"with a corner, out of the room", {3000, 1000, 4500, 1000, 4500, 3000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        AddRectRoom(0, 0, 3000, 2000);
        Doc().ToggleCadDrawing();
        const std::vector<EntityRecord*> before = Elements();
        const std::vector<Segment> linesBefore = Segments();

        Doc().m_entities.CommitOperation(Doc().m_snapPoints);
        EntityRecord* wall = AddWall(c.wall);
        ASSERT_NE(wall, nullptr);
        EXPECT_FALSE(ChildrenOf(wall).empty());
        const std::vector<Segment> lines = Segments();

        Doc().m_entities.Undo(services_);
        EXPECT_EQ(Elements(), before);
        EXPECT_EQ(Segments(), linesBefore);
        Doc().m_entities.Undo(services_);
        EXPECT_EQ(Segments(), lines);
        EXPECT_TRUE(services_.Messages().empty());

        Doc().m_entities.CommitOperation(Doc().m_snapPoints);
        Doc().ToggleCadDrawing();
        Doc().ToggleCadDrawing();
        EXPECT_EQ(Segments(), lines);
        TearDown();
    }
}

// A caller that adds several walls and rooms in one step holds the rebuild
// and is told at the release whether it is due.
TEST_F(CadDrawingTest, AHeldRebuildIsLeftToTheCallerForWallsAndRoomsOnly)
{
    AddRectRoom(0, 0, 3000, 2000);
    Doc().ToggleCadDrawing();
    const std::vector<Segment> lines = Segments();

    Doc().HoldOutlineRebuild();
    const float pillar[] = {5000, 0, 300, 0};
    Doc().AddEntity({EK_PILLAR, 0, 0, 0, 0, 0, 4}, 0, 2400.0f, pillar, 150.0f);
    EXPECT_FALSE(Doc().ReleaseOutlineRebuild());

    Doc().HoldOutlineRebuild();
    EntityRecord* wall = AddWall({4000, 0, 4000, 2000});
    AddRectRoom(3000, 0, 1000, 2000);
    EXPECT_TRUE(ChildrenOf(wall).empty());
    EXPECT_EQ(Segments(), lines);
    EXPECT_TRUE(Doc().ReleaseOutlineRebuild());
    EXPECT_FALSE(Doc().ReleaseOutlineRebuild());

    // Released, the next addition builds them again, for all.
    AddWall({5000, 0, 5000, 2000});
    EXPECT_FALSE(ChildrenOf(wall).empty());
}

TEST_F(CadDrawingTest, OneUndoAlsoBringsBackTheAreaTableTheRoomRebuilt)
{
    AddWall({0, 0, 3000, 0});
    EntityRecord* table = AddAreaTable(10000, 0);
    AddRectRoom(0, 0, 3000, 2000, 0, 6.0f);
    Doc().ToggleCadDrawing();
    const std::vector<EntityRecord*> before = Elements();

    // As the room tool does: close the step, add the room, rebuild the table.
    Doc().m_entities.CommitOperation(Doc().m_snapPoints);
    EntityRecord* room = AddRectRoom(3000, 0, 2000, 2000, 1, 4.0f);
    Doc().UpdateAreaTable(table, room);
    const std::vector<EntityRecord*> rebuilt = Elements();
    EXPECT_EQ(std::count(rebuilt.begin(), rebuilt.end(), table), 0);

    Doc().m_entities.Undo(services_);
    std::vector<EntityRecord*> after = Elements();
    std::vector<EntityRecord*> expected = before;
    std::sort(after.begin(), after.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(after, expected);
    EXPECT_TRUE(services_.Messages().empty());
}

TEST_F(CadDrawingTest, TheFirstRoomOfAnEmptyDrawingInTheModeIsUndoneAlone)
{
    Doc().ToggleCadDrawing();
    const std::vector<EntityRecord*> before = Elements();
    Doc().m_entities.CommitOperation(Doc().m_snapPoints);
    AddRectRoom(0, 0, 3000, 2000);
    EXPECT_EQ(OutlineLines().size(), 8u);
    Doc().m_entities.Undo(services_);
    EXPECT_EQ(Elements(), before);
}

TEST_F(CadDrawingTest, AProtectedDrawingRefusesTheSwitchOnWholeButIsSwitchedOff)
{
    AddRectRoom(0, 0, 3640, 2730);
    AddRectRoom(5000, 0, 2730, 3640, 0, 9.94f, "", 3);
    AddWall({0, -1000, 3640, -1000});
    for (const ProtectionMode mode : {kWriteProhibited, kPasswordProtected}) {
        // The last room is still the pending undo step.
        const std::vector<EntityRecord*> drawing = Elements();
        const int undoState = Doc().m_entities.undoState();
        Doc().m_protection = mode;
        services_ = ScriptedUserServices();

        // Refused as a whole: one message, the bands and the mode as they were.
        EXPECT_FALSE(Doc().ToggleCadDrawing());
        EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{*ProtectionRefusal(mode)});
        EXPECT_EQ(g_cadDrawingMode, 0);
        EXPECT_EQ(Elements(), drawing);
        EXPECT_EQ(CountOf(EK_WIDE_LINE), 2);
        EXPECT_EQ(Doc().m_entities.undoState(), undoState);
        // The builder called on its own refuses whole too.
        EXPECT_EQ(Doc().GenerateOutlines(), 0);
        EXPECT_EQ(CountOf(EK_LINE), 0);
        EXPECT_EQ(services_.Messages().size(), 2u);

        // Protected once the lines are there, the drawing still goes back to
        // its bands, silently: the save needs it.
        Doc().m_protection = kNotProtected;
        ASSERT_TRUE(Doc().ToggleCadDrawing());
        ASSERT_GT(CountOf(EK_LINE), 0);
        Doc().m_protection = mode;
        EXPECT_TRUE(Doc().ToggleCadDrawing());
        EXPECT_EQ(g_cadDrawingMode, 0);
        EXPECT_EQ(CountOf(EK_LINE), 0);
        EXPECT_EQ(CountOf(EK_WIDE_LINE), 2);
        EXPECT_EQ(services_.Messages().size(), 2u);
        Doc().m_protection = kNotProtected;
    }
}

TEST_F(CadDrawingTest, ShortEdgesAndPointsOnTheirOwnAddNoBrokenLine)
{
    // A wall with a repeated vertex, one shorter than 0.5 mm, a room whose
    // corner is repeated.
    AddWall({0, 0, 0, 0, 3000, 0});
    AddWall({0, 5000, 0.3f, 5000});
    const std::int16_t codes[10] = {10, 20, 10, 20, 10, 20, 10, 20, 10, 20};
    const float ring[] = {0, 1000, 2000, 1000, 2000, 1000, 2000, 2000, 0, 1000};
    Doc().AddRoom("", {EK_ROOM_POLYGON, 1, 11, 2, 0, 0, 10}, 0, 0, 150.0f, 2400.0f, 1.0f, 0, 0, 300.0f, codes,
                  ring);
    Doc().ToggleCadDrawing();

    for (const EntityRecord* line : OutlineLines()) {
        for (const float v : line->values) EXPECT_TRUE(std::isfinite(v));
    }
    const std::vector<Segment> lines = Segments();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), Segment{-75, -75, 3075, -75}), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), Segment{-75, -75, -75, 75}), 1);
}

// Two storeys as a house is drawn, and a third: the 2階 room lies exactly
// over the 1階 one, the 2階 wall ends on the middle of the 1階 wall, the 3階
// room and wall run on edges of the rooms below.
const std::vector<PlanElement> kStoreys = {
    {0, true, {0, 0, 3640, 2730}}, {0, false, {0, -1000, 3640, -1000}},
    {1, true, {0, 0, 3640, 2730}}, {1, false, {1820, -3000, 1820, -1000}},
    {2, true, {0, 0, 1820, 2730}}, {2, false, {0, 0, 1820, 0}},
};

TEST_F(CadDrawingTest, EachFloorIsOutlinedAsIfTheOthersWereNotThere)
{
    const std::vector<std::vector<FloorLine>> alone = EachFloorAlone(kStoreys);
    for (const std::vector<FloorLine>& lines : alone) ASSERT_FALSE(lines.empty());
    SetUp();
    AddPlan(kStoreys);
    Doc().ToggleCadDrawing();
    ExpectEachFloorAlone(alone);
    Doc().ToggleCadDrawing();
    Doc().ToggleCadDrawing();
    ExpectEachFloorAlone(alone);
}

// The rebuilds in the mode build each floor on its own too: a wall added to
// 2階 (alone, or with a room while the rebuild is held), or taken out of it.
TEST_F(CadDrawingTest, TheRebuildsInTheModeOutlineEachFloorOnItsOwn)
{
    const std::vector<std::vector<FloorLine>> alone = EachFloorAlone(kStoreys);
    const PlanElement& upperRoom = kStoreys[2];
    const PlanElement& upperWall = kStoreys[3];
    std::vector<PlanElement> withoutUpperWall = kStoreys;
    withoutUpperWall.erase(withoutUpperWall.begin() + 3);
    std::vector<PlanElement> withoutUpperFloor = withoutUpperWall;
    withoutUpperFloor.erase(withoutUpperFloor.begin() + 2);
    // A 2階 wall over the 1階 one, which the 2階 wall ends on.
    std::vector<PlanElement> withWallOverLower = kStoreys;
    withWallOverLower.push_back({1, false, {0, -1000, 3640, -1000}});

    const struct Case {
        const char* name;
        const std::vector<PlanElement>& plan;
        std::function<void()> step;
    } cases[] = {
        {"wall added", withoutUpperWall, [&] { AddWall(upperWall.values, 150.0f, upperWall.floor); }},
        {"room and wall added, rebuild held", withoutUpperFloor,
         [&] {
             Doc().HoldOutlineRebuild();
             const std::vector<float>& r = upperRoom.values;
             EntityRecord* room = AddRectRoom(r[0], r[1], r[2], r[3], upperRoom.floor);
             AddWall(upperWall.values, 150.0f, upperWall.floor);
             ASSERT_TRUE(Doc().ReleaseOutlineRebuild());
             Doc().RebuildOutlinesInStep(room);
         }},
        {"wall removed", withWallOverLower,
         [&] {
             MarkFamily(Doc().m_entities, *LastOwner());
             RemoveMarkedEntities(Doc());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        AddPlan(c.plan);
        Doc().ToggleCadDrawing();
        Doc().m_entities.CommitOperation(Doc().m_snapPoints);
        c.step();
        ExpectEachFloorAlone(alone);
        Doc().m_entities.CommitOperation(Doc().m_snapPoints);
        Doc().ToggleCadDrawing();
        Doc().ToggleCadDrawing();
        ExpectEachFloorAlone(alone);
        TearDown();
    }
}

// The index answers as the walk of the whole drawing: the same lines, in the
// same order, on a plan with shared corners, T-junctions, porches and walls
// along room edges.
TEST(OutlineIndex, GivesTheLinesOfThePlainWalk)
{
    std::mt19937 random(16);
    EntityList list;
    const auto add = [&](std::int16_t kind, std::int16_t type, std::vector<float> values, float width) {
        std::vector<std::int16_t> codes;
        for (std::size_t i = 0; i < values.size(); ++i) codes.push_back(i % 2 == 0 ? 10 : 20);
        ASSERT_EQ(list.AddEntity({kind, 0, 0, type, 0, 0, std::int16_t(values.size())}, codes, 0, values), 0);
        list.last()->widthValue = width;
    };
    std::uniform_int_distribution<int> size(1, 4);
    std::uniform_int_distribution<int> type(0, 3);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 8; ++column) {
            const float x = column * 3640.0f;
            const float y = row * 3640.0f;
            const float w = 910.0f * size(random);
            const float h = 910.0f * size(random);
            add(EK_ROOM_RECT, std::int16_t(type(random)), {x, y, x + w, y, x + w, y + h, x, y + h, x, y},
                150.0f);
            add(EK_WALL, 2, {x, y, x + w, y, x + w, y + h}, 120.0f);
            add(EK_WALL, 2, {x + w / 2, y, x + w / 2, y + h / 2}, 100.0f);
        }
    }
    const std::vector<OutlineLine> indexed = BuildOutlineLines(OutlineSegments(list, 0));
    const std::vector<OutlineLine> walked = BuildOutlineLines(OutlineSegments(list, 0, kOneCell));
    ASSERT_GT(indexed.size(), 400u);
    ASSERT_EQ(indexed.size(), walked.size());
    for (std::size_t i = 0; i < indexed.size(); ++i) {
        EXPECT_EQ(indexed[i].owner, walked[i].owner) << i;
        EXPECT_EQ(indexed[i].from, walked[i].from) << i;
        EXPECT_EQ(indexed[i].to, walked[i].to) << i;
    }
}

TEST_F(CadDrawingTest, OutlineLinesPastTheAreaAreToldOfOnce)
{
    // Two walls meeting at a sharp corner just below the top edge: each lies
    // in the area with its band, but their outer mitre reaches past it.
    const float top = kMaxStoredCoordinate - 200.0f;
    AddWall({-500, top - 3000, 0, top});
    AddWall({0, top, 500, top - 3000});
    const std::vector<OutlineLine> built = BuildOutlineLines(OutlineSegments(Doc().m_entities, 0));
    const auto told = [](std::size_t count) {
        return std::vector<std::string>{kOutlineLinesLeftOutPrefix + std::to_string(count) +
                                        kOutlineLinesLeftOutSuffix};
    };
    services_ = ScriptedUserServices();

    ASSERT_TRUE(Doc().ToggleCadDrawing());
    const std::size_t leftOut = built.size() - OutlineLines().size();
    ASSERT_GT(leftOut, 0u);
    EXPECT_EQ(services_.MessageTexts(), told(leftOut));
    for (const EntityRecord* e : Elements()) EXPECT_TRUE(LiesInDrawingArea(*e));

    // A wall added elsewhere rebuilds the lines, leaving out the same ones:
    // nothing more is said.
    AddWall({0, 0, 3640, 0});
    EXPECT_EQ(services_.MessageTexts().size(), 1u);
    // A second sharp corner at the edge is told of with the lines of both.
    AddWall({5000, top - 3000, 5500, top});
    AddWall({5500, top, 6000, top - 3000});
    ASSERT_EQ(services_.MessageTexts().size(), 2u);
    EXPECT_EQ(services_.MessageTexts()[1], told(2 * leftOut)[0]);
    // Switched off and on again, the mode says it anew.
    services_ = ScriptedUserServices();
    ASSERT_TRUE(Doc().ToggleCadDrawing());
    EXPECT_TRUE(services_.MessageTexts().empty());
    ASSERT_TRUE(Doc().ToggleCadDrawing());
    EXPECT_EQ(services_.MessageTexts().size(), 1u);
}

}  // namespace
