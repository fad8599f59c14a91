/*
 * Adds walls, symbols, fixtures, rooms and texts through the document's add services and checks
 * the owner record, the child figures generated for it, the messages shown and the modified flag.
 * An owner goes into the shared entity list ahead of its children, so the list's last element is
 * often a child; LastOwner and ChildrenOf find the records to check. Settings such as the wall
 * width, the equipment pen and the CAD-drawing mode are globals, which the tests set before the
 * call that depends on them. An addition refused for protection or for leaving the drawing area
 * gives its message and leaves the list unchanged.
 */
#include "document_fixture.h"

#include "document/protection.h"
#include "symbols/equipment/equipment_catalogue.h"
#include "symbols/symbol_path.h"

#include <cmath>
#include <map>

namespace {

using AddServicesTest = DocumentFixture;

TEST_F(AddServicesTest, AddEntityStoresTheParametersOfEachKind)
{
    // The table below copies these globals as it is built, so they have to be set first. The wall
    // and the swing fitting then carry a width of 120, the pillar and the stairs 900.
    g_wallWidth = 120.0f;
    g_stairsWidth = 900.0f;
    g_wallColour = 0x0000FF;
    struct Row {
        std::int16_t kind;
        std::int16_t subkind;
        std::int16_t valueCount;
        COLORREF colour;
        float width;
        bool hasChildren;
    };
    const Row rows[] = {
        {EK_WALL, 0, 4, g_wallColour, g_wallWidth, false},
        {EK_PILLAR, 0, 3, 0, g_stairsWidth, true},
        {EK_STAIRS_A, 0, 8, 0, g_stairsWidth, true},
        {EK_FITTING_SWING, 0, 4, 0, g_wallWidth, true},
    };
    // These are the x, y pairs of a rectangle's corners, 1820 by 910. Each row passes only its
    // first valueCount numbers: 4 gives the edge from 0, 0 to 1820, 0, and 8 gives all four
    // corners.
    const float values[] = {0, 0, 1820, 0, 1820, 910, 0, 910};
    for (const Row& row : rows) {
        // Cleared for each row, so that the flag checked at the end of the pass was set by this
        // row's addition and not by an earlier one.
        Doc().SetModifiedFlag(false);
        Doc().AddEntity({row.kind, row.subkind, 0, 0, 1, 2, row.valueCount}, row.colour, 2400.0f,
                        std::span(values, std::size_t(row.valueCount)), row.width);

        EntityRecord* e = LastOwner();
        ASSERT_EQ(e->kind, row.kind);
        EXPECT_EQ(e->memberValue, 2400.0f) << row.kind;
        EXPECT_EQ(e->widthValue, row.width) << row.kind;
        EXPECT_EQ(e->areaValue, 0.0f) << row.kind;
        EXPECT_EQ(e->colour, row.colour) << row.kind;
        EXPECT_EQ(e->category, CATEGORY_SYMBOL) << row.kind;
        EXPECT_EQ(!ChildrenOf(e).empty(), row.hasChildren) << row.kind;
        EXPECT_TRUE(Doc().IsModified()) << row.kind;
    }
    EXPECT_TRUE(services_.Messages().empty());
}

TEST_F(AddServicesTest, AProtectedDrawingRefusesEveryServiceWithItsMessageOnce)
{
    // The table is added while the drawing is still unprotected, because updating it is one of the
    // services to be refused. The count is taken after it, so it includes the table.
    EntityRecord* table = AddAreaTable(0, 0);
    const std::size_t before = Elements().size();
    // The protection mode is the index into this table. The first entry only fills the place of
    // the unprotected mode, which the loop doesn't use.
    const char* messages[] = {"", "この図面は、書きこみ禁止状態になっています。",
                              "この図面は、パスワードによって保護されています。"};
    const float values[] = {0, 0, 1000, 0, 1000, 1000, 0, 1000};
    const std::int16_t codes[] = {10, 20, 10, 20, 10, 20, 10, 20};
    for (std::int16_t mode : {kWriteProhibited, kPasswordProtected}) {
        Doc().m_protection = mode;
        Doc().SetModifiedFlag(false);
        // Wrapping the calls as functions without arguments lets the same checks run on each
        // service, whatever its parameters and result.
        const std::vector<std::function<void()>> services = {
            [&] {
                Doc().AddEntity({EK_WALL, 0, 0, 0, 0, 0, 4}, 0, 2400.0f, values, 150.0f);
            },
            [&] { AddRectRoom(0, 0, 1000, 1000); },
            [&] {
                Doc().AddFixture({EK_EQUIPMENT, 100, 0, 0, 0, 0, 3}, 0, 500.0f, values, 150.0f);
            },
            [&] {
                Doc().AddTextEntity({EK_TEXT, 0, 0, 0, 0, 0, 5}, codes, 0, values, "a", "");
            },
            [&] { Doc().UpdateAreaTable(table); },
        };
        for (const auto& service : services) {
            // A fresh object drops the messages of the service before, so comparing with a list of
            // one text proves that the message came exactly once.
            services_ = ScriptedUserServices();
            service();
            EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{messages[mode]});
            EXPECT_EQ(Elements().size(), before);
            EXPECT_EQ(table->state, ES_NORMAL);
            // The flag is cleared once per mode, not per service, so a service that wrongly set it
            // would also fail this check for the services after it.
            EXPECT_FALSE(Doc().IsModified());
        }
    }
}

TEST_F(AddServicesTest, EachServiceReturnsTheElementItAppendedAndNullWhenItAddedNothing)
{
    const float values[] = {0, 0, 1820, 0, 1820, 910, 0, 910};
    EntityRecord* pillar = Doc().AddEntity({EK_PILLAR, 0, 0, 0, 0, 0, 4}, 0, 2400.0f, values, 900.0f);
    ASSERT_NE(pillar, nullptr);
    EXPECT_EQ(pillar->kind, EK_PILLAR);
    // The result must be the owner itself, although the list already ends with one of its figures.
    // A service that returned the last element would hand out a child.
    EXPECT_EQ(Doc().m_entities.last()->parent, pillar);
    EntityRecord* basin = Doc().AddFixture({EK_EQUIPMENT, 100, 0, 0, 0, 0, 5}, 0, 500.0f, values, 900.0f);
    ASSERT_NE(basin, nullptr);
    EXPECT_EQ(basin->kind, EK_EQUIPMENT);
    EXPECT_EQ(Doc().m_entities.last()->parent, basin);

    // In CAD-drawing mode the outlines of every wall and room are built again
    // after a room: a room inside a ring of walls gets no outline of its own,
    // and the list's last element is a wall's.
    AddWall({0, 0, 3640, 0, 3640, 3640, 0, 3640, 0, 0});
    g_cadDrawingMode = 1;
    EntityRecord* room = AddRectRoom(0, 0, 3640, 3640, 0, 1.0f, "");
    // The mode is reset before the first check, because a failing ASSERT leaves the test at once
    // and would otherwise carry the mode into later tests.
    g_cadDrawingMode = 0;
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->kind, EK_ROOM_RECT);
    EXPECT_EQ(room->values[0], 0.0f);
    EXPECT_NE(Doc().m_entities.last()->parent, room);

    Doc().m_protection = kWriteProhibited;
    EXPECT_EQ(Doc().AddEntity({EK_WALL, 0, 0, 0, 0, 0, 4}, 0, 2400.0f, values, 150.0f), nullptr);
    EXPECT_EQ(Doc().AddFixture({EK_EQUIPMENT, 100, 0, 0, 0, 0, 5}, 0, 500.0f, values, 900.0f), nullptr);
    EXPECT_EQ(AddRectRoom(0, 0, 1000, 1000), nullptr);
}

// An element whose own points lie in the drawing area but whose figures
// reach past it is refused whole, with the one message, by the service and
// by the step a tool opens for it; one with room for its figures is added
// with all of them.
TEST_F(AddServicesTest, AnElementWhoseFiguresReachPastTheAreaIsRefusedWhole)
{
    // A basin placed by its top left corner: to the right of its point.
    const float basinFar[] = {99999992.0f, 0, 0, 0, 0};
    // Floats of this size lie 8 apart, so 99999992 above is the last one below 100000000. Backing
    // off by 999992 leaves far more room than a basin 900 wide needs.
    const float basinNear[] = {99000000.0f, 0, 0, 0, 0};
    // A flight on the right of its line: below it, running right.
    const float stairsFar[] = {0, -9999998.0f, 3640, -9999998.0f};
    // This line lies 9998 above the other one, about eleven times the flight's width of 910, so
    // the figures below it fit.
    const float stairsNear[] = {0, -9990000.0f, 3640, -9990000.0f};
    const struct Case {
        const char* name;
        Addition addition;
        bool taken;
    } cases[] = {
        {"basin past the right edge",
         {{EK_EQUIPMENT, 100, 0, 0, 0, 0, 5}, {}, basinFar, {}, 900.0f, GeneratedFigures::Fixture},
         false},
        {"basin within it",
         {{EK_EQUIPMENT, 100, 0, 0, 0, 0, 5}, {}, basinNear, {}, 900.0f, GeneratedFigures::Fixture},
         true},
        {"stairs on the lower edge",
         {{EK_STAIRS_A, 0, 0, 0, 0, 0, 4}, {}, stairsFar, {}, 910.0f, GeneratedFigures::Symbol},
         false},
        {"stairs within it",
         {{EK_STAIRS_A, 0, 0, 0, 0, 0, 4}, {}, stairsNear, {}, 910.0f, GeneratedFigures::Symbol},
         true},
    };
    for (const Case& c : cases) {
        services_ = ScriptedUserServices();
        // The list of pointers is copied, not just its size, so the comparison after a refusal
        // also shows that the same records stand in the same order.
        const std::vector<EntityRecord*> before = Elements();
        const Addition& a = c.addition;
        // Asking for the place is silent: a refused case expects two messages in all, and the step
        // and the service account for both.
        EXPECT_EQ(Doc().PlaceOfAddition(a) == AreaPlace::Inside, c.taken) << c.name;
        EXPECT_EQ(Doc().OpenStepFor(a), c.taken) << c.name;
        // The same input now goes to the service that makes this kind of figures, so the answers
        // given in advance are held against what the addition really does.
        const EntityRecord* added = a.figures == GeneratedFigures::Fixture
                                        ? Doc().AddFixture(a.input, 0, 500.0f, a.values, a.widthValue)
                                        : Doc().AddEntity(a.input, 0, 2400.0f, a.values, a.widthValue);
        if (c.taken) {
            ASSERT_NE(added, nullptr) << c.name;
            EXPECT_FALSE(ChildrenOf(added).empty()) << c.name;
            EXPECT_TRUE(services_.Messages().empty()) << c.name;
        } else {
            EXPECT_EQ(added, nullptr) << c.name;
            EXPECT_EQ(Elements(), before) << c.name;
            // Once for the step, once for the service.
            EXPECT_EQ(services_.MessageTexts(),
                      std::vector<std::string>(2, std::string(kOutsideDrawingAreaMessage)))
                << c.name;
        }
    }
}

TEST_F(AddServicesTest, AWashbasinGetsItsTwoPaintFillsAndOutlineTurnedAndPlaced)
{
    // The exact coordinates checked at the end hold with this setting at 0.
    g_allowForWallThickness = 0;
    g_equipPen = 2;
    // The basin is placed at 1000, 2000 and turned by 90 degrees.
    const float values[] = {1000, 2000, 90, 0, 0};
    Doc().AddFixture({EK_EQUIPMENT, 100, SP_REF_TOP_LEFT, 0, 0, 0, 5}, 0, 500.0f, values, 900.0f);

    EntityRecord* basin = LastOwner();
    EXPECT_EQ(basin->memberValue, 500.0f);
    EXPECT_EQ(basin->widthValue, 900.0f);
    EXPECT_TRUE(Doc().m_snapPoints.PointsOf(basin).empty());
    std::vector<EntityRecord*> fills, lines;
    for (EntityRecord* child : ChildrenOf(basin)) {
        EXPECT_EQ(child->category, CATEGORY_SYMBOL);
        EXPECT_EQ(child->sequence, basin->sequence);
        (child->kind == EK_SOLID_FILL ? fills : lines).push_back(child);
    }
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0]->values.size(), 14u);
    // For this fill the subkind repeats the number of its values.
    EXPECT_EQ(fills[0]->subkind, 14);
    // Subkind 100 is category 1, item 0 (category * 100 + item), and the two fills take entry 1 of
    // the first and the second colour table.
    EXPECT_EQ(fills[0]->colour, g_equipPaintColour1[1]);
    EXPECT_EQ(fills[1]->values.size(), 30u);
    EXPECT_EQ(fills[1]->colour, g_equipPaintColour2[1]);
    EXPECT_EQ(fills[0]->penCode, 2);
    ASSERT_EQ(lines.size(), 20u);
    for (EntityRecord* line : lines) EXPECT_EQ(line->kind, EK_LINE);
    // The counter's first edge runs from the symbol's origin 500 down the
    // table; turned by 90 degrees it runs along +x from the placing point.
    EXPECT_NEAR(lines[0]->values[0], 1000.0f, 1e-3);
    EXPECT_NEAR(lines[0]->values[1], 2000.0f, 1e-3);
    // The edge's end at 0, -500 turns by 90 degrees to 500, 0, and the placing point moves it to
    // 1500, 2000. The tolerance allows for rounding in the turn, as the cosine of 90 degrees need
    // not come out as exactly 0.
    EXPECT_NEAR(lines[0]->values[2], 1500.0f, 1e-3);
    EXPECT_NEAR(lines[0]->values[3], 2000.0f, 1e-3);
}

TEST_F(AddServicesTest, AVentilationFanGetsAFilledDiscAndThreeCircles)
{
    const float values[] = {0, 0, 0, 0, 0};
    Doc().AddFixture({EK_EQUIPMENT, 1100, SP_REF_TOP_LEFT, 0, 0, 0, 5}, 0, 500.0f, values, 900.0f);

    const std::vector<EntityRecord*> children = ChildrenOf(LastOwner());
    // The order counts too: the filled disc is the first child and the circles follow it.
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children[0]->kind, EK_SOLID_FILL);
    EXPECT_EQ(children[0]->codes, (std::vector<std::int16_t>{50, 51, 52}));
    // The third value is the radius for the disc as well as for the circles, so the disc of 200
    // fills the largest circle exactly.
    EXPECT_EQ(children[0]->values[2], 200.0f);
    EXPECT_EQ(children[0]->colour, 1u);
    std::vector<float> radii;
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(children[i]->kind, EK_CIRCLE);
        radii.push_back(children[i]->values[2]);
    }
    EXPECT_EQ(radii, (std::vector<float>{200.0f, 100.0f, 100.0f}));
}

TEST_F(AddServicesTest, EveryCatalogueItemAtEveryReferencePointGivesFiniteFigures)
{
    // At 30 degrees neither the sine nor the cosine is 0, so both coordinates of a figure's point
    // enter into each turned coordinate.
    const float values[] = {1000, 2000, 30, 0, 0};
    for (int category = 0; category < kEquipmentCategoryCount; ++category) {
        for (std::size_t item = 0; item < EquipmentCatalogueItems(category).size(); ++item) {
            for (std::int16_t reference = 0; reference < 5; ++reference) {
                SCOPED_TRACE(::testing::Message() << category << "-" << item << " ref " << reference);
                // Category and item share one number: category 2, item 5 would be 205. This holds
                // only while a category has at most 100 items; beyond that an item would run into
                // the next category's numbers.
                const auto subkind = static_cast<std::int16_t>(category * 100 + item);
                Doc().AddFixture({EK_EQUIPMENT, subkind, reference, 0, 0, 0, 5}, 0, 500.0f, values, 900.0f);
                const std::vector<EntityRecord*> children = ChildrenOf(LastOwner());
                // Without this check an item that drew nothing would pass, since the loop over its
                // children would have nothing to test.
                ASSERT_FALSE(children.empty());
                for (const EntityRecord* child : children) {
                    ASSERT_FALSE(child->values.empty());
                    for (float v : child->values) ASSERT_TRUE(std::isfinite(v));
                }
            }
        }
    }
}

TEST_F(AddServicesTest, AnEquipmentCategoryOutOfRangeIsDrawnFromTheFirstCategory)
{
    const float values[] = {0, 0, 0, 0, 0};
    // The kinds and values are copied out, because the two fixtures are different records and only
    // their contents can be compared.
    const auto figures = [&](std::int16_t subkind) {
        Doc().AddFixture({EK_EQUIPMENT, subkind, 0, 0, 0, 0, 5}, 0, 500.0f, values, 900.0f);
        std::vector<std::pair<std::int16_t, std::vector<float>>> out;
        for (EntityRecord* child : ChildrenOf(LastOwner())) out.emplace_back(child->kind, child->values);
        return out;
    };
    const auto expected = figures(3);
    // Two empty lists would be equal as well, so the comparison below means something only if the
    // first fixture has figures.
    EXPECT_FALSE(expected.empty());
    // Subkind 1203 is category 12, item 3. The category falls back to 0 while the item is kept,
    // which gives the figures of subkind 3.
    EXPECT_EQ(figures(1203), expected);
}

TEST_F(AddServicesTest, ARoomGetsItsParametersBandAndLabel)
{
    // The half shows which record keeps the fraction: the room's own width stays 120.5, while the
    // band's whole-number attr holds 120.
    g_wallWidth = 120.5f;
    // The area is given by the caller, here to match the rectangle: 3.64 m by 2.73 m is 9.9372,
    // rounded to 9.94.
    EntityRecord* room = AddRectRoom(0, 0, 3640, 2730, 1, 9.94f);

    EXPECT_EQ(room->memberValue, 2400.0f);
    EXPECT_EQ(room->widthValue, 120.5f);
    EXPECT_EQ(room->areaValue, 9.94f);
    EXPECT_EQ(room->colour, 0xD2FFFFu);
    EXPECT_TRUE(Doc().IsModified());
    const std::vector<EntityRecord*> children = ChildrenOf(room);
    ASSERT_EQ(children.size(), 2u);
    const EntityRecord& band = *children[0];
    EXPECT_EQ(band.kind, EK_WIDE_LINE);
    EXPECT_EQ(band.category, CATEGORY_ROOM);
    // The band carries the room's pen code in its subkind, as its own pen code is 11.
    EXPECT_EQ(band.subkind, room->penCode);
    EXPECT_EQ(band.attr, 120);
    EXPECT_EQ(band.penCode, 11);
    EXPECT_EQ(band.floor, 1);
    EXPECT_EQ(band.codes, std::vector<std::int16_t>(10, 1));
    EXPECT_EQ(band.values, room->values);
    EXPECT_EQ(band.colour, g_wallColour);
    EXPECT_FALSE(Doc().m_snapPoints.PointsOf(&band).empty());
    const EntityRecord& label = *children[1];
    EXPECT_EQ(label.kind, EK_TEXT);
    // The label stands at the middle of the room, half of 3640 and half of 2730, with a size of
    // 300 and no turn.
    EXPECT_EQ(label.values, (std::vector<float>{1820, 1365, 300, 300, 0}));
    EXPECT_EQ(label.text, "\x97\x6d\x8e\xba");
    EXPECT_EQ(label.fontName, g_fontName);
    EXPECT_TRUE(Doc().m_snapPoints.PointsOf(&label).empty());
}

TEST_F(AddServicesTest, TheBandKeepsTheWallWidthTruncatedWithinItsAttr)
{
    // The attr has 16 bits, so a width is cut to its whole part and held within 0 to 32767: 150.9
    // gives 150, 100000 gives 32767, and -5 gives 0. NaN also becomes 0; casting it straight to an
    // integer would be undefined in C++.
    const struct {
        float wallWidth;
        std::int16_t attr;
        // A band of 100 m still lies in the drawing area, past what the attr holds.
    } rows[] = {{150.9f, 150}, {0.0f, 0}, {1.0e5f, 32767}, {-5.0f, 0}, {std::nanf(""), 0}};
    for (const auto& row : rows) {
        g_wallWidth = row.wallWidth;
        const std::vector<EntityRecord*> children = ChildrenOf(AddRectRoom(0, 0, 1000, 1000));
        ASSERT_FALSE(children.empty());
        EXPECT_EQ(children[0]->kind, EK_WIDE_LINE);
        EXPECT_EQ(children[0]->attr, row.attr) << row.wallWidth;
    }
}

TEST_F(AddServicesTest, ABandNeedsAtMostFortyValuesAndALabelNeedsAText)
{
    std::vector<float> values;
    // Twenty points would make forty values, the most a band takes. The 21 points of this circle
    // make 42, the next possible count, so the room is added with its label but without a band.
    for (int i = 0; i < 21; ++i) {
        const double a = i * 2 * 3.14159265 / 21;
        values.push_back(float(1000 * std::cos(a)));
        values.push_back(float(1000 * std::sin(a)));
    }
    const std::vector<std::int16_t> codes(42, 10);
    Doc().AddRoom("x", {EK_ROOM_POLYGON, 0, 11, 2, 0, 0, 42}, 0, 0, 150.0f, 2400.0f, 3.0f, 0, 0, 300.0f,
                  codes, values);
    auto children = ChildrenOf(LastOwner());
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0]->kind, EK_TEXT);

    // The opposite case: four corners are well within the limit, but the label's text is empty, so
    // the band is the only child.
    AddRectRoom(0, 0, 1000, 1000, 0, 1.0f, "");
    children = ChildrenOf(LastOwner());
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0]->kind, EK_WIDE_LINE);
}

TEST_F(AddServicesTest, InCadDrawingModeARoomGetsOutlineLinesInsteadOfItsBand)
{
    g_cadDrawingMode = 1;
    EntityRecord* room = AddRectRoom(0, 0, 1000, 1000);
    // Only the addition runs in this mode; the global is back at 0 before any check can fail.
    g_cadDrawingMode = 0;

    std::map<std::int16_t, int> kinds;
    for (const EntityRecord* child : ChildrenOf(room)) ++kinds[child->kind];
    // Reading a kind that never came up makes a map entry of 0, so a missing band is counted
    // properly.
    EXPECT_EQ(kinds[EK_WIDE_LINE], 0);
    EXPECT_EQ(kinds[EK_TEXT], 1);
    EXPECT_EQ(kinds[EK_LINE], 8);
}

TEST_F(AddServicesTest, OneUndoTakesBackARoomWithItsChildren)
{
    const std::size_t before = Elements().size();
    // Committing closes whatever was done before, so that the Undo below takes back the room's
    // addition alone. The count then returns to its old value only if the band and the label go
    // together with the room.
    Doc().m_entities.CommitOperation(Doc().m_snapPoints);
    AddRectRoom(0, 0, 1000, 1000);
    Doc().m_entities.Undo(services_);
    EXPECT_EQ(Elements().size(), before);
}

TEST_F(AddServicesTest, ACopyWithATextKeepsItsTextAndFont)
{
    const std::int16_t codes[] = {10, 20, 30, 40, 50};
    const float values[] = {10, 20, 300, 300, 0};
    // The caller names the font here, while a room's label takes the global g_fontName. A text has
    // no child figures, so the list's last element is the text itself.
    Doc().AddTextEntity({EK_TEXT, 0, 0, 3, 0, 0, 5}, codes, 0xFF, values, "abc", "font");
    const EntityRecord* text = Doc().m_entities.last();
    EXPECT_EQ(text->text, "abc");
    EXPECT_EQ(text->fontName, "font");
    EXPECT_EQ(text->colour, 0xFFu);
    EXPECT_TRUE(Doc().IsModified());
}

}  // namespace
