/*
 * Checks the children generated for pillars and area tables against expected coordinates, texts
 * and attributes. Each test puts an owner entity into an EntityList, runs the builder with the
 * same input and values, and reads the result back through ChildrenOf. For the area table, rooms
 * have to be in the fixture's list before Build runs, because the figures are summed from the
 * rooms the list holds at that moment. Lines and texts are then compared separately, the texts in
 * the order they were generated.
 */
#include "symbols/area_table_figure.h"
#include "symbols/pillar_figure.h"

#include "generated_children.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// --- pillars ---

struct PillarCase {
    std::int16_t shape;
    // 0 means no lines, 4 the square alone and 6 the square with both diagonals.
    int lines;
    std::vector<float> circleRadii;
};

TEST(PillarFigureTest, ShapesGiveTheirSquaresDiagonalsAndCircles)
{
    // Centre (1000, 2000) and side 150 put the edges 75 away from the centre: x from 925 to 1075,
    // y from 1925 to 2075.
    const std::vector<Segment> square = {
        {925, 1925, 925, 2075}, {925, 2075, 1075, 2075}, {1075, 2075, 1075, 1925}, {1075, 1925, 925, 1925}};
    const std::vector<Segment> diagonals = {{925, 1925, 1075, 2075}, {1075, 1925, 925, 2075}};
    // Shape 2 has the inscribed circle, 150 / 2 = 75. The circles of shapes 3 and 4 lie outside
    // the square, whose half diagonal is 106.07. Shapes outside 0 to 4 give no children.
    const std::vector<PillarCase> cases = {
        {0, 4, {}}, {1, 6, {}}, {2, 0, {75.0f}}, {3, 4, {117.85f}}, {4, 6, {300.0f}}, {5, 0, {}}, {-1, 0, {}},
    };
    for (const PillarCase& c : cases) {
        SCOPED_TRACE(c.shape);
        EntityList list;
        const EntityInput input{EK_PILLAR, c.shape, 0, 4, 2, 9, 4};
        const std::vector<float> values = {1000, 2000, 150, 0};
        EntityRecord& pillar = AddOwner(list, input, values, RGB(1, 2, 3));
        BuildPillarSymbol(list, pillar, input, values);
        const auto children = ChildrenOf(pillar);
        std::vector<Segment> expectedLines;
        if (c.lines >= 4) expectedLines = square;
        if (c.lines == 6) expectedLines.insert(expectedLines.end(), diagonals.begin(), diagonals.end());
        EXPECT_TRUE(SameSegments(LinesOf(children), expectedLines));
        // Stops here on a wrong count, since the loop below indexes the circles that follow the
        // lines.
        ASSERT_EQ(children.size(), expectedLines.size() + c.circleRadii.size());
        for (std::size_t i = 0; i < c.circleRadii.size(); ++i) {
            const EntityRecord* circle = children[expectedLines.size() + i];
            EXPECT_EQ(circle->kind, EK_CIRCLE);
            EXPECT_EQ(circle->codes, (std::vector<std::int16_t>{10, 20, 40}));
            EXPECT_EQ(circle->values[0], 1000.0f);
            EXPECT_EQ(circle->values[1], 2000.0f);
            EXPECT_NEAR(circle->values[2], c.circleRadii[i], 0.01);
        }
        for (const EntityRecord* child : children) {
            EXPECT_EQ(child->penCode, 4);
            // The owner was added with RGB(1, 2, 3), so a 0 here shows that pillar children do not
            // take over its colour.
            EXPECT_EQ(child->colour, 0u);
            EXPECT_EQ(child->category, CATEGORY_SYMBOL);
            EXPECT_EQ(child->sequence, pillar.sequence);
            EXPECT_EQ(child->floor, 2);
            EXPECT_EQ(child->layer, 9);
        }
    }
}

// With only the centre given and the size missing, the builder must add nothing.
TEST(PillarFigureTest, MissingValuesGiveNothing)
{
    EntityList list;
    const EntityInput input{EK_PILLAR, 0, 0, 0, 0, 0, 2};
    const std::vector<float> values = {1000, 2000};
    EntityRecord& pillar = AddOwner(list, input, values);
    BuildPillarSymbol(list, pillar, input, values);
    EXPECT_TRUE(ChildrenOf(pillar).empty());
}

// --- area table ---

const std::string kBuildingArea = "\x8c\x9a\x92\x7a\x96\xca\x90\xcf";
const std::string kTotalArea = "\x89\x84\x8f\xb0\x96\xca\x90\xcf";
// Floors count from 0 in the entities, so a room on floor 0 is listed under kFloor1 and one on
// floor 2 under kFloor3.
const std::string kFloor1 = "\x82\x50";
const std::string kFloor2 = "\x82\x51";
const std::string kFloor3 = "\x82\x52";
const std::string kFloorHeading = "\x8a\x4b";
const std::string kAreaHeading = "\x96\xca\x90\xcf\x81\x40\x87\x75";

struct TextChild {
    std::string text;
    float x;
    float y;
};

class AreaTableTest : public ::testing::Test {
protected:
    // Area and state are set on the record after it is added. The figures in the table therefore
    // come from `area`, not from the 10 x 10 ring, which is the same for every room.
    EntityRecord& AddRoom(float area, std::int16_t floor, std::int16_t state = ES_NORMAL)
    {
        const EntityInput input{EK_ROOM_RECT, 0, 0, 2, floor, 0, 10};
        const std::vector<float> ring = {0, 0, 10, 0, 10, 10, 0, 10, 0, 0};
        const std::vector<std::int16_t> codes(10, 10);
        EXPECT_EQ(list_.AddEntity(input, codes, 0, ring), 0);
        list_.last()->areaValue = area;
        list_.last()->state = state;
        return *list_.last();
    }

    // The values are two opposite corners, (1000, 5000) and (4600, 7000), and the row height 400.
    // The count in the input follows the vector, so a test can pass a shorter one.
    std::vector<const EntityRecord*> Build(float buildingArea,
                                           std::vector<float> values = {1000, 5000, 4600, 7000, 400})
    {
        const EntityInput input{EK_AREA_TABLE, 0, 0, 6, 0, 3, static_cast<std::int16_t>(values.size())};
        EntityRecord& table = AddOwner(list_, input, values, kTableColour);
        BuildAreaTable(list_, table, input, buildingArea, values);
        return ChildrenOf(table);
    }

    static std::vector<TextChild> TextsOf(const std::vector<const EntityRecord*>& children)
    {
        std::vector<TextChild> texts;
        for (const EntityRecord* r : children) {
            if (r->kind == EK_TEXT) texts.push_back({r->text, r->values[0], r->values[1]});
        }
        return texts;
    }

    // A failed ASSERT leaves only this helper, not the calling test; it keeps the loop from
    // reading past the shorter list.
    static void ExpectTexts(const std::vector<TextChild>& actual, const std::vector<TextChild>& expected)
    {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(actual[i].text, expected[i].text);
            EXPECT_NEAR(actual[i].x, expected[i].x, 0.01);
            EXPECT_NEAR(actual[i].y, expected[i].y, 0.01);
        }
    }

    static constexpr COLORREF kTableColour = RGB(10, 20, 30);
    EntityList list_;
};

// The four sides, the column divider at x = 2600 and the line one row height above the lower edge,
// 5000 + 400. Tables with more rows add a line every further 400.
std::vector<Segment> FrameAndFirstRow()
{
    return {{1000, 5000, 1000, 7000}, {1000, 7000, 4600, 7000}, {4600, 7000, 4600, 5000},
            {4600, 5000, 1000, 5000}, {2600, 5000, 2600, 7000}, {1000, 5400, 4600, 5400}};
}

// Rows go up from y = 5000: building area, total, floors from the highest down, heading. Floor 0
// sums to 33.125 + 10 = 43.125, a tie that must print as 43.13. The 0.0005 on floor 2 is too
// little to get a row.
TEST_F(AreaTableTest, WorkedExampleListsEachFloorTheTotalAndTheBuildingArea)
{
    AddRoom(33.125f, 0);
    AddRoom(20.004f, 1);
    AddRoom(10.0f, 0);
    AddRoom(0.0005f, 2);
    const auto children = Build(55.5f);

    auto lines = FrameAndFirstRow();
    lines.push_back({1000, 5800, 4600, 5800});
    lines.push_back({1000, 6200, 4600, 6200});
    lines.push_back({1000, 6600, 4600, 6600});
    EXPECT_TRUE(SameSegments(LinesOf(children), lines));
    ExpectTexts(TextsOf(children), {{kBuildingArea, 1240, 5060},
                                    {"55.50", 3700, 5060},
                                    {kTotalArea, 1240, 5460},
                                    {"63.13", 3700, 5460},
                                    {kFloor2, 1660, 5860},
                                    {"20.00", 3700, 5860},
                                    {kFloor1, 1660, 6260},
                                    {"43.13", 3700, 6260},
                                    {kFloorHeading, 1660, 6660},
                                    {kAreaHeading, 3124, 6660}});
    for (const EntityRecord* child : children) {
        EXPECT_EQ(child->penCode, 6);
        EXPECT_EQ(child->colour, kTableColour);
        EXPECT_EQ(child->category, CATEGORY_SYMBOL);
        EXPECT_EQ(child->layer, 3);
        if (child->kind != EK_TEXT) continue;
        // The first two values are compared with themselves, as ExpectTexts has checked the
        // position. The text size is 0.7 of the row height, 280, which leaves 60 below it: 5000 +
        // 60 = 5060.
        EXPECT_EQ(child->values, (std::vector<float>{child->values[0], child->values[1], 280, 280, 0}));
        EXPECT_EQ(child->codes, (std::vector<std::int16_t>{10, 20, 30, 40, 50}));
        EXPECT_EQ(child->fontName, kDefaultFontName);
    }
}

// A building area of 0 drops its row, so the total moves down to the first one.
TEST_F(AreaTableTest, TableWithoutRoomsShowsAZeroTotalAndTheHeading)
{
    const auto children = Build(0.0f);
    EXPECT_TRUE(SameSegments(LinesOf(children), FrameAndFirstRow()));
    ExpectTexts(TextsOf(children), {{kTotalArea, 1240, 5060},
                                    {"0.00", 3840, 5060},
                                    {kFloorHeading, 1660, 5460},
                                    {kAreaHeading, 3124, 5460}});
}

// The room marked for removal still counts, while the one on floor 5 is left out of the total too.
// Four characters start at 3840 and five at 3700, so at 140 per character both end at 4400.
TEST_F(AreaTableTest, RemovedRoomsCountAndFourCharacterFiguresMoveRight)
{
    AddRoom(7.0f, 2, ES_MARKED_FOR_REMOVAL);
    AddRoom(5.0f, 5);  // no such floor
    ExpectTexts(TextsOf(Build(0.0f)), {{kTotalArea, 1240, 5060},
                                       {"7.00", 3840, 5060},
                                       {kFloor3, 1660, 5460},
                                       {"7.00", 3840, 5460},
                                       {kFloorHeading, 1660, 5860},
                                       {kAreaHeading, 3124, 5860}});
}

// An area of 0.003 prints as 0.00 but keeps its row, unlike the 0.0005 above. The seventh line is
// the one at y = 5800.
TEST_F(AreaTableTest, FloorTooSmallForAFigureStillFillsItsRow)
{
    AddRoom(0.003f, 0);
    const auto children = Build(0.0f);
    EXPECT_EQ(LinesOf(children).size(), 7u);
    ExpectTexts(TextsOf(children), {{kTotalArea, 1240, 5060},
                                    {"0.00", 3840, 5060},
                                    {kFloor1, 1660, 5460},
                                    {"0.00", 3840, 5460},
                                    {kFloorHeading, 1660, 5860},
                                    {kAreaHeading, 3124, 5860}});
}

// The figure has 31 digits before the point, 34 characters in all, and must not be cut off.
// texts[0] is the label, texts[1] its figure.
TEST_F(AreaTableTest, HugeBuildingAreaIsWrittenInFull)
{
    const auto texts = TextsOf(Build(1e30f));
    ASSERT_FALSE(texts.empty());
    char expected[64];
    std::snprintf(expected, sizeof expected, "%0.2f", static_cast<double>(1e30f));
    EXPECT_EQ(texts[1].text, expected);
    EXPECT_GT(texts[1].text.size(), 20u);
}

// The row height is missing, so not even the frame is drawn.
TEST_F(AreaTableTest, MissingValuesGiveNothing)
{
    EXPECT_TRUE(Build(10.0f, {1000, 5000, 4600, 7000}).empty());
}

}  // namespace
