#include "model/drawing_area.h"

#include "model/entity_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::int16_t kCircleCodes[] = {10, 20, 40, 50, 51};
constexpr std::int16_t kTextCodes[] = {10, 20, 30, 40, 50};

struct Element {
    std::int16_t kind = 0;
    std::int16_t subkind = 0;
    std::vector<std::int16_t> codes;
    std::vector<float> values;
    std::string text;
    float bandWidth = 0.0f;

    ElementValues View() const { return {kind, subkind, CATEGORY_PLAIN, codes, values, text, {}, bandWidth}; }
};

Element Arc(float x, float y, float radius, float start, float end, std::int16_t direction = 1)
{
    return {EK_ARC,
            direction,
            {std::begin(kCircleCodes), std::end(kCircleCodes)},
            {x, y, radius, start, end},
            {}};
}

Element Circle(float x, float y, float radius)
{
    return {EK_CIRCLE, 0, {std::begin(kCircleCodes), std::end(kCircleCodes)}, {x, y, radius, 0, 0}, {}};
}

Element Text(float x, float y, float height, float angle, std::string text)
{
    return {EK_TEXT, 0, {std::begin(kTextCodes), std::end(kTextCodes)}, {x, y, height, height, angle}, text};
}

// A distance dimension from (0, 0) to (2000, 0), its line 700 above, its
// value text `textSize` high.
Element Dimension(float textSize)
{
    return {EK_DIMENSION,
            0,
            {10, 11, 12, 13, 14, 15, 16, 18, 19, 21, 22, 40, 41, 50, 51},
            {2000, textSize, 0, 1100, 11100.0f * 3 + 11, 300, 300, 100, 100, 0, 700, 0, 0, 2000, 0},
            {}};
}

void ExpectBox(const Element& e, DrawnBox expected)
{
    const std::optional<DrawnBox> box = DrawnBoxOf(e.View());
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->minX, expected.minX, 1e-6 * std::max(1.0, std::fabs(expected.minX)));
    EXPECT_NEAR(box->minY, expected.minY, 1e-6 * std::max(1.0, std::fabs(expected.minY)));
    EXPECT_NEAR(box->maxX, expected.maxX, 1e-6 * std::max(1.0, std::fabs(expected.maxX)));
    EXPECT_NEAR(box->maxY, expected.maxY, 1e-6 * std::max(1.0, std::fabs(expected.maxY)));
}

// An arc is measured by its own sweep, whichever way it runs and wherever
// it crosses an axis; a circle by its ring.
TEST(DrawnBox, AnArcIsItsSweepAndACircleItsRing)
{
    SCOPED_TRACE("a quarter counter-clockwise from 0");
    ExpectBox(Arc(0, 0, 10, 0, 90), {0, 0, 10, 10});
    SCOPED_TRACE("across 0 degrees");
    ExpectBox(Arc(0, 0, 10, 350, 10), {10 * std::cos(10 * M_PI / 180), -10 * std::sin(10 * M_PI / 180), 10,
                                       10 * std::sin(10 * M_PI / 180)});
    SCOPED_TRACE("clockwise: from the end angle to the start angle");
    ExpectBox(Arc(0, 0, 10, 90, 0, 0), {0, 0, 10, 10});
    SCOPED_TRACE("equal angles: the whole circle");
    ExpectBox(Arc(5, 5, 10, 30, 30), {-5, -5, 15, 15});
    ExpectBox(Circle(100, 200, 50), {50, 150, 150, 250});
}

// What every kind the list holds draws, as the drawing measures it: the
// rule, the imports' centring, the exports' origin and fit-all take this box.
TEST(DrawnBox, EveryKindIsMeasuredByWhatItDraws)
{
    const std::vector<std::int16_t> pairs6 = {10, 20, 10, 20, 10, 20};
    const std::vector<std::int16_t> lineCodes = {10, 20, 11, 22};
    // A hatching's parameters, its box (values 3 to 6), then its boundary: a
    // triangle that the box does not fit tightly.
    const std::vector<std::int16_t> hatchCodes = {4, 0, 0, 60, 61, 62, 63, 10, 20, 10, 20, 10, 20};
    const std::vector<float> hatchValues = {100, 100, 0, -50, -50, 2050, 1050, 0, 0, 2000, 0, 0, 1000};
    const std::string japanese = "\x97\x6d\x8e\xba";  // "洋室": four bytes, four half-width cells
    constexpr double reach = 9999999.0;
    const double u = 1.0 / std::hypot(1000.0, 50.0);  // a millimetre along the spike's way back
    struct Case {
        const char* what;
        Element element;
        std::optional<DrawnBox> box;
    };
    const Case cases[] = {
        {"10 point: itself", {EK_POINT, 0, {10, 20}, {100, 200}, {}}, DrawnBox{100, 200, 100, 200}},
        {"11 module record: nothing", {EK_MODULE, 0, {0, 0, 0}, {910, 455, 910}, {}}, std::nullopt},
        {"20 line: its ends", {EK_LINE, 0, lineCodes, {0, 0, 3000, -1000}, {}}, DrawnBox{0, -1000, 3000, 0}},
        {"21 horizontal endless line: across the area at its y, whatever its far ends",
         {EK_HORIZONTAL_LINE, 0, lineCodes, {-5, 500, 7, 500}, {}},
         DrawnBox{-reach, 500, reach, 500}},
        {"22 vertical endless line: across the area at its x",
         {EK_VERTICAL_LINE, 0, lineCodes, {300, -9999999, 300, 9999999}, {}},
         DrawnBox{300, -reach, 300, reach}},
        {"24 spline: its control points",
         {EK_SPLINE, 0, pairs6, {0, 0, 1000, 2000, 3000, 0}, {}},
         DrawnBox{0, 0, 3000, 2000}},
        {"25 reserved: nothing", {EK_RESERVED_25, 0, {10, 20}, {5, 5}, {}}, std::nullopt},
        {"26 free curve: its points",
         {EK_FREE_CURVE, 0, {}, {0, 0, 10, 20, 30, -5}, {}},
         DrawnBox{0, -5, 30, 20}},
        {"27 room outline band: its points",
         {EK_WIDE_LINE, 0, {1, 1, 1, 1, 1, 1}, {0, 0, 1000, 0, 1000, 500}, {}},
         DrawnBox{0, 0, 1000, 500}},
        // Square caps half a band beyond its ends, the mitre's tip at its
        // corner.
        {"27 room outline band with its band",
         {EK_WIDE_LINE, 2, {1, 1, 1, 1, 1, 1}, {0, 0, 1000, 0, 1000, 500}, {}, 150},
         DrawnBox{-75, -75, 1075, 575}},
        {"30 circle: its ring", Circle(100, 200, 50), DrawnBox{50, 150, 150, 250}},
        {"31 arc: its sweep", Arc(0, 0, 10, 0, 90), DrawnBox{0, 0, 10, 10}},
        {"32 reserved: nothing", {EK_RESERVED_32, 0, {10, 20}, {5, 5}, {}}, std::nullopt},
        {"33 reserved: nothing", {EK_RESERVED_33, 0, {10, 20}, {5, 5}, {}}, std::nullopt},
        // 300 high and wide: cells of 150 from its top-left corner (1000, 2300).
        {"40 text: its cells", Text(1000, 2000, 300, 0, "ABC"), DrawnBox{1000, 2000, 1450, 2300}},
        {"40 Japanese text: two cells a character", Text(1000, 2000, 300, 0, japanese),
         DrawnBox{1000, 2000, 1600, 2300}},
        // Turned a quarter: its top-left corner a height left of (1000, 2000),
        // its cells upwards from there.
        {"40 text turned a quarter", Text(1000, 2000, 300, 90, "ABC"), DrawnBox{700, 2000, 1000, 2450}},
        {"41 leader text: its cells and its leader",
         {EK_LEADER_TEXT,
          0,
          {10, 20, 30, 40, 50, 10, 20, 11, 21},
          {1000, 2000, 300, 300, 0, 900, 1900, 0, -400},
          "ABC"},
         DrawnBox{0, -400, 1450, 2300}},
        {"50 dimension: its points", Dimension(150), DrawnBox{0, 0, 2000, 700}},
        {"61 placed part's header: nothing (its point is in the part file's own coordinates)",
         {EK_PART_GROUP, 0, {10, 20, 10, 20}, {2e7f, 2e7f, 1, 0}, {}},
         std::nullopt},
        {"70 solid fill: its boundary",
         {EK_SOLID_FILL, 3, pairs6, {0, 0, 500, 0, 0, 400}, {}},
         DrawnBox{0, 0, 500, 400}},
        {"71 hatching: its boundary", {EK_HATCH, 0, hatchCodes, hatchValues, {}}, DrawnBox{0, 0, 2000, 1000}},
        {"80 image: its corners",
         {EK_IMAGE, 0, lineCodes, {0, 0, 2000, 1500}, "a.png"},
         DrawnBox{0, 0, 2000, 1500}},
        {"90 polygon: its points", {EK_POLYGON, 0, {}, {0, 0, 100, 0, 50, 80}, {}}, DrawnBox{0, 0, 100, 80}},
        {"110 room by rectangle: its corners",
         {EK_ROOM_RECT, 0, {}, {0, 0, 3640, 0, 3640, 2730, 0, 2730, 0, 0}, {}},
         DrawnBox{0, 0, 3640, 2730}},
        {"111 room by lines: its corners",
         {EK_ROOM_POLYGON, 0, {}, {0, 0, 910, 0, 0, 1820, 0, 0}, {}},
         DrawnBox{0, 0, 910, 1820}},
        {"120 swing door: its ends", {EK_FITTING_SWING, 0, {}, {0, 0, 910, 0}, {}}, DrawnBox{0, 0, 910, 0}},
        {"121 frame: its ends", {EK_FITTING_FRAME, 0, {}, {0, 0, 0, 1820}, {}}, DrawnBox{0, 0, 0, 1820}},
        {"122 projecting window: its ends",
         {EK_FITTING_PROJECTING, 0, {}, {10, 20, 30, 40}, {}},
         DrawnBox{10, 20, 30, 40}},
        {"123 polyline fitting: its points",
         {EK_FITTING_POLYLINE, 0, {}, {0, 0, 910, 0, 910, 455}, {}},
         DrawnBox{0, 0, 910, 455}},
        {"124 end marks: its ends",
         {EK_FITTING_END_MARKS, 0, {}, {0, 0, 910, 0}, {}},
         DrawnBox{0, 0, 910, 0}},
        {"125 strip: its ends", {EK_FITTING_STRIP, 0, {}, {0, 0, 910, 0}, {}}, DrawnBox{0, 0, 910, 0}},
        {"130 stairs: its points",
         {EK_STAIRS_A, 0, {}, {0, 0, 910, 0, 910, 1820, 0, 1820}, {}},
         DrawnBox{0, 0, 910, 1820}},
        {"131 stairs: its points", {EK_STAIRS_B, 0, {}, {0, 0, 1820, 910}, {}}, DrawnBox{0, 0, 1820, 910}},
        // Its angle and the values after it are no point.
        {"140 equipment: its reference point",
         {EK_EQUIPMENT, 0, {}, {1000, 1000, 270, 0, 0}, {}},
         DrawnBox{1000, 1000, 1000, 1000}},
        {"150 pillar: its square",
         {EK_PILLAR, 0, {}, {1000, 1000, 120, 0}, {}},
         DrawnBox{940, 940, 1060, 1060}},
        {"160 wall without a width: its corners",
         {EK_WALL, 0, {}, {0, 0, 3640, 0, 3640, 2730}, {}},
         DrawnBox{0, 0, 3640, 2730}},
        {"160 wall: its band",
         {EK_WALL, 0, {}, {0, 0, 3640, 0, 3640, 2730}, {}, 150},
         DrawnBox{-75, -75, 3715, 2805}},
        // The corners of its square caps, a band of 200 turned by 45 degrees.
        {"160 wall, slanting: the corners of its caps",
         {EK_WALL, 0, {}, {0, 0, 1000, 1000}, {}, 200},
         DrawnBox{-100 * M_SQRT2, -100 * M_SQRT2, 1000 + 100 * M_SQRT2, 1000 + 100 * M_SQRT2}},
        // Turned back at a sharp angle: the mitre would reach some 40 bands
        // out and is bevelled, within the sides and caps.
        {"160 wall with a spike: bevelled",
         {EK_WALL, 0, {}, {0, 0, 1000, 0, 0, 50}, {}, 100},
         DrawnBox{-52500 * u, -50, 1000 + 2500 * u, 50 + 52500 * u}},
        // The row height is no point.
        {"200 area table: its corners",
         {EK_AREA_TABLE, 0, {}, {0, 0, 3000, -2000, 300}, {}},
         DrawnBox{0, -2000, 3000, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.box) {
            ExpectBox(c.element, *c.box);
        } else {
            EXPECT_FALSE(DrawnBoxOf(c.element.View()));
        }
    }
}

// The band a wall or a room's outline paints, which the painters stroke and
// the measure takes: a wall's width, a band's of a balcony, room or tatami
// room, and a balcony's fill half of it beyond its ring.
TEST(DrawnBox, TheBandIsTheWidthOfWallsAndOfRoomsBands)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        std::int16_t kind, subkind, penCode;
        float width, band;
    } cases[] = {
        {"wall", EK_WALL, 0, 0, 150, 150},
        {"wall of a width that is no number", EK_WALL, 0, 0, nan, 0},
        {"balcony's band", EK_WIDE_LINE, 1, 11, 150, 150},
        {"tatami room's band", EK_WIDE_LINE, 3, 11, 120, 120},
        {"porch's outline", EK_WIDE_LINE, 4, 11, 150, 0},
        {"balcony", EK_ROOM_RECT, 0, 1, 150, 150},
        {"room", EK_ROOM_POLYGON, 0, 2, 150, 150},
        {"porch", EK_ROOM_RECT, 0, 4, 150, 0},
        {"line", EK_LINE, 0, 1, 150, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PaintedBandWidth(c.kind, c.subkind, c.penCode, c.width), c.band) << c.what;
}

// A wall joins a list measured with its band: a wall whose line keeps
// inside the drawing area but whose band would not is refused.
TEST(DrawingArea, AWallIsMeasuredWithItsBand)
{
    EntityList list;
    // Floats step by 8 here: its line and its band's end are kept exactly.
    const float y = kMaxStoredCoordinate - 504.0f;
    const float values[] = {0, 0, 0, y};
    const EntityInput input{EK_WALL, 0, 0, 0, 0, 0, 4};
    ASSERT_EQ(list.AddEntity(input, {}, 0, values, {}, {}, 160.0f), 0);
    EXPECT_EQ(list.last()->widthValue, 160.0f);
    const std::optional<DrawnBox> box = DrawnBoxInDrawingArea(list);
    ASSERT_TRUE(box);
    EXPECT_EQ(*box, (DrawnBox{-80, -80, 80, y + 80.0}));
    EXPECT_TRUE(LiesInDrawingArea(*list.last()));
    EXPECT_EQ(list.AddEntity(input, {}, 0, values, {}, {}, 1200.0f), 1);
}

// The rule, kind by kind: the place of what each element draws, its values'
// precision and their being numbers.
TEST(DrawingArea, EveryKindLiesWhereWhatItDrawsLies)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        Element element;
        AreaPlace place;
    };
    const Case cases[] = {
        {"a point inside", {EK_POINT, 0, {}, {5e7f, 5e7f}, {}}, AreaPlace::Inside},
        {"a point left of the area", {EK_POINT, 0, {}, {-2e7f, 0}, {}}, AreaPlace::Outside},
        {"a point at 1e13", {EK_POINT, 0, {}, {1e13f, 0}, {}}, AreaPlace::Imprecise},
        {"a point that is no number", {EK_POINT, 0, {}, {nan, 0}, {}}, AreaPlace::NotFinite},
        {"a line to the area's corners",
         {EK_LINE, 0, {}, {-9999999, -9999999, 1e8f, 1e8f}, {}},
         AreaPlace::Inside},
        // A 2-degree arc of 50 km whose curve passes the origin: its centre
        // lies 50 km below the area, its curve within it.
        {"a large arc's sweep", Arc(0, -5e7f, 5e7f, 89, 91), AreaPlace::Inside},
        {"the same arc with its centre beyond the precision", Arc(0, -2e8f, 2e8f, 89.9f, 90.1f),
         AreaPlace::Imprecise},
        {"its whole circle", Circle(0, -5e7f, 5e7f), AreaPlace::Outside},
        {"a circle of 15 km about the origin", Circle(0, 0, 1.5e7f), AreaPlace::Outside},
        {"a circle of 99 km about the origin", Circle(160160, 68250, 9.9e7f), AreaPlace::Outside},
        {"a text", Text(0, 0, 300, 0, "ABC"), AreaPlace::Inside},
        // 300 km tall: its height is past the precision.
        {"a text scaled a million times", Text(0, 0, 3e8f, 0, "ABC"), AreaPlace::Imprecise},
        // Its cells, 15 km wide a character, reach past the right edge.
        {"a text of 30 km", Text(8e7f, 0, 3e7f, 0, "ABC"), AreaPlace::Outside},
        {"the same text at the origin", Text(0, 0, 3e7f, 0, "ABC"), AreaPlace::Inside},
        {"a text turned down past the lower edge", Text(0, -9999000, 300, -90, "ABCDEFGH"),
         AreaPlace::Outside},
        {"a dimension's measured area",
         {EK_DIMENSION, 0, {10, 21, 22}, {2e8f, 1000, 1000}, {}},
         AreaPlace::Inside},
        {"a dimension's point", {EK_DIMENSION, 0, {10, 21, 22}, {0, -2e7f, 1000}, {}}, AreaPlace::Outside},
        {"a dimension with its children", Dimension(150), AreaPlace::Inside},
        // Its points stay, its value text of 30 km reaches past the area.
        {"a dimension whose value text reaches past the area", Dimension(3e7f), AreaPlace::Outside},
        // Painted by its pairs of values, whatever codes it holds.
        {"a spline past the area",
         {EK_SPLINE, 0, {10, 10, 10, 10}, {0, 0, 1.2e8f, 0}, {}},
         AreaPlace::Outside},
        {"a wall", {EK_WALL, 0, {}, {0, 0, 1e8f, 0}, {}}, AreaPlace::Inside},
        {"a wall past the area", {EK_WALL, 0, {}, {0, 0, 1.1e8f, 0}, {}}, AreaPlace::Outside},
        // From inside past each edge: a box is judged by both its corners.
        {"a line from inside past the left edge",
         {EK_LINE, 0, {}, {0, 0, -10000000, 0}, {}},
         AreaPlace::Outside},
        {"a line from inside past the right edge",
         {EK_LINE, 0, {}, {0, 0, 100000008, 0}, {}},
         AreaPlace::Outside},
        {"a line from inside past the lower edge",
         {EK_LINE, 0, {}, {0, 0, 0, -10000000}, {}},
         AreaPlace::Outside},
        {"a line from inside past the top edge",
         {EK_LINE, 0, {}, {0, 0, 0, 100000008}, {}},
         AreaPlace::Outside},
        {"equipment by its point, whatever its angle",
         {EK_EQUIPMENT, 0, {}, {1000, 1000, 270, 0, 0}, {}},
         AreaPlace::Inside},
        // The floats next to the edges.
        {"past the right edge", {EK_POINT, 0, {}, {100000008, 0}, {}}, AreaPlace::Outside},
        {"past the top edge", {EK_POINT, 0, {}, {0, 100000008}, {}}, AreaPlace::Outside},
        {"past the lower edge", {EK_POINT, 0, {}, {0, -10000000}, {}}, AreaPlace::Outside},
        {"a value of exactly 2^27", {EK_POINT, 0, {}, {0, 134217728}, {}}, AreaPlace::Imprecise},
        {"the endless lines' far ends",
         {EK_HORIZONTAL_LINE, 0, {}, {-9999999, 500, 9999999, 500}, {}},
         AreaPlace::Inside},
        // Its place alone counts: far ends moved by a drag of another build,
        // or read from a file, are no place of it.
        {"an endless line whose far ends moved",
         {EK_HORIZONTAL_LINE, 0, {}, {-10000009, 500, 9999989, 500}, {}},
         AreaPlace::Inside},
        {"an endless line whose far ends lie beyond the precision",
         {EK_VERTICAL_LINE, 0, {}, {500, -1e12f, 500, 1e12f}, {}},
         AreaPlace::Inside},
        {"an endless line below the area",
         {EK_HORIZONTAL_LINE, 0, {}, {-9999999, -2e7f, 9999999, -2e7f}, {}},
         AreaPlace::Outside},
        {"an endless line right of the area",
         {EK_VERTICAL_LINE, 0, {}, {1.1e8f, -9999999, 1.1e8f, 9999999}, {}},
         AreaPlace::Outside},
        {"an endless line at a place beyond the precision",
         {EK_VERTICAL_LINE, 0, {}, {2e8f, -9999999, 2e8f, 9999999}, {}},
         AreaPlace::Imprecise},
        {"an endless line that is no number",
         {EK_HORIZONTAL_LINE, 0, {}, {nan, 500, 9999999, 500}, {}},
         AreaPlace::NotFinite},
        // Its reference point lies in the part file's own coordinates.
        {"a placed part's header 20 km off",
         {EK_PART_GROUP, 0, {}, {2e7f, 2e7f, 1, 0}, {}},
         AreaPlace::Inside},
        {"a placed part's header in survey coordinates",
         {EK_PART_GROUP, 0, {}, {-3.5e7f, 5e9f, 1, 0}, {}},
         AreaPlace::Inside},
        {"a placed part's header that is no number",
         {EK_PART_GROUP, 0, {}, {0, nan, 1, 0}, {}},
         AreaPlace::NotFinite},
        {"a kind that keeps no values", {23, 0, {}, {1e13f, nan}, {}}, AreaPlace::Inside},
        {"the module record", {EK_MODULE, 0, {0, 0, 0}, {910, 455, 910}, {}}, AreaPlace::Inside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlaceInDrawingArea(c.element.View()), c.place);
    }
}

EntityInput InputOf(const Element& e)
{
    return {e.kind, e.subkind, 0, 0, 0, 0, std::int16_t(e.values.size())};
}

// A new dimension is taken with the children it will generate: one whose
// value text would reach past the area is refused whole. A stored one is
// kept by its own values, as a drawing holds it.
TEST(DrawingArea, ANewDimensionIsMeasuredWithItsChildren)
{
    const Element far = Dimension(3e7f);
    EntityList list;
    EXPECT_EQ(list.AddEntity(InputOf(far), far.codes, 0, far.values), 1);
    EXPECT_EQ(list.first(), nullptr);
    const StoredEntityHeader stored{
        far.kind, far.subkind, 0, 0, 0, 0, std::int16_t(far.values.size()), CATEGORY_PLAIN, 0};
    EXPECT_EQ(list.AddStoredEntity(stored, far.codes, 0, far.values, {}, {}, 0, 0, 0), 0);
}

// What fit-all and the exports frame: what the elements of a list in the
// area draw, a dimension with its own children (and none of the elements
// after them), and never an endless line, whose far ends span the area.
TEST(DrawingArea, TheListsBoxIsWhatItsElementsInTheAreaDraw)
{
    EntityList list;
    const Element line = {EK_LINE, 0, {10, 20, 11, 21}, {1000, 2000, 5000, 3000}, {}};
    const Element across = {EK_HORIZONTAL_LINE, 0, {10, 20, 11, 21}, {-9999999, 2500, 9999999, 2500}, {}};
    const Element upright = {EK_VERTICAL_LINE, 0, {10, 20, 11, 21}, {3000, -9999999, 3000, 9999999}, {}};
    const Element dimension = Dimension(150);
    for (const Element* e : {&line, &across, &upright, &dimension})
        ASSERT_EQ(list.AddEntity(InputOf(*e), e->codes, 0, e->values), 0);
    // Read back from a drawing past the right edge, right after the
    // dimension's children.
    const Element far = {EK_LINE, 0, {10, 20, 11, 21}, {0, 0, 2e8f, 0}, {}};
    ASSERT_EQ(list.AddStoredEntity({EK_LINE, 0, 0, 0, 0, 0, 4, CATEGORY_PLAIN, 0}, far.codes, 0, far.values,
                                   {}, {}, 0, 0, 0),
              0);
    // The dimension lies in the area with its children, whatever follows
    // them.
    const EntityRecord* dimensionRecord = list.first()->next->next->next;
    ASSERT_EQ(dimensionRecord->kind, EK_DIMENSION);
    EXPECT_TRUE(LiesInDrawingArea(*dimensionRecord));
    // It runs from (0, 0) to (2000, 0), its line 700 above.
    const std::optional<DrawnBox> box = DrawnBoxInDrawingArea(list);
    ASSERT_TRUE(box);
    EXPECT_LE(box->minX, 0);
    EXPECT_EQ(box->maxX, 5000);
    EXPECT_LE(box->minY, 700);
    EXPECT_EQ(box->maxY, 3000);
    EXPECT_GT(box->minY, -1000);

    // A record assigned over another keeps no measure of its own: it is
    // measured by its new values, never by the box it had.
    EntityRecord moved;
    moved.kind = EK_LINE;
    moved.valueCount = 4;
    moved.codes.assign(line.codes.begin(), line.codes.end());
    const std::vector<float> to = {1000, 2000, 8000, 3000};
    moved.values.assign(to.begin(), to.end());
    EntityRecord* first = list.first();
    EntityRecord* const next = first->next;
    *first = moved;
    first->next = next;
    EXPECT_EQ(DrawnBoxInDrawingArea(list)->maxX, 8000);
}

}  // namespace
