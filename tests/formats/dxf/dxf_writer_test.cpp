// The DXF writer's files, byte for byte, under a German LC_NUMERIC: the
// golden files in tests/formats/dxf/golden were checked by reading them with
// ezdxf. QUENDOL_WRITE_GOLDEN=1 writes them anew instead of comparing.
#include "formats/dxf/dxf_test_support.h"

#include "geometry/point2.h"

#include "platform/cp932.h"
#include "support/drawing_builder.h"
#include "support/german_numbers.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace dxf_test;

namespace {

struct GoldenCase {
    const char* name;
    std::function<void(DrawingBuilder&, EntityList&)> build;
};

const GoldenCase kGoldenCases[] = {
    {"module_only", [](DrawingBuilder&, EntityList&) {}},
    {"line", [](DrawingBuilder& d, EntityList&) { d.Line(1000, 2000, 4640, 2000); }},
    {"arcs",
     [](DrawingBuilder& d, EntityList&) {
         d.Arc(1000, 1000, 500, 0, 90, 1);
         d.Arc(3000, 1000, 500, 0, 90, -1);
     }},
    {"text",
     [](DrawingBuilder& d, EntityList&) { d.Text(1000, 1000, 250, 250, 30, Utf8ToCp932("洋室 6帖 ①")); }},
    {"leaders",
     [](DrawingBuilder& d, EntityList&) {
         d.LeaderText(2000, 2000, 200, 200, 0, "A", {1000, 1000}, {2000, 1900})->subkind = 3;
         d.Add(EK_LEADER_TEXT, 1, {4000, 2000, 200, 200, 0, 3000, 1000, 3500, 1500, 4000, 1900},
               {10, 20, 30, 40, 50, 60, 61, 70, 71, 80, 81}, "B");
     }},
    {"polygon",
     [](DrawingBuilder& d, EntityList&) {
         d.Points(EK_POLYGON, {{0, 0}, {1000, 0}, {1000, 800}});
     }},
    {"curves",
     [](DrawingBuilder& d, EntityList&) {
         d.Points(EK_SPLINE, {{0, 0}, {1000, 500}});
         d.Points(EK_SPLINE, {{0, 1000}, {1000, 1500}, {2000, 1000}});
     }},
    {"dimensions",
     [](DrawingBuilder&, EntityList& list) {
         // Dots and both arrows at the ends, arrows inside; reversed arrows.
         AddDimension(list, 0, 12311, {{40, 0}, {41, 0}, {50, 1820}, {51, 0}, {60, 3640}, {61, 0}});
         AddDimension(list, 0, 44022, {{40, 0}, {41, 1000}, {50, 2730}, {51, 1000}});
         // An angle of radius 0 still points its marks along its angles.
         AddDimension(list, 6, 33000, {{23, 500}, {24, 2000}, {25, 0}, {26, 0}, {27, 90}});
     }},
};

std::filesystem::path GoldenFile(const char* name)
{
    return std::filesystem::path(QUENDOL_SOURCE_DIR) / "tests/formats/dxf/golden" /
           (std::string(name) + ".dxf");
}

TEST_F(GermanNumbers, DxfWriterWritesTheGoldenFiles)
{
    const bool update = std::getenv("QUENDOL_WRITE_GOLDEN") != nullptr;
    for (const GoldenCase& c : kGoldenCases) {
        SCOPED_TRACE(c.name);
        EntityList list;
        DrawingBuilder draw(list);
        draw.Module();
        c.build(draw, list);
        const std::vector<std::uint8_t> bytes = CDxfFile::WriteFile(list, {}).bytes;
        if (update) {
            std::ofstream(GoldenFile(c.name), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
            continue;
        }
        const std::vector<std::uint8_t> golden = ReadBytes(GoldenFile(c.name));
        ASSERT_FALSE(golden.empty());
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), std::string(golden.begin(), golden.end()));
    }
}

TEST(DxfWriterTest, WritesOnlyTheSelectionWhenAskedAndNeverRemovedElements)
{
    EntityList list;
    DrawingBuilder draw(list);
    draw.Module();
    draw.Point(1, 1)->state = ES_SELECTED;
    draw.Point(2, 2)->state = ES_HIGHLIGHTED;
    draw.Point(3, 3)->state = ES_MARKED_FOR_REMOVAL;
    const auto pointsIn = [&](bool selectionOnly) {
        EntityList read;
        const std::vector<std::uint8_t> bytes =
            CDxfFile::WriteFile(list, {selectionOnly, 100.0f, {}, {}}).bytes;
        CDxfFile dxf;
        EXPECT_TRUE(dxf.ReadBytes(false, bytes).ok);
        return dxf.Elements().size();
    };
    EXPECT_EQ(pointsIn(false), 2u);
    EXPECT_EQ(pointsIn(true), 1u);
}

// What the writer writes the reader reads back: the same elements, moved by
// the writer's origin and rounded as the file spells them.
TEST(DxfWriterTest, ReadsBackWhatItWrote)
{
    EntityList list;
    DrawingBuilder draw(list);
    draw.Module();
    draw.Point(1000, 1000);
    draw.Line(1000, 1000, 4640, 3000)->penCode = 23;
    draw.Circle(2000, 2000, 455);
    draw.Arc(2000, 2000, 300, 10, 80, -1);
    draw.Text(1500, 1500, 250, 250, 90, Utf8ToCp932("ｷｯﾁﾝ"));
    EntityList read;
    CDxfFile dxf;
    ASSERT_TRUE(dxf.ReadBytes(false, CDxfFile::WriteFile(list, {}).bytes).ok);
    dxf.AppendTo(read);
    // The extents (1000, 1000) - (4640, 3000) widened by 364 on every side.
    const float x = 1000 - 364, y = 1000 - 364;
    const std::vector<std::int16_t> kText = {10, 20, 30, 40, 50};
    EXPECT_EQ(Elements(read),
              (std::vector<Element>{
                  {EK_POINT, 0, 0, {10, 20}, {1000 - x, 1000 - y}, ""},
                  {EK_LINE, 0, 20, {10, 20, 11, 22}, {1000 - x, 1000 - y, 4640 - x, 3000 - y}, ""},
                  {EK_CIRCLE, 0, 0, {10, 20, 40}, {2000 - x, 2000 - y, 455}, ""},
                  {EK_ARC, 1, 0, {10, 20, 40, 50, 51}, {2000 - x, 2000 - y, 300, 80, 10}, ""},
                  {EK_TEXT, 0, 0, kText, {1500 - x, 1500 - y, 250, 250, 90}, Utf8ToCp932("ｷｯﾁﾝ")},
              }));
}

// A character beyond the first plane, kept as its escape of eight digits,
// is written as the escapes of its two UTF-16 surrogates, which readers of
// four digits take too; the reader makes it one character again. Anything
// else that looks like an escape stays as it is, also a backslash that is
// the second byte of a CP932 character.
TEST(DxfWriterTest, WritesCharactersBeyondTheFirstPlaneAsSurrogateEscapes)
{
    const std::string so = Utf8ToCp932("ソ"), field = Utf8ToCp932("野");
    const std::pair<std::string, std::string> kCases[] = {
        {"a\\U+0001F600b", "a\\U+D83D\\U+DE00b"},
        {"\\u+00020bb7" + field, "\\U+D842\\U+DFB7" + field},
        {"\\U+0001F600\\U+0010FFFF", "\\U+D83D\\U+DE00\\U+DBFF\\U+DFFF"},
        {"\\U+0001F600" + so, "\\U+D83D\\U+DE00" + so},
        {so + "U+0001F600", so + "U+0001F600"},
        {"\\U+00E9 \\U+1F600", "\\U+00E9 \\U+1F600"},
    };
    for (const auto& [stored, written] : kCases) {
        SCOPED_TRACE(stored);
        EntityList list;
        DrawingBuilder draw(list);
        draw.Module();
        draw.Text(0, 0, 250, 250, 0, stored);
        const std::vector<std::uint8_t> bytes = CDxfFile::WriteFile(list, {}).bytes;
        const std::string file(bytes.begin(), bytes.end());
        EXPECT_NE(file.find("\r\n  1\r\n" + written + "\r\n"), std::string::npos);
        EntityList read;
        ASSERT_TRUE(Read(file, read).ok);
        ASSERT_EQ(read.last()->kind, EK_TEXT);
        EXPECT_EQ(read.last()->text, stored == "\\u+00020bb7" + field ? "\\U+00020BB7" + field : stored);
    }
}

// Exported and imported again and again (centred each time, as the import
// does), a drawing keeps every distance: whole millimetres are written
// exactly, whatever margin the drawing's size gives its origin.
TEST(DxfWriterTest, EightRoundTripsKeepEveryDistance)
{
    struct Drift {
        const char* name;
        float width;   // the margin is a tenth of it: 409.5 and 413.5
        Point2 point;  // from the line's start
    };
    const Drift cases[] = {
        {"a point 455 from the line's start", 4095, {455, 0}},
        {"points at y 0 and 1", 4135, {100, 1}},
    };
    for (const Drift& c : cases) {
        SCOPED_TRACE(c.name);
        EntityList list;
        DrawingBuilder draw(list);
        draw.Line(150000, 60000, 150000 + c.width, 60000);
        draw.Point(float(150000 + c.point.x), float(60000 + c.point.y));
        for (int trip = 1; trip <= 8; ++trip) {
            SCOPED_TRACE(trip);
            CDxfFile dxf;
            ASSERT_TRUE(dxf.ReadBytes(true, CDxfFile::WriteFile(list, {}).bytes).ok);
            EntityList read;
            dxf.AppendTo(read);
            const std::vector<Element> got = Elements(read);
            ASSERT_EQ(got.size(), 2u);
            const float x = got[0].values[0], y = got[0].values[1];
            EXPECT_EQ(got[0].values[2] - x, c.width);
            EXPECT_EQ(got[0].values[3] - y, 0.0f);
            EXPECT_EQ(got[1].values[0] - x, float(c.point.x));
            EXPECT_EQ(got[1].values[1] - y, float(c.point.y));
            list.FreeAll();
            for (const Element& e : got)
                list.AddEntity({e.kind, e.subkind, 0, e.penCode, 0, 0, std::int16_t(e.values.size())},
                               e.codes, 0, e.values);
        }
    }
}

}  // namespace
