// An import that meets an element far from the rest of the drawing keeps the
// drawing, centred on the user origin, and leaves that element out, counted
// as lying too far; DXF, JWW and TRL alike.
#include "formats/dxf/dxf_file.h"
#include "formats/dxf/dxf_test_support.h"
#include "formats/dxf_extents.h"
#include "formats/jww/jww_reader.h"
#include "formats/jww/jww_writer.h"
#include "formats/trl/trl_file.h"

#include <gtest/gtest.h>

#include <functional>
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

// A plan of 9.1 m by 7.28 m, its lines and a room name, from (x, y) on.
void AddPlan(EntityList& list, float x, float y)
{
    const std::vector<std::int16_t> lineCodes = {10, 20, 11, 22};
    const float lines[][4] = {{0, 0, 9100, 0}, {9100, 0, 9100, 7280}, {9100, 7280, 0, 7280},
                              {0, 7280, 0, 0}, {4550, 0, 4550, 7280}, {0, 3640, 4550, 3640}};
    for (const auto& l : lines) {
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

}  // namespace
