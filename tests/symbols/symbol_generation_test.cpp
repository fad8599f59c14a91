#include "symbols/symbol_generation.h"
#include "fitting_fixture.h"
#include "symbols/area_table_figure.h"
#include "symbols/pillar_figure.h"
#include "symbols/stairs_figure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using SymbolGeneration = FittingTest;

// The frame strip's last child is its centre line from P0 to P1 of the
// opening it was built on, which shows the shortening directly.
TEST_F(SymbolGeneration, WallThicknessShorteningOfTwoPointOpenings)
{
    struct Case {
        std::string name;
        std::int16_t allowForWall;
        float wallWidth;
        std::vector<float> values;
        Segment centre;
    };
    const Case cases[] = {
        {"switch on", 1, 150, {0, 0, 1000, 0}, {75, 0, 925, 0}},
        {"switch off", 0, 150, {0, 0, 1000, 0}, {0, 0, 1000, 0}},
        {"a switch value other than 1", 2, 150, {0, 0, 1000, 0}, {0, 0, 1000, 0}},
        {"the wall width of the settings, not the element's", 1, 200, {0, 0, 1000, 0}, {100, 0, 900, 0}},
        {"vertical", 1, 150, {0, 0, 0, 1000}, {0, 75, 0, 925}},
        {"shorter than the wall: reversed", 1, 150, {0, 0, 100, 0}, {75, 0, 25, 0}},
        {"shorter than half the wall: shifted whole", 1, 150, {0, 0, 50, 0}, {75, 0, 125, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.FreeAll();
        g_wallWidth = c.wallWidth;
        const auto children = Generate(EK_FITTING_FRAME, 0, 0, c.values, 150, c.allowForWall);
        const auto lines = LinesOf(children);
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_TRUE(SameSegments({lines.back()}, {c.centre}));
        // The band keeps the element's own width: its P0 end runs across it.
        EXPECT_NEAR(std::hypot(lines[3][2] - lines[3][0], lines[3][3] - lines[3][1]), 150.0, 0.01);
        // The element keeps the points it was given.
        EXPECT_EQ(children.front()->prev->values, c.values);
    }
    // Exactly half a wall width long: the opening shrinks to nothing.
    list.FreeAll();
    EXPECT_TRUE(Generate(EK_FITTING_FRAME, 0, 0, {0, 0, 75, 0}, 150, 1).empty());
}

TEST_F(SymbolGeneration, PolylineShorteningMovesOnlyTheEndsByHalfTheElementWidth)
{
    // The settings' wall width is not the one used here.
    g_wallWidth = 400;
    // Built on (75, 0), (1000, 0), (1000, 1925): the outer polyline starts
    // 525 to the right of the moved first point and ends beside the moved last.
    auto lines = LinesOf(Generate(EK_FITTING_POLYLINE, 0, 0, {0, 0, 1000, 0, 1000, 2000}, 150, 1));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_TRUE(SameSegments({lines[0], lines[1]}, {{75, -525, 1525, -525}, {1525, -525, 1525, 1925}}));

    // A first segment shorter than 0.5 keeps its first point; the last still moves.
    list.FreeAll();
    lines = LinesOf(Generate(EK_FITTING_POLYLINE, 0, 0, {0, 0, 0.3f, 0, 1000, 0}, 150, 1));
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(SameSegments({lines[0]}, {{0, -525, 925, -525}}));
}

TEST_F(SymbolGeneration, ChildrenBelongToTheFittingOnItsFloorAndLayer)
{
    list.FreeAll();
    const auto children = Generate(EK_FITTING_SWING, 0, 0, {0, 0, 1000, 0});
    ASSERT_EQ(children.size(), 6u);
    EntityRecord* owner = children.front()->prev;
    EXPECT_EQ(owner->category, CATEGORY_SYMBOL);
    for (const EntityRecord* child : children) {
        EXPECT_EQ(child->parent, owner);
        EXPECT_EQ(child->category, CATEGORY_SYMBOL);
        EXPECT_EQ(child->sequence, owner->sequence);
        EXPECT_EQ(child->floor, 1);
        EXPECT_EQ(child->layer, 7);
        EXPECT_EQ(child->attr, 0);
        EXPECT_EQ(child->colour, 0u);
        EXPECT_EQ(child->penCode, kFittingPen);
        EXPECT_EQ(child->widthValue, owner->widthValue);
        const std::vector<std::int16_t> codes = child->kind == EK_ARC
                                                    ? std::vector<std::int16_t>{10, 20, 40, 50, 51}
                                                    : std::vector<std::int16_t>{10, 20, 11, 22};
        EXPECT_EQ(child->codes, codes);
    }
    EXPECT_EQ(list.last(), children.back());
    // Children take no sequence number of their own.
    EXPECT_EQ(list.categoryCounter(CATEGORY_SYMBOL), owner->sequence + 1);
}

TEST_F(SymbolGeneration, DispatchByKindAndSubkind)
{
    struct Case {
        std::int16_t kind, subkind;
        std::size_t children;
    };
    const Case cases[] = {
        {120, 0, 6}, {120, 1, 8},  {120, 2, 8}, {120, 3, 6},  {120, 4, 0}, {120, -1, 0},
        {121, 0, 5}, {121, 1, 6},  {121, 2, 7}, {121, 3, 8},  {121, 9, 5},  // any subkind is a frame
        {122, 0, 5}, {122, 1, 6},  {122, 2, 6}, {122, 3, 10}, {122, 4, 4}, {122, 5, 0},
        {123, 5, 5}, {124, 0, 6},  {124, 1, 8}, {124, 7, 6},  // any other subkind: one end
        {125, 0, 4}, {125, 1, 4},  {125, 2, 8}, {125, 3, 11}, {125, 4, 5}, {125, 5, 2},
        {125, 6, 7}, {125, 7, 11}, {125, 8, 0}, {160, 0, 0},  {140, 0, 0}, {90, 0, 0},
    };
    for (const Case& c : cases) {
        list.FreeAll();
        EXPECT_EQ(Generate(c.kind, c.subkind, 0, {0, 0, 1000, 0}).size(), c.children)
            << "kind " << c.kind << " subkind " << c.subkind;
    }
}

// What a family's children hold, for comparing two generations.
std::vector<std::vector<float>> ChildValues(const EntityRecord& owner)
{
    std::vector<std::vector<float>> values;
    for (const EntityRecord* child : ChildrenOf(owner)) {
        std::vector<float> v = child->values;
        v.push_back(child->kind);
        v.push_back(child->penCode);
        values.push_back(v);
    }
    return values;
}

TEST_F(SymbolGeneration, StairsPillarsAndAreaTablesGoToTheirOwnBuilders)
{
    struct Case {
        std::string name;
        EntityInput input;
        std::vector<float> values;
        float width;
        std::function<void(EntityList&, EntityRecord&, const EntityInput&, const std::vector<float>&)> direct;
    };
    const Case cases[] = {
        // A pillar whose pen code is 1 is not shortened.
        {"pillar",
         {EK_PILLAR, 0, 0, 1, 0, 0, 4},
         {1000, 1000, 150, 0},
         600,
         [](EntityList& l, EntityRecord& p, const EntityInput& i, const std::vector<float>& v) {
             BuildPillarSymbol(l, p, i, v);
         }},
        {"stairs",
         {EK_STAIRS_A, 0, 0, 1, 0, 0, 4},
         {0, 0, 3640, 0},
         800,
         [](EntityList& l, EntityRecord& p, const EntityInput& i, const std::vector<float>& v) {
             BuildStairsSymbol(l, p, i, 800, v);
         }},
        {"area table",
         {EK_AREA_TABLE, 0, 0, 1, 0, 0, 5},
         {0, 0, 3600, 1600, 400},
         0,
         [](EntityList& l, EntityRecord& p, const EntityInput& i, const std::vector<float>& v) {
             BuildAreaTable(l, p, i, 52.5f, v);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntityList generated;
        EntityRecord& owner = AddOwner(generated, c.input, c.values);
        GenerateSymbolGeometry(generated, owner, c.input, c.width, 2400, c.values, 52.5f);
        EntityList direct;
        EntityRecord& expected = AddOwner(direct, c.input, c.values);
        c.direct(direct, expected, c.input, c.values);
        EXPECT_FALSE(ChildValues(owner).empty());
        EXPECT_EQ(ChildValues(owner), ChildValues(expected));
    }
}

}  // namespace
