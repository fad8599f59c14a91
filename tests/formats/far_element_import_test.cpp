// An import that meets an element far from the rest of the drawing keeps the
// drawing, centred on the user origin, and leaves that element out, counted
// as lying too far; DXF, JWW and TRL alike.
#include "formats/dxf/dxf_file.h"
#include "formats/dxf/dxf_test_support.h"
#include "formats/dxf_extents.h"
#include "formats/jww/jwc_reader.h"
#include "formats/jww/jwc_test_support.h"
#include "formats/jww/jww_reader.h"
#include "formats/jww/jww_test_support.h"
#include "formats/jww/jww_writer.h"
#include "formats/trl/trl_file.h"
#include "formats/trl/trl_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

struct Import {
    ExchangeLosses losses;
    std::vector<std::int16_t> kinds;
    DxfExtents box;  // of what came in, as gathered
};

Import Appended(EntityList& list, ExchangeLosses losses)
{
    Import import{std::move(losses), {}, {}};
    ExtentsBox box;
    for (const EntityRecord* e = list.first(); e; e = e->next) {
        import.kinds.push_back(e->kind);
        box.TakeElement(ValuesOf(*e));
    }
    import.box = box.Box();
    return import;
}

template <class Reader>
Import AppendedFrom(Reader& reader)
{
    EntityList list;
    ExchangeLosses losses = reader.AppendTo(list);
    return Appended(list, std::move(losses));
}

// The lines of a plan of 9.1 m by 7.28 m from (0, 0) on.
constexpr float kPlanLines[][4] = {{0, 0, 9100, 0}, {9100, 0, 9100, 7280}, {9100, 7280, 0, 7280},
                                   {0, 7280, 0, 0}, {4550, 0, 4550, 7280}, {0, 3640, 4550, 3640}};

// The plan's lines and a room name, from (x, y) on.
void AddPlan(EntityList& list, float x, float y)
{
    const std::vector<std::int16_t> lineCodes = {10, 20, 11, 22};
    for (const auto& l : kPlanLines) {
        const std::vector<float> values = {x + l[0], y + l[1], x + l[2], y + l[3]};
        ASSERT_EQ(list.AddEntity({EK_LINE, 0, 0, 0, 0, 0, 4}, lineCodes, 0, values), 0);
    }
    const std::vector<float> text = {x + 1000, y + 1000, 300, 300, 0};
    ASSERT_EQ(list.AddEntity({EK_TEXT, 0, 0, 0, 0, 0, 5}, std::vector<std::int16_t>{10, 20, 30, 40, 50}, 0,
                             text, "LIVING"),
              0);
}

void AddPoint(EntityList& list, float x, float y)
{
    ASSERT_EQ(list.AddEntity({EK_POINT, 0, 0, 0, 0, 0, 2}, std::vector<std::int16_t>{10, 20}, 0,
                             std::vector<float>{x, y}),
              0);
}

const std::vector<std::int16_t> kPlanKinds = {EK_LINE, EK_LINE, EK_LINE, EK_LINE, EK_LINE, EK_LINE, EK_TEXT};

void ExpectPlanCentred(const Import& got)
{
    EXPECT_EQ(got.kinds, kPlanKinds);
    EXPECT_EQ(got.losses.tooFar, 1);
    EXPECT_EQ(got.losses.refused, 0);
    EXPECT_NEAR((got.box.minX + got.box.maxX) / 2, kImportCentreX, 1.0);
    EXPECT_NEAR((got.box.minY + got.box.maxY) / 2, kImportCentreY, 1.0);
    EXPECT_NEAR(got.box.maxX - got.box.minX, 9100, 1.0);
}

// A drawing of this program with a point far off, exported and imported back.
TEST(FarElementImportTest, ARoundTripKeepsThePlanAndLeavesTheFarPointOut)
{
    struct Format {
        const char* name;
        std::function<Import(const EntityList&)> roundTrip;
    };
    const Format formats[] = {
        {"DXF",
         [](const EntityList& list) {
             CDxfFile dxf;
             EXPECT_TRUE(dxf.ReadBytes(true, CDxfFile::WriteFile(list, {}).bytes).ok);
             return AppendedFrom(dxf);
         }},
        {"JWW",
         [](const EntityList& list) {
             CJwwReader jww;
             EXPECT_TRUE(jww.Read(CJwwWriter::WriteFile(list, {}).bytes).ok);
             return AppendedFrom(jww);
         }},
        {"TRL",
         [](const EntityList& list) {
             CTrlFile trl;
             EXPECT_TRUE(trl.Read(true, CTrlFile::WriteFile(list, {}).bytes).ok);
             return AppendedFrom(trl);
         }},
    };
    // Both lie in the drawing area, which reaches much further right and up
    // than left and down of the origin.
    struct Case {
        const char* name;
        float planX, planY;    // the plan's corner
        float pointX, pointY;  // from the plan's corner
    };
    const Case cases[] = {
        {"21 km to the right", 0, 0, 21'000'000, 0},
        {"21 km to the left, which landed the plan 10 km off", 30'000'000, 0, -21'000'000, 0},
        // A plan 22 km east and 8 km north of a point left at (0, 0), where
        // a float keeps its even millimetres.
        {"at the origin", 22'000'000, 8'000'000, -22'000'000, -8'000'000},
        {"21 km above, which fits beside it on the other side", 0, 0, 0, 21'000'000},
    };
    for (const Format& format : formats) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(format.name) + ": a point " + c.name);
            EntityList list;
            AddPlan(list, c.planX, c.planY);
            AddPoint(list, c.planX + c.pointX, c.planY + c.pointY);
            ExpectPlanCentred(format.roundTrip(list));
        }
    }
}

// The files of other programs as they come, in their own coordinates.
TEST(FarElementImportTest, ADxfFileKeepsThePlanWhereverTheStrayElementLies)
{
    using namespace dxf_test;
    const auto line = [](double x1, double y1, double x2, double y2) {
        return Pairs{{0, "LINE"},
                     {10, std::to_string(x1)},
                     {20, std::to_string(y1)},
                     {11, std::to_string(x2)},
                     {21, std::to_string(y2)}};
    };
    const auto point = [](std::string x, std::string y) { return Pairs{{0, "POINT"}, {10, x}, {20, y}}; };
    const auto join = [](std::vector<Pairs> parts) {
        Pairs all;
        for (const Pairs& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    const double sx = -35'000'000, sy = -8'000'000;
    const Pairs survey = join({line(sx, sy, sx + 9100, sy),
                               line(sx + 9100, sy, sx + 9100, sy + 7280),
                               line(sx + 9100, sy + 7280, sx, sy + 7280),
                               line(sx, sy + 7280, sx, sy),
                               line(sx + 4550, sy, sx + 4550, sy + 7280),
                               line(sx, sy + 3640, sx + 4550, sy + 3640),
                               {{0, "TEXT"},
                                {10, std::to_string(sx + 1000)},
                                {20, std::to_string(sy + 1000)},
                                {40, "300"},
                                {1, "LIVING"}}});
    const Pairs twoLines = join({line(0, 0, 1000, 500), line(0, 500, 1000, 0)});

    struct Case {
        const char* name;
        Pairs entities;
        Pairs alone;  // the same file without the stray element
    };
    const Case cases[] = {
        {"two lines and a point 21 km off", join({twoLines, point("21000000", "0")}), twoLines},
        {"two lines and a point at 1e20", join({twoLines, point("1e20", "0")}), twoLines},
        {"a plan in survey coordinates and a point at (0, 0)", join({point("0", "0"), survey}), survey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDxfFile dxf;
        ASSERT_TRUE(dxf.ReadBytes(true, Bytes(File(c.entities))).ok);
        EntityList list;
        const ExchangeLosses losses = dxf.AppendTo(list);
        EXPECT_EQ(losses.tooFar, 1);
        EXPECT_EQ(losses.refused, 0);

        // Centred as the file without it is, to the millimetre.
        CDxfFile alone;
        ASSERT_TRUE(alone.ReadBytes(true, Bytes(File(c.alone))).ok);
        EntityList aloneList;
        EXPECT_TRUE(alone.AppendTo(aloneList).Empty());
        EXPECT_EQ(Elements(list), Elements(aloneList));
    }
}

// A damaged element, a circle whose radius is no number, is refused and
// moves nothing: the plan comes in centred on the user origin, and the
// circle is told as invalid however far from the plan it lies. Each format
// as another program writes it; DXF spells the radius too large for a
// double, which it reads as infinite.
TEST(FarElementImportTest, ACircleWithoutARadiusIsRefusedAndTakesNoPartInTheCentring)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Format {
        const char* name;
        std::function<Import(double circleX)> import;
    };
    const Format formats[] = {
        {"DXF",
         [](double circleX) {
             dxf_test::Pairs pairs;
             for (const auto& l : kPlanLines) {
                 const dxf_test::Pairs line = {{0, "LINE"},
                                               {10, std::to_string(l[0])},
                                               {20, std::to_string(l[1])},
                                               {11, std::to_string(l[2])},
                                               {21, std::to_string(l[3])}};
                 pairs.insert(pairs.end(), line.begin(), line.end());
             }
             const dxf_test::Pairs circle = {
                 {0, "CIRCLE"}, {10, std::to_string(circleX)}, {20, "0"}, {40, "1e999"}};
             pairs.insert(pairs.end(), circle.begin(), circle.end());
             CDxfFile dxf;
             EXPECT_TRUE(dxf.ReadBytes(true, dxf_test::Bytes(dxf_test::File(pairs))).ok);
             return AppendedFrom(dxf);
         }},
        {"TRL",
         [](double circleX) {
             std::vector<trl_test::Record> records;
             for (const auto& l : kPlanLines) records.push_back({EK_LINE, 0, {l[0], l[1], 0, l[2], l[3]}});
             records.push_back({EK_CIRCLE, 0, {circleX, 0, kNaN}});
             CTrlFile trl;
             EXPECT_TRUE(trl.Read(true, trl_test::LaterVersion(5, records)).ok);
             return AppendedFrom(trl);
         }},
        {"JWW",
         [](double circleX) {
             // At a scale of 1, the paper's millimetres are the drawing's.
             jww_test::JwwFile file({.scale = 1.0});
             file.Count(std::size(kPlanLines) + 1);
             for (std::size_t i = 0; i < std::size(kPlanLines); ++i) {
                 const auto& l = kPlanLines[i];
                 (i == 0 ? file.NewClass("CDataSen") : file.Tag(0x8001)).Line(l[0], l[1], l[2], l[3]);
             }
             file.NewClass("CDataEnko").Arc(circleX, 0, kNaN, 0, 2 * std::numbers::pi, 1);
             CJwwReader jww;
             EXPECT_TRUE(jww.Read(file.bytes()).ok);
             return AppendedFrom(jww);
         }},
        {"JWC",
         [](double circleX) {
             jwc_test::Drawing drawing;
             for (const auto& l : kPlanLines) drawing.lines.push_back({l[0], l[1], l[2], l[3]});
             drawing.arcs = {{float(circleX), 0, float(kNaN)}};
             CJwcReader jwc;
             EXPECT_TRUE(jwc.Read(jwc_test::File(drawing)).ok);
             return AppendedFrom(jwc);
         }},
    };
    for (const Format& format : formats) {
        // Within the centred area of the plan, and beyond it.
        for (const double circleX : {5'000'000.0, 20'000'000.0}) {
            SCOPED_TRACE(testing::Message() << format.name << ": the circle at " << circleX);
            const Import got = format.import(circleX);
            EXPECT_EQ(got.kinds, std::vector<std::int16_t>(std::size(kPlanLines), EK_LINE));
            EXPECT_EQ(got.losses.refused, 1);
            EXPECT_EQ(got.losses.tooFar, 0);
            EXPECT_EQ(got.losses.tooLarge, 0);
            EXPECT_NEAR((got.box.minX + got.box.maxX) / 2, kImportCentreX, 1.0);
            EXPECT_NEAR((got.box.minY + got.box.maxY) / 2, kImportCentreY, 1.0);
            EXPECT_NEAR(got.box.maxX - got.box.minX, 9100, 1.0);
        }
    }
}

}  // namespace
