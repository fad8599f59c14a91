#include "model/drawing_area.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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

    ElementValues View() const { return {kind, subkind, CATEGORY_PLAIN, codes, values, text}; }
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
        // 300 km tall: its glyphs reach far past the area's lower edge.
        {"a text scaled a million times", Text(0, 0, 3e8f, 0, "ABC"), AreaPlace::Imprecise},
        {"a text of 30 km", Text(0, 0, 3e7f, 0, "ABC"), AreaPlace::Outside},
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
        {"equipment by its point, whatever its angle",
         {EK_EQUIPMENT, 0, {}, {1000, 1000, 270, 0, 0}, {}},
         AreaPlace::Inside},
        {"the endless lines' far ends",
         {EK_HORIZONTAL_LINE, 0, {}, {-9999999, 500, 9999999, 500}, {}},
         AreaPlace::Inside},
        {"the module record", {EK_MODULE, 0, {0, 0, 0}, {910, 455, 910}, {}}, AreaPlace::Inside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlaceInDrawingArea(c.element.View()), c.place);
    }
}

}  // namespace
