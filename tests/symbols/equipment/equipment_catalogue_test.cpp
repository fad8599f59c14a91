// The equipment catalogue's tables, item by item, as the outlines built from
// them: names, sizes, entry counts, the grammar the document and the previews
// walk, and marks that stay marks.
#include "symbols/equipment/equipment_catalogue.h"

#include "symbols/symbol_path.h"
#include "symbols/symbol_path_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace symbol_path_test;

namespace {

struct CatalogueRow {
    int category;
    int item;
    const char* name;
    float width, depth;      // nominal size
    int count;               // entries
    float extentW, extentH;  // drawn size
};

// The nominal size is the drawn size except where noted.
const CatalogueRow kCatalogue[] = {
    {0, 0, "ｷｯﾁﾝ Ｉ 型 ｼﾝｸ右", 1800, 650, 21, 1800, 650},
    {0, 1, "ｷｯﾁﾝ Ｉ 型 ｼﾝｸ左", 2100, 650, 21, 2100, 650},
    {0, 2, "ｷｯﾁﾝ Ｉ 型 ｼﾝｸ右", 2550, 650, 21, 2550, 650},
    {0, 3, "ｷｯﾁﾝ Ｉ 型 ｼﾝｸ左", 1350, 550, 10, 1350, 550},
    {0, 4, "ｷｯﾁﾝ Ｌ 型 ｼﾝｸ左", 1650, 2000, 23, 1650, 2000},
    {0, 5, "ｷｯﾁﾝ Ｌ 型 ｼﾝｸ右", 2000, 1650, 23, 1650, 2000},  // drawn 1650 wide
    {1, 0, "洗面１", 600, 550, 22, 600, 550},
    {1, 1, "洗面２", 600, 550, 24, 600, 550},
    {1, 2, "洗面３", 1200, 600, 26, 1200, 600},
    {2, 0, "浴槽１", 900, 700, 14, 900, 700},
    {2, 1, "浴槽２", 1350, 750, 14, 1350, 750},
    {2, 2, "浴槽3", 1700, 1000, 22, 1700, 1000},
    {3, 0, "トイレ洋式１", 400, 800, 21, 400, 800},
    {3, 1, "トイレ洋式２", 300, 700, 15, 300, 700},
    {3, 2, "ウォシュレット", 500, 700, 23, 500, 700},
    {3, 3, "トイレ和式", 300, 600, 15, 300, 600},
    {3, 4, "小便器１", 300, 150, 13, 300, 150},
    {3, 5, "小便器２", 200, 100, 7, 200, 100},
    {4, 0, "シングルベッド", 900, 2000, 24, 900, 2000},
    {4, 1, "セミダブル", 1100, 2000, 24, 1100, 2000},
    {4, 2, "ダブルベッド", 1600, 2000, 24, 1600, 2000},
    {5, 0, "テーブル１", 900, 750, 14, 900, 750},
    {5, 1, "テーブル２", 1200, 1200, 38, 1200, 1200},
    {5, 2, "テーブル３", 1800, 1400, 52, 1800, 1400},
    {6, 0, "応接セット１", 1900, 1150, 24, 1900, 1150},
    {6, 1, "応接セット２", 1800, 1200, 36, 1800, 1200},
    {7, 0, "汎用１", 1000, 1000, 5, 1000, 1000},
    {7, 1, "汎用２", 1000, 1000, 8, 1000, 1000},
    {7, 2, "汎用３", 1000, 1000, 5, 1000, 1000},
    {7, 3, "汎用４", 1000, 1000, 8, 1000, 1000},
    {8, 0, "木１・大（1500）", 1500, 1500, 158, 1500, 1500},
    {8, 1, "木１・中（1000）", 1000, 1000, 158, 990, 990},  // a 300 table drawn 3.3 times
    {8, 2, "木１・小（500）", 500, 500, 158, 510, 510},
    {8, 3, "木２・大（1500）", 1500, 1500, 97, 1500, 1500},
    {8, 4, "木２・中（1000）", 1000, 1000, 97, 999, 999},
    {8, 5, "木２・小（500）", 500, 500, 97, 499.5f, 499.5f},
    {8, 6, "木３・大（1500）", 1500, 1500, 60, 1500, 1500},
    {8, 7, "木３・中（1000）", 1000, 1000, 60, 999, 990},
    {8, 8, "木３・小（500）", 500, 500, 60, 510, 510},
    {9, 0, "自動車", 4500, 1979, 252, 1979, 4466},  // lengthwise along y
    {9, 1, "軽自動車", 3390, 1470, 212, 1679, 3263},
    {10, 0, "方向１", 1000, 1266, 83, 1000, 1266},
    {10, 1, "方向２", 300, 300, 382, 450, 450},  // a 300 table drawn 1.5 times
    {10, 2, "方向３", 1500, 1500, 10, 1500, 1500},
    {11, 0, "換気扇", 400, 400, 6, 400, 400},
    {11, 1, "白熱灯", 350, 350, 2, 350, 350},
    {11, 2, "ペンダント", 350, 350, 4, 350, 350},
    {11, 3, "壁灯", 350, 350, 26, 350, 350},
    {11, 4, "蛍光灯", 650, 300, 10, 650, 300},
    {11, 5, "蛍光灯（大型）", 650, 650, 7, 650, 650},
    {11, 6, "コンセント", 350, 350, 30, 350, 350},
    {11, 7, "照明配線", 350, 350, 16, 350, 350},
    {11, 8, "スイッチ", 100, 100, 10, 100, 100},
    {11, 9, "制御盤", 700, 300, 5, 700, 300},
    {11, 10, "配電盤", 700, 300, 9, 700, 300},
    {11, 11, "分電盤", 700, 300, 35, 700, 300},
    {11, 12, "給湯器", 900, 300, 7, 900, 300},
};

bool IsTree2(int category, int item)
{
    return category == 8 && item >= 3 && item <= 5;
}

bool HasNoFills(int category, int item)
{
    return (category == 10 && (item == 1 || item == 2)) || (category == 11 && item == 8);
}

// The command and fill grammar that the document's equipment service and the
// previews walk.
void ExpectWellFormed(const CatalogueRow& row, const SymbolPath& path)
{
    const auto& cmd = path.commands;
    const auto& fill = path.fillCodes;
    const std::int32_t n = path.count;
    int marks = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        const std::int16_t c = cmd[i];
        const std::int16_t prev = i > 0 ? cmd[i - 1] : SP_CMD_MARK;
        const bool hasNext = i + 1 < n;
        const std::int16_t next = hasNext ? cmd[i + 1] : SP_CMD_MOVE_TO;
        ASSERT_TRUE(std::isfinite(path.xs[i]) && std::isfinite(path.ys[i]));
        switch (c) {
            case SP_CMD_MOVE_TO:
                EXPECT_EQ(next, SP_CMD_LINE_TO) << "a polyline has at least two points";
                break;
            case SP_CMD_LINE_TO:
                EXPECT_TRUE(prev == SP_CMD_MOVE_TO || prev == SP_CMD_LINE_TO);
                // The document joins a polyline point to any following entry but a
                // polyline start or a circle.
                EXPECT_TRUE(!hasNext || next == SP_CMD_LINE_TO || next == SP_CMD_MOVE_TO ||
                            next == SP_CMD_CIRCLE);
                break;
            case SP_CMD_CIRCLE:
                EXPECT_EQ(next, SP_CMD_RADIUS);
                break;
            case SP_CMD_RADIUS:
            case SP_CMD_ARC_RADIUS:
                EXPECT_EQ(prev, c == SP_CMD_RADIUS ? SP_CMD_CIRCLE : SP_CMD_ARC);
                EXPECT_GT(path.xs[i], 0.0f);
                EXPECT_EQ(path.ys[i], path.ySign * path.xs[i]);
                break;
            case SP_CMD_ARC:
                EXPECT_TRUE(row.category == 10 && row.item == 1) << "arcs only in 方向２";
                ASSERT_LT(i + 3, n);
                EXPECT_EQ(cmd[i + 1], SP_CMD_ARC_RADIUS);
                EXPECT_EQ(cmd[i + 2], SP_CMD_ARC_START);
                EXPECT_EQ(cmd[i + 3], SP_CMD_ARC_END);
                for (int k : {2, 3}) {  // start and end lie on the arc
                    EXPECT_NEAR(std::hypot(path.xs[i + k] - path.xs[i], path.ys[i + k] - path.ys[i]),
                                path.xs[i + 1], 0.2);
                }
                break;
            case SP_CMD_ARC_START:
            case SP_CMD_ARC_END:
                EXPECT_EQ(prev, c - 1);
                break;
            case SP_CMD_MARK:
                EXPECT_TRUE(IsTree2(row.category, row.item)) << "mark points only in tree 2";
                EXPECT_EQ(fill[i], SP_FILL_DERIVED_DISC);
                EXPECT_TRUE(hasNext) << "the disc's radius is the next entry's x";
                ++marks;
                break;
            default:
                ADD_FAILURE() << "command " << c;
        }
        if (fill[i] == SP_FILL_CIRCLE) {
            EXPECT_EQ(c, SP_CMD_CIRCLE);
        }
        if (fill[i] == SP_FILL_DERIVED_DISC) {
            EXPECT_EQ(c, SP_CMD_MARK);
        }
        if (c >= SP_CMD_RADIUS) {
            EXPECT_EQ(fill[i], SP_FILL_NONE);
        }
    }
    EXPECT_EQ(marks, IsTree2(row.category, row.item) ? 1 : 0);

    // Fill runs: a whole closed polyline, one paint colour, -1 on its last
    // point, at most 79 points.
    for (std::int32_t i = 0; i < n;) {
        if (fill[i] != SP_FILL_PAINT1 && fill[i] != SP_FILL_PAINT2) {
            EXPECT_NE(fill[i], SP_FILL_CLOSE) << "entry " << i << " closes no polygon";
            ++i;
            continue;
        }
        EXPECT_FALSE(HasNoFills(row.category, row.item));
        EXPECT_EQ(cmd[i], SP_CMD_MOVE_TO) << "entry " << i;
        std::int32_t j = i + 1;
        while (j < n && fill[j] == fill[i] && cmd[j] == SP_CMD_LINE_TO) {
            ++j;
        }
        ASSERT_LT(j, n) << "run from " << i << " is not closed";
        EXPECT_EQ(fill[j], SP_FILL_CLOSE) << "entry " << j;
        EXPECT_EQ(cmd[j], SP_CMD_LINE_TO) << "entry " << j;
        EXPECT_TRUE(j + 1 == n || cmd[j + 1] != SP_CMD_LINE_TO) << "the run ends with its polyline";
        EXPECT_EQ(path.xs[j], path.xs[i]) << "polygon from " << i << " is closed";
        EXPECT_EQ(path.ys[j], path.ys[i]) << "polygon from " << i << " is closed";
        EXPECT_LE(j - i + 1, 79);
        i = j + 1;
    }
    if (HasNoFills(row.category, row.item)) {
        EXPECT_TRUE(std::all_of(fill.begin(), fill.end(), [](std::int16_t f) { return f == 0; }));
    }
}

TEST(EquipmentCatalogue, EveryItemHasItsNameSizeCountAndGrammar)
{
    int rows = 0;
    for (int category = 0; category < kEquipmentCategoryCount; ++category) {
        rows += static_cast<int>(EquipmentCatalogueItems(category).size());
    }
    EXPECT_EQ(rows, static_cast<int>(std::size(kCatalogue)));
    EXPECT_TRUE(EquipmentCatalogueItems(12).empty());
    EXPECT_TRUE(EquipmentCatalogueItems(-1).empty());

    for (const CatalogueRow& row : kCatalogue) {
        SCOPED_TRACE(std::string(row.name) + " (" + std::to_string(row.category) + ", " +
                     std::to_string(row.item) + ")");
        const auto items = EquipmentCatalogueItems(row.category);
        ASSERT_LT(static_cast<std::size_t>(row.item), items.size());
        EXPECT_STREQ(items[row.item].name, row.name);

        for (std::int16_t orientation : {kDrawing, kDevice}) {
            const SymbolPath path = Built(orientation, row.category, row.item);
            EXPECT_EQ(path.count, row.count);
            EXPECT_EQ(path.nominalWidth, row.width);
            EXPECT_EQ(path.nominalDepth, row.depth);
            EXPECT_EQ(path.dotted, row.category == 7 && row.item >= 2 ? 1 : 0);
            ExpectWellFormed(row, path);

            // Drawn inside its extent, which starts at the reference point.
            EXPECT_NEAR(path.extentWidth, row.extentW, 0.5);
            const Box box = DrawnBox(path);
            EXPECT_NEAR(box.minX, 0.0, 0.5);
            EXPECT_NEAR(box.maxX, row.extentW, 0.5);
            if (orientation == kDrawing) {
                EXPECT_NEAR(box.maxY, 0.0, 0.5);
                EXPECT_NEAR(box.minY, -row.extentH, 0.5);
            } else {
                EXPECT_NEAR(box.minY, 0.0, 0.5);
                EXPECT_NEAR(box.maxY, row.extentH, 0.5);
            }
        }
    }
}

// The radius the document's equipment service gives the disc of a fill mark
// (c is the wall offset passed to Build as (c, -c)): a filled circle takes its
// radius entry; the derived disc takes the next entry's placed x with the
// shift of the right and centre reference points added back, less 8 % for
// each item past item 3 (the largest tree 2).
float DiscRadius(const SymbolPath& path, std::int32_t i, std::int16_t item, std::int16_t referencePoint,
                 float c)
{
    float r = path.xs[i + 1];
    if (path.fillCodes[i] == SP_FILL_CIRCLE) {
        return r;
    }
    if (referencePoint == SP_REF_TOP_RIGHT || referencePoint == SP_REF_BOTTOM_RIGHT) {
        r += path.extentWidth + 2.0f * c;
    } else if (referencePoint == SP_REF_CENTRE) {
        r += path.extentWidth / 2.0f + c;
    }
    return r - r * 0.08f * static_cast<float>(item - 3);
}

// A disc is painted next to black over the lines of its item, so it must stay
// a mark: its diameter below a third of the item's smaller side. The tree-2
// crowns (radius 750 on 1500) and the round table tops (340 on 1200, 250 on
// 1150) once hid their items. The fan's housing is the one disc meant to fill
// its item.
TEST(EquipmentCatalogue, EveryDiscIsAMarkWellInsideItsItem)
{
    int discs = 0;
    for (const CatalogueRow& row : kCatalogue) {
        if (row.category == 11 && row.item == 0) {
            continue;
        }
        const float limit = std::min(row.extentW, row.extentH) / 6.0f;
        for (std::int16_t ref = SP_REF_TOP_LEFT; ref <= SP_REF_CENTRE; ++ref) {
            for (float c : {0.0f, 75.0f}) {  // no offset, and half of a 150 wall
                const auto item = static_cast<std::int16_t>(row.item);
                const SymbolPath path = Built(kDrawing, row.category, item, ref, c, -c);
                for (std::int32_t i = 0; i + 1 < path.count; ++i) {
                    if (path.fillCodes[i] != SP_FILL_CIRCLE && path.fillCodes[i] != SP_FILL_DERIVED_DISC) {
                        continue;
                    }
                    ++discs;
                    const float r = DiscRadius(path, i, item, ref, c);
                    EXPECT_GT(r, 0.0f) << row.name << " entry " << i << " at " << ref << ", offset " << c;
                    EXPECT_LT(r, limit) << row.name << " entry " << i << " at " << ref << ", offset " << c;
                }
            }
        }
    }
    EXPECT_GT(discs, 0);
}

TEST(EquipmentCatalogue, CategoryNames)
{
    const char* names[] = {"キッチン",   "洗面", "浴槽", "トイレ", "ベッド", "テーブル",
                           "応接セット", "汎用", "木",   "車",     "方向",   "電気設備"};
    for (int category = 0; category < kEquipmentCategoryCount; ++category) {
        EXPECT_STREQ(EquipmentCategoryName(category), names[category]);
    }
    EXPECT_STREQ(EquipmentCategoryName(12), "");
    EXPECT_STREQ(EquipmentCategoryName(-1), "");
}

}  // namespace
