/*
 * Outlines are built from a category, an item, a reference point and an offset pair, and their
 * points, size and placement are compared with known tables. A fresh outline usually comes from
 * Built, EntriesOf zips its four parallel arrays into rows, and DrawnBox gives the area the rows
 * cover. Expected tables are written with y downwards, so a comparison in drawing orientation goes
 * through FlippedY first. Other tests build twice on one object, to show what a second Build or a
 * Free leaves behind.
 */
#include "symbols/symbol_path.h"

#include "symbols/symbol_path_test_support.h"

#include <gtest/gtest.h>

#include <vector>

using namespace symbol_path_test;

namespace {

// One index of the four parallel arrays. The defaulted comparison is exact on the floats, so
// expected rows need values that Build reaches without rounding.
struct Entry {
    std::int16_t command;
    std::int16_t fill;
    float x;
    float y;
    friend bool operator==(const Entry&, const Entry&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Entry; without it a mismatch would print as raw bytes.
void PrintTo(const Entry& e, std::ostream* os)
{
    *os << "{cmd " << e.command << ", fill " << e.fill << ", " << e.x << ", " << e.y << "}";
}

std::vector<Entry> EntriesOf(const SymbolPath& path)
{
    // All four lengths must equal count, because the loop below runs over commands and uses the
    // same index in the other three arrays.
    EXPECT_EQ(path.commands.size(), static_cast<std::size_t>(path.count));
    EXPECT_EQ(path.fillCodes.size(), static_cast<std::size_t>(path.count));
    EXPECT_EQ(path.xs.size(), static_cast<std::size_t>(path.count));
    EXPECT_EQ(path.ys.size(), static_cast<std::size_t>(path.count));
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < path.commands.size(); ++i) {
        entries.push_back({path.commands[i], path.fillCodes[i], path.xs[i], path.ys[i]});
    }
    return entries;
}

// Table values (x, y, command, fill) of the two outlines given exactly.
const std::vector<Entry> kWashbasin1Table = {
    {1, 1, 0, 0},     {0, 1, 0, 500},    {0, 1, 50, 550},  {0, 1, 550, 550}, {0, 1, 600, 500},
    {0, 1, 600, 0},   {0, -1, 0, 0},     {1, 2, 100, 100}, {0, 2, 50, 200},  {0, 2, 50, 300},
    {0, 2, 100, 400}, {0, 2, 150, 450},  {0, 2, 250, 500}, {0, 2, 350, 500}, {0, 2, 450, 450},
    {0, 2, 500, 400}, {0, 2, 550, 300},  {0, 2, 550, 200}, {0, 2, 500, 100}, {0, 2, 350, 50},
    {0, 2, 250, 50},  {0, -1, 100, 100},
};

const std::vector<Entry> kFanTable = {
    {2, 20, 200, 200}, {3, 0, 200, 200}, {2, 0, 100, 200},
    {3, 0, 100, 100},  {2, 0, 300, 200}, {3, 0, 100, 100},
};

// Works on its own copy, so the constant tables stay as written. Every row is negated, radius rows
// included, and a y of 0 becomes -0, which still compares equal to 0.
std::vector<Entry> FlippedY(std::vector<Entry> entries)
{
    for (auto& e : entries) {
        e.y = -e.y;
    }
    return entries;
}

TEST(SymbolPathBuild, Washbasin1InDrawingOrientationIsTheTableWithYTurnedUp)
{
    const SymbolPath path = Built(kDrawing, 1, 0);
    EXPECT_EQ(EntriesOf(path), FlippedY(kWashbasin1Table));
    EXPECT_EQ(path.count, 22);
    EXPECT_EQ(path.extentWidth, 600.0f);
    EXPECT_EQ(path.ySign, -1);
    EXPECT_EQ(path.nominalWidth, 600.0f);
    EXPECT_EQ(path.nominalDepth, 550.0f);
    EXPECT_EQ(path.dotted, 0);
    const Box box = DrawnBox(path);
    EXPECT_EQ(box.minX, 0.0);
    EXPECT_EQ(box.maxX, 600.0);
    // The table runs from y 0 to 550, so once turned the symbol hangs from the origin down to
    // -550.
    EXPECT_EQ(box.minY, -550.0);
    EXPECT_EQ(box.maxY, 0.0);
}

TEST(SymbolPathBuild, DeviceOrientationAtTopLeftKeepsTheTable)
{
    EXPECT_EQ(EntriesOf(Built(kDevice, 1, 0)), kWashbasin1Table);
    EXPECT_EQ(EntriesOf(Built(kDevice, 11, 0)), kFanTable);
    EXPECT_EQ(Built(kDevice, 11, 0).ySign, 1);
}

TEST(SymbolPathBuild, VentilationFan)
{
    const SymbolPath path = Built(kDrawing, 11, 0);
    EXPECT_EQ(EntriesOf(path), FlippedY(kFanTable));
    // The circle round x = 200 with radius 200 spans 0 to 400. The centres alone lie between 100
    // and 300, so the width is right only if the radii are counted.
    EXPECT_EQ(path.extentWidth, 400.0f);
}

TEST(SymbolPathBuild, CategoryOutsideTheCatalogueGivesAnEmptyOutline)
{
    for (std::int16_t category : {12, -1, 200}) {
        SymbolPath path = Built(kDrawing, 1, 0);  // not empty before
        // Building over a filled outline shows that the 22 earlier entries are dropped, not just
        // that a new object starts empty.
        path.Build(kDrawing, category, 0, SP_REF_CENTRE, 10.0f, 10.0f);
        EXPECT_EQ(path.count, 0) << category;
        EXPECT_TRUE(path.commands.empty() && path.fillCodes.empty() && path.xs.empty() && path.ys.empty());
        // The extent search keeps its start values.
        EXPECT_EQ(path.extentWidth, -99999.0f - 999999.0f) << category;
    }
}

TEST(SymbolPathBuild, ItemOutsideItsCategoryGivesItemZero)
{
    const auto kitchen0 = EntriesOf(Built(kDrawing, 0, 0));
    // Beyond both ends of the item range, up to the largest 16-bit value. The nominal width is
    // checked as well, since the size has to fall back together with the points.
    for (std::int16_t item : {6, 9, -1, 32767}) {
        const SymbolPath path = Built(kDrawing, 0, item);
        EXPECT_EQ(EntriesOf(path), kitchen0) << item;
        EXPECT_EQ(path.nominalWidth, 1800.0f) << item;
    }
    EXPECT_EQ(EntriesOf(Built(kDrawing, 11, 13)), FlippedY(kFanTable));
}

TEST(SymbolPathBuild, DirectionMarkItemThreeIsEmptyAndKeepsTheSize)
{
    SymbolPath path = Built(kDrawing, 10, 2);
    // Built over item 2 on the same object, because a fresh outline would have no earlier size to
    // keep.
    path.Build(kDrawing, 10, 3, SP_REF_TOP_LEFT, 0.0f, 0.0f);
    EXPECT_EQ(path.count, 0);
    EXPECT_TRUE(path.xs.empty());
    EXPECT_EQ(path.nominalWidth, 1500.0f);
    EXPECT_EQ(path.nominalDepth, 1500.0f);
    // Item 4 is past the category again: item 0.
    EXPECT_EQ(EntriesOf(Built(kDrawing, 10, 4)), EntriesOf(Built(kDrawing, 10, 0)));
}

// 洗面１ (600 x 550) placed by each reference point with the offsets a tool
// passes for half a wall width c = 30: (dx, dy) = (c, -c).
TEST(SymbolPathBuild, ReferencePointsPlaceTheExtent)
{
    struct Case {
        std::int16_t referencePoint;
        Entry firstPoint;  // table (0, 0)
        Box box;
    };
    // The shift puts the chosen corner of the 600 x 550 extent at the offset, away from the
    // origin. For top right, x moves by -600 - 30 = -630, so the box ends at -30; for bottom left,
    // y moves by 550 + 30 = 580, so the box starts at 30.
    const Case cases[] = {
        {SP_REF_TOP_LEFT, {1, 1, 30, -30}, {30, 630, -580, -30}},
        {SP_REF_TOP_RIGHT, {1, 1, -630, -30}, {-630, -30, -580, -30}},
        {SP_REF_BOTTOM_LEFT, {1, 1, 30, 580}, {30, 630, 30, 580}},
        {SP_REF_BOTTOM_RIGHT, {1, 1, -630, 580}, {-630, -30, 30, 580}},
        {SP_REF_CENTRE, {1, 1, -300, 275}, {-300, 300, -275, 275}},  // offsets ignored
        {5, {1, 1, 0, 0}, {0, 600, -550, 0}},                        // left as loaded
        {-1, {1, 1, 0, 0}, {0, 600, -550, 0}},
    };
    for (const Case& c : cases) {
        const SymbolPath path = Built(kDrawing, 1, 0, c.referencePoint, 30.0f, -30.0f);
        SCOPED_TRACE(c.referencePoint);
        EXPECT_EQ(EntriesOf(path).front(), c.firstPoint);
        const Box box = DrawnBox(path);
        EXPECT_FLOAT_EQ(box.minX, c.box.minX);
        EXPECT_FLOAT_EQ(box.maxX, c.box.maxX);
        EXPECT_FLOAT_EQ(box.minY, c.box.minY);
        EXPECT_FLOAT_EQ(box.maxY, c.box.maxY);
        // Width and offsets are stored as measured and as passed, whatever the reference point,
        // even where the offsets do not move the outline.
        EXPECT_EQ(path.extentWidth, 600.0f);
        EXPECT_EQ(path.offsetX, 30.0f);
        EXPECT_EQ(path.offsetY, -30.0f);
    }
}

TEST(SymbolPathBuild, RadiusEntriesAreNeverMoved)
{
    for (std::int16_t ref = 0; ref <= 4; ++ref) {
        const SymbolPath lamp = Built(kDrawing, 11, 1, ref, 75.0f, -75.0f);
        ASSERT_EQ(lamp.count, 2);
        EXPECT_EQ(lamp.commands[1], SP_CMD_RADIUS);
        EXPECT_EQ(lamp.xs[1], 175.0f) << ref;
        // Orientation turns the sign of a radius row's y, but the offset of -75 is not added.
        EXPECT_EQ(lamp.ys[1], -175.0f) << ref;

        // The arc radii of the compass rose, scaled by 1.5 but not placed.
        const SymbolPath rose = Built(kDrawing, 10, 1, ref, 75.0f, -75.0f);
        // Reference point -1 leaves the outline unplaced, which gives a baseline that is scaled
        // and turned but not shifted.
        const SymbolPath roseAsLoaded = Built(kDrawing, 10, 1, -1, 0.0f, 0.0f);
        int arcRadii = 0;
        for (std::int32_t i = 0; i < rose.count; ++i) {
            if (rose.commands[i] == SP_CMD_ARC_RADIUS || rose.commands[i] == SP_CMD_RADIUS) {
                EXPECT_EQ(rose.xs[i], roseAsLoaded.xs[i]);
                EXPECT_EQ(rose.ys[i], roseAsLoaded.ys[i]);
                arcRadii += rose.commands[i] == SP_CMD_ARC_RADIUS;
            }
        }
        // Guards against a pass without any comparison, should the outline contain no arc radius.
        EXPECT_GT(arcRadii, 0);
    }
}

TEST(SymbolPathFree, EmptiesAndIsSafeToRepeat)
{
    SymbolPath empty;
    EXPECT_EQ(empty.Free(), 0);
    EXPECT_EQ(empty.Free(), 0);

    SymbolPath path = Built(kDrawing, 7, 3);  // dotted
    // Starting from a dotted outline makes the reset visible: the flag has to go from 1 to 0.
    ASSERT_EQ(path.dotted, 1);
    EXPECT_EQ(path.Free(), 0);
    EXPECT_EQ(path.count, 0);
    EXPECT_EQ(path.dotted, 0);
    EXPECT_TRUE(path.commands.empty() && path.fillCodes.empty() && path.xs.empty() && path.ys.empty());
    EXPECT_EQ(path.Free(), 0);
    path.Build(kDrawing, 1, 0, SP_REF_TOP_LEFT, 0.0f, 0.0f);  // a freed outline builds again
    EXPECT_EQ(path.count, 22);
}

TEST(SymbolPathBuild, SizesOfATreeAreOneTableAtThreeScales)
{
    struct Case {
        std::int16_t item, baseItem;
        float xScale, yScale;  // relative to the base item's
    };
    // Items 7 and 8 derive from item 6. For item 7 the two factors differ, 0.666 in x and 0.66 in
    // y, so a coordinate of 1000 becomes 666 or 660 and swapped factors would exceed the 0.01
    // tolerance.
    const Case cases[] = {
        {1, 0, 3.3f / 5.0f, 3.3f / 5.0f}, {2, 0, 1.7f / 5.0f, 1.7f / 5.0f},  {4, 3, 0.666f, 0.666f},
        {5, 3, 0.333f, 0.333f},           {7, 6, 3.33f / 5.0f, 3.3f / 5.0f}, {8, 6, 1.7f / 5.0f, 1.7f / 5.0f},
    };
    for (const Case& c : cases) {
        const SymbolPath base = Built(kDevice, 8, c.baseItem, -1);
        const SymbolPath path = Built(kDevice, 8, c.item, -1);
        ASSERT_EQ(path.count, base.count);
        for (std::int32_t i = 0; i < path.count; ++i) {
            EXPECT_NEAR(path.xs[i], base.xs[i] * c.xScale, 0.01) << c.item << " entry " << i;
            EXPECT_NEAR(path.ys[i], base.ys[i] * c.yScale, 0.01) << c.item << " entry " << i;
        }
    }
    // Tree 3's table starts at y = 30, which the shift takes off.
    EXPECT_DOUBLE_EQ(DrawnBox(Built(kDevice, 8, 6)).minY, 0.0);
    // Only the start moves to 0, the height stays: as loaded, the tree reaches from 30 to 1530.
    EXPECT_DOUBLE_EQ(DrawnBox(Built(kDevice, 8, 6)).maxY, 1500.0);
}

TEST(SymbolPathBuild, ItemsThatShareTablesShareThem)
{
    // Commands and fill codes must match for every pair. The flags x and y add the coordinate
    // arrays; false means that the array is not compared, not that it must differ.
    auto same = [](int category, int a, int b, bool x, bool y) {
        const auto p = Built(kDevice, category, a, -1);
        const auto q = Built(kDevice, category, b, -1);
        EXPECT_EQ(p.commands, q.commands) << category << ": " << a << ", " << b;
        EXPECT_EQ(p.fillCodes, q.fillCodes) << category << ": " << a << ", " << b;
        if (x) {
            EXPECT_EQ(p.xs, q.xs) << category << ": " << a << ", " << b;
        }
        if (y) {
            EXPECT_EQ(p.ys, q.ys) << category << ": " << a << ", " << b;
        }
    };
    same(0, 0, 1, false, true);
    same(0, 0, 2, false, true);
    same(0, 4, 5, false, false);
    same(2, 0, 1, false, false);
    same(4, 0, 1, false, true);
    same(4, 0, 2, false, true);
    same(7, 0, 2, true, true);
    same(7, 1, 3, true, true);
    const auto block = Built(kDevice, 7, 0);
    const auto controlPanel = Built(kDevice, 11, 9);
    EXPECT_EQ(block.commands, controlPanel.commands);
    EXPECT_EQ(block.fillCodes, controlPanel.fillCodes);
}

}  // namespace
