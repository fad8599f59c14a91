// The extents of a small drawing by value: the box every export takes its
// origin from and every import centres, and the origin the DXF and TRL
// writers then write from.
#include "formats/dxf_extents.h"
#include "formats/dxf/dxf_file.h"
#include "formats/trl/trl_file.h"
#include "formats/trl/trl_test_support.h"
#include "support/drawing_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A line, a circle, an arc, a wall and, 20 km left of the drawing area, a
// line that a drawing stored by another build may hold. What lies in the
// area spans (1000, 0) - (5003, 3500): 4003 wide, so that its margin of a
// tenth has a fraction.
void BuildDrawing(EntityList& list)
{
    DrawingBuilder d(list);
    d.Module();
    d.Line(1000, 2000, 4640, 2000);
    d.Circle(2000, 3000, 500);
    // A quarter from (5003, 1000) to (4003, 2000).
    d.Arc(4003, 1000, 1000, 0, 90);
    d.Points(EK_WALL, {{1000, 0}, {1000, 2000}});
    d.AddStored(EK_LINE, 0, {-20'000'000, 0, -19'000'000, 90'000'000}, {10, 20, 11, 22});
}

// The groups of a DXF file written by this program: code, value.
std::vector<std::pair<int, std::string>> Groups(const std::vector<std::uint8_t>& bytes)
{
    const std::string text(bytes.begin(), bytes.end());
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    std::vector<std::pair<int, std::string>> groups;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
        groups.emplace_back(std::stoi(lines[i]), lines[i + 1]);
    return groups;
}

// The groups after the first group (code, value), up to the next of code 0
// or 9.
std::vector<std::pair<int, std::string>> GroupsOf(const std::vector<std::pair<int, std::string>>& groups,
                                                  int code, const std::string& value)
{
    std::vector<std::pair<int, std::string>> after;
    bool in = false;
    for (const auto& g : groups) {
        if (in && (g.first == 0 || g.first == 9)) break;
        if (in) after.push_back(g);
        in = in || g == std::pair(code, value);
    }
    return after;
}

TEST(DxfExtentsTest, TheBoxOfWhatLiesInTheAreaWidenedByATenthOfItsLargerSide)
{
    EntityList list;
    BuildDrawing(list);
    const DxfExtents box = ExtentsInDrawingArea(list).Box();
    EXPECT_EQ(box, (DxfExtents{1000, 0, 5003, 3500}));
    const DxfExtents widened = ComputeExtents(list);
    EXPECT_DOUBLE_EQ(widened.minX, 599.7);
    EXPECT_DOUBLE_EQ(widened.minY, -400.3);
    EXPECT_DOUBLE_EQ(widened.maxX, 5403.3);
    EXPECT_DOUBLE_EQ(widened.maxY, 3900.3);

    // An import centres the middle of that box, (3001.5, 1750).
    const CentringMove move = CentringMoveOf(ExtentsInDrawingArea(list));
    EXPECT_DOUBLE_EQ(move.dx, kImportCentreX - 3001.5);
    EXPECT_DOUBLE_EQ(move.dy, kImportCentreY - 1750);
}

TEST(DxfExtentsTest, TheWritersWriteFromTheWidenedCorner)
{
    EntityList list;
    BuildDrawing(list);

    // DXF: from the corner rounded down to whole millimetres, (599, -401).
    const auto groups = Groups(CDxfFile::WriteFile(list, {}).bytes);
    using Groups = std::vector<std::pair<int, std::string>>;
    EXPECT_EQ(GroupsOf(groups, 9, "$EXTMIN"), (Groups{{10, "0"}, {20, "0"}}));
    EXPECT_EQ(GroupsOf(groups, 9, "$EXTMAX"), (Groups{{10, "4804"}, {20, "4301"}}));
    const Groups line = GroupsOf(groups, 0, "LINE");
    ASSERT_GE(line.size(), 5u);
    EXPECT_EQ(Groups(line.begin() + 1, line.begin() + 5),
              (Groups{{10, "401"}, {20, "2401"}, {11, "4041"}, {21, "2401"}}));

    // TRL: from the corner itself, in floats.
    const std::vector<std::uint8_t> trl = CTrlFile::WriteFile(list, {}).bytes;
    bool found = false;
    for (std::size_t i = 0; i < trl_test::RecordCount(trl); ++i) {
        const trl_test::WrittenRecord r = trl_test::RecordOf(trl, i);
        if (r.kind != EK_LINE) continue;
        found = true;
        EXPECT_EQ(r.a, 1000.0f - 599.7f);
        EXPECT_EQ(r.b, 2000.0f + 400.3f);
        EXPECT_EQ(r.d, 4640.0f - 599.7f);
        EXPECT_EQ(r.e, 2000.0f + 400.3f);
    }
    EXPECT_TRUE(found);
}

}  // namespace
