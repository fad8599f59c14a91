/*
 * Checks how a dimension record is turned into the child records that draw it (lines, arcs and
 * texts), and how its coded values are read and formatted. A test writes a layout of code and
 * value pairs, AddDimension puts it into an EntityList, and the children then stand in the list
 * directly behind their dimension. ChildrenOf collects that run, and the tests compare it, in
 * order, with figures worked out by hand. The last tests look at the settings digits, the number
 * format, the lookup by code and the count of line points on their own. Those four rules explain
 * most of the numbers expected in the earlier tests.
 */
#include "model/dimension_children.h"

#include "model/dimension_values.h"
#include "model/entity_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// One value of a dimension with the code that says what it means. The meaning hangs on the code
// and not on the position, so a layout may list its pairs in any order and even repeat a code.
struct CodeValue {
    std::int16_t code;
    float value;
};
using Layout = std::vector<CodeValue>;

// The gap between a dimension line and the text above it: a line at y 1000 has its text at
// 1066.67.
constexpr float kThird = 200.0f / 3.0f;  // a third of the text height 200
// Expected in front of the digits of a diameter. Its two bytes take two character cells: with
// "910.0" the text has 7 cells of 100, so on a line centred at 0 it starts at -350.
const std::string kPhi = "\x83\xD3";
const std::string kDegree = "\x81\x8B";

// The value count has to match the code and value lists passed beside it, so it is taken from the
// same layout. Pen code 3 is also what AddDimension gives a record it builds by hand, and what the
// re-adding test puts in its stored header.
EntityInput DimensionInput(std::int16_t subkind, const Layout& layout)
{
    return {EK_DIMENSION, subkind, 0, 3, 0, 0, static_cast<std::int16_t>(layout.size())};
}

// Keeps the order of the layout, as ValuesOf does, so that entry i of one list belongs to entry i
// of the other.
std::vector<std::int16_t> CodesOf(const Layout& layout)
{
    std::vector<std::int16_t> codes;
    for (const CodeValue& cv : layout) codes.push_back(cv.code);
    return codes;
}

std::vector<float> ValuesOf(const Layout& layout)
{
    std::vector<float> values;
    for (const CodeValue& cv : layout) values.push_back(cv.value);
    return values;
}

// A dimension with its children. One the list refuses (a value that is not a
// number, or beyond the drawing area) is appended as it is and built on: the
// builders must survive it all the same.
EntityRecord* AddDimension(EntityList& list, std::int16_t subkind, const Layout& layout)
{
    const std::vector<std::int16_t> codes = CodesOf(layout);
    const std::vector<float> values = ValuesOf(layout);
    // The same check is made here beforehand, because a refused dimension would leave nothing in
    // the list to build on.
    if (!LiesInDrawingArea(ElementValues{EK_DIMENSION, subkind, CATEGORY_PLAIN, codes, values})) {
        auto record = std::make_unique<EntityRecord>();
        record->kind = EK_DIMENSION;
        record->subkind = subkind;
        record->penCode = 3;
        record->valueCount = static_cast<std::int16_t>(layout.size());
        record->codes = CodesOf(layout);
        record->values = ValuesOf(layout);
        EntityRecord& dimension = list.AppendRecord(std::move(record));
        // Called once the record is in the list, since the children have to follow it there.
        BuildDimensionChildren(list, dimension);
        return &dimension;
    }
    // 0 means that the list accepted the dimension.
    EXPECT_EQ(list.AddEntity(DimensionInput(subkind, layout), CodesOf(layout), 0x00FF00, ValuesOf(layout)),
              0);
    // The children are appended behind their dimension, so the last record is normally a child and
    // the dimension is found by climbing the parents. Without children the last record is the
    // dimension itself and the loop does not run. This needs a dimension that has no parent of its
    // own.
    EntityRecord* dimension = list.last();
    while (dimension->parent) dimension = dimension->parent;
    return dimension;
}

// Relies on the children forming one unbroken run behind their owner: the walk ends at the first
// record with another parent. Several dimensions in one list are thus kept apart.
std::vector<const EntityRecord*> ChildrenOf(const EntityRecord* owner)
{
    std::vector<const EntityRecord*> children;
    for (const EntityRecord* r = owner->next; r && r->parent == owner; r = r->next) children.push_back(r);
    return children;
}

// The layout of a distance (and diameter) dimension as the dimension tool
// writes it: text height 200, extension lines 300 towards the object and 100
// beyond the dimension line.
Layout Distance(float value, float settings, float angle, CodeValue objectX, float objectY, float x0,
                float y0, float x1, float y1, float overshoot = 100)
{
    // The measured object's point is under 21 and 22, the ends of the dimension line under 40, 41
    // and 50, 51. These are 11 values besides the line points, 15 in total, from which the builder
    // counts two points.
    return {{10, value},   {11, 200}, {12, angle},     {13, settings},  {14, 0},
            {15, 300},     {16, 300}, {18, overshoot}, {19, overshoot}, objectX,
            {22, objectY}, {40, x0},  {41, y0},        {50, x1},        {51, y1}};
}

// A chain carries 13 values besides its points, two more than a distance: the extra codes are 17
// and 20. The point count is derived from the total, so adding a value here would shift it.
Layout Chain(float settings, float objectX, float objectY, const std::vector<std::pair<float, float>>& points)
{
    Layout layout = {{10, 0},   {11, 200}, {12, 0},   {13, settings}, {14, 0},       {15, 300},    {16, 300},
                     {17, 300}, {18, 100}, {19, 100}, {20, 100},      {21, objectX}, {22, objectY}};
    for (std::size_t k = 0; k < points.size(); ++k) {
        // Point k is stored under 40 + 10k and 41 + 10k, so the fourth point (k = 3) gets the
        // codes 70 and 71.
        layout.push_back({static_cast<std::int16_t>(40 + 10 * k), points[k].first});
        layout.push_back({static_cast<std::int16_t>(41 + 10 * k), points[k].second});
    }
    return layout;
}

// A quarter arc about (0, 0) measuring 90 degrees. The text position is given outright under 42
// and 43, so the text is expected at (700, 700) without any centring. The 100 under 18 and 19
// carries the side lines of subkind 7 on to 1100 for a radius of 1000.
Layout Angle(float radius)
{
    return {{10, 90},  {11, 200}, {12, 0}, {13, 1110},   {14, 0}, {15, 0},  {16, 0},   {18, 100},
            {19, 100}, {23, 0},   {24, 0}, {25, radius}, {26, 0}, {27, 90}, {42, 700}, {43, 700}};
}

// What a test expects of one child. Its codes and attributes are not part of this and are checked
// in a test of their own.
struct Child {
    std::int16_t kind;
    std::vector<float> values;
    std::string text;
};

Child Line(float x1, float y1, float x2, float y2)
{
    return {EK_LINE, {x1, y1, x2, y2}, {}};
}
// The two sizes are fixed at 200, so this fits layouts with 200 under code 11.
Child Text(float x, float y, std::string text, float angle = 0)
{
    return {EK_TEXT, {x, y, 200, 200, angle}, text};
}

// The order of the children counts as well as their figures. A failed ASSERT leaves this function
// only, so a caller looping over cases goes on with the next one.
void ExpectChildren(const EntityRecord* dimension, const std::vector<Child>& expected)
{
    const auto children = ChildrenOf(dimension);
    ASSERT_EQ(children.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const EntityRecord& child = *children[i];
        EXPECT_EQ(child.kind, expected[i].kind);
        // Must stop on a mismatch, because the loop below uses the child's size to index the
        // expected values.
        ASSERT_EQ(child.values.size(), expected[i].values.size());
        for (std::size_t v = 0; v < child.values.size(); ++v)
            EXPECT_NEAR(child.values[v], expected[i].values[v], 1e-3) << "value " << v;
        EXPECT_EQ(child.text, expected[i].text);
    }
}

struct Case {
    const char* name;
    std::int16_t subkind;
    Layout layout;
    std::vector<Child> children;
};

// A distance gives its dimension line, the first and last extension lines if the settings ask for
// them, then the text. A chain goes on segment by segment: text, inner extension line, next text.
// The other subkinds have their own order; a perimeter, for one, puts its text before its lines.
TEST(DimensionChildren, EachTypeBuildsItsFigures)
{
    // A centred text starts half its width before the middle of its segment, a character being
    // half the text height wide, here 100. "3640.00" is 700 wide, so on a line from 0 to 3640 it
    // starts at 1820 - 350 = 1470; "3640" starts at 1820 - 200 = 1620. In the chain, "1820.0" lies
    // between 910 and 2730 and starts at 1820 - 300 = 1520.
    const Case cases[] = {
        // Horizontal distance above the object: both extension lines reach 300
        // down towards it and 100 beyond; the text is centred above the line.
        {"settings 1120",
         0,
         Distance(3640, 1120, 0, {21, 0}, 0, 0, 1000, 3640, 1000),
         {Line(0, 1000, 3640, 1000), Line(0, 700, 0, 1100), Line(3640, 700, 3640, 1100),
          Text(1470, 1000 + kThird, "3640.00")}},
        {"settings 20",
         0,
         Distance(3640, 20, 0, {21, 0}, 0, 0, 1000, 3640, 1000),
         {Line(0, 1000, 3640, 1000), Text(1470, 1000 + kThird, "3640.00")}},
        {"settings 0",
         0,
         Distance(3640, 0, 0, {21, 0}, 0, 0, 1000, 3640, 1000),
         {Line(0, 1000, 3640, 1000), Text(1620, 1000 + kThird, "3640")}},
        {"first extension line only",
         0,
         Distance(3640, 1000, 0, {21, 0}, 0, 0, 1000, 3640, 1000),
         {Line(0, 1000, 3640, 1000), Line(0, 700, 0, 1100), Text(1620, 1000 + kThird, "3640")}},
        {"no overshoot ends the extension lines on the dimension line",
         0,
         Distance(3640, 1100, 0, {21, 0}, 0, 0, 1000, 3640, 1000, 0),
         {Line(0, 1000, 3640, 1000), Line(0, 700, 0, 1000), Line(3640, 700, 3640, 1000),
          Text(1620, 1000 + kThird, "3640")}},
        // Drawn from right to left: the text still reads left to right above.
        {"leftwards line",
         0,
         Distance(3640, 1120, 0, {21, 3640}, 0, 3640, 1000, 0, 1000),
         {Line(3640, 1000, 0, 1000), Line(3640, 700, 3640, 1100), Line(0, 700, 0, 1100),
          Text(1470, 1000 + kThird, "3640.00")}},
        {"vertical, object to the left",
         0,
         Distance(3640, 1110, 90, {21, 0}, 0, 1000, 0, 1000, 3640),
         {Line(1000, 0, 1000, 3640), Line(700, 0, 1100, 0), Line(700, 3640, 1100, 3640),
          Text(1000 - kThird, 1520, "3640.0", 90)}},
        {"four-point chain",
         1,
         Chain(1110, 0, 0, {{0, 1000}, {910, 1000}, {2730, 1000}, {3640, 1000}}),
         {Line(0, 1000, 3640, 1000), Line(0, 700, 0, 1100), Line(3640, 700, 3640, 1100),
          Text(205, 1000 + kThird, "910.0"), Line(910, 700, 910, 1100), Text(1520, 1000 + kThird, "1820.0"),
          Line(2730, 700, 2730, 1100), Text(2935, 1000 + kThird, "910.0")}},
        // The radius text stands where the tool put it, whatever the points;
        // there are no extension lengths, so the extension lines are points.
        {"radius",
         4,
         {{10, 455},
          {11, 200},
          {12, 30},
          {13, 1110},
          {14, 0},
          {15, 0},
          {16, 0},
          {18, 0},
          {19, 0},
          {42, 100},
          {43, 200},
          {40, 910},
          {41, 0},
          {50, 0},
          {51, 0}},
         {Line(910, 0, 0, 0), Line(910, 0, 910, 0), Line(0, 0, 0, 0), Text(100, 200, "R455.0", 30)}},
        {"diameter",
         5,
         Distance(910, 1110, 0, {21, -455}, 0, -455, 1000, 455, 1000),
         {Line(-455, 1000, 455, 1000), Line(-455, 700, -455, 1100), Line(455, 700, 455, 1100),
          Text(-350, 1000 + kThird, kPhi + "910.0")}},
        {"angle between lines",
         6,
         Angle(1000),
         {{EK_ARC, {0, 0, 1000, 0, 90}, {}}, Text(700, 700, "90.0" + kDegree)}},
        {"angle of an arc",
         7,
         Angle(1000),
         {{EK_ARC, {0, 0, 1000, 0, 90}, {}},
          Text(700, 700, "90.0" + kDegree),
          Line(0, 0, 1100, 0),
          Line(0, 0, 0, 1100)}},
        {"perimeter",
         3,
         {{10, 14560},
          {11, 200},
          {12, 0},
          {13, 1000},
          {14, 1000},
          {40, 0},
          {41, 0},
          {50, 1000},
          {51, 1000},
          {60, 2200},
          {61, 1000},
          {42, 1100},
          {43, 1000 + kThird}},
         {Text(1100, 1000 + kThird, "14560"), Line(0, 0, 1000, 1000), Line(1000, 1000, 2200, 1000)}},
        {"area",
         8,
         {{10, 1656200}, {11, 200}, {12, 0}, {13, 1120}, {40, 500}, {41, 300}},
         {Text(500, 300, "1656200.00")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh list for each case, which has to outlive the dimension pointer taken from it.
        EntityList list;
        ExpectChildren(AddDimension(list, c.subkind, c.layout), c.children);
    }
}

// Settings 100 ask for the last extension line alone, so the children are the dimension line, that
// extension line and the text. The extension line starts 300 from the line's last point on the
// object's side and ends 100 on the other side. For the line to (3640, 0) with the object below,
// it runs from (3640, -300) to (3640, 100).
TEST(DimensionChildren, ExtensionLinesTurnTowardsTheObject)
{
    struct SideCase {
        const char* name;
        Point2 last;    // the dimension line runs from (0, 0) to here
        Point2 object;  // the measured point
        Point2 normal;  // the unit vector from the line towards the object's side
    };
    // The first eight cases put the object square to the line at its first point, on either side
    // of four directions. The last three give no clear side, and pin down which one is chosen
    // then.
    const SideCase cases[] = {
        {"right, object below", {3640, 0}, {0, -1000}, {0, -1}},
        {"right, object above", {3640, 0}, {0, 1000}, {0, 1}},
        {"left, object below", {-3640, 0}, {0, -1000}, {0, -1}},
        {"left, object above", {-3640, 0}, {0, 1000}, {0, 1}},
        {"up, object right", {0, 3640}, {1000, 0}, {1, 0}},
        {"up, object left", {0, 3640}, {-1000, 0}, {-1, 0}},
        {"down, object right", {0, -3640}, {1000, 0}, {1, 0}},
        {"down, object left", {0, -3640}, {-1000, 0}, {-1, 0}},
        // An object ahead along the line: the side follows the line's slope.
        {"right falling, object ahead", {3640, -1}, {100, -50}, {1 / 3640.0, 1}},
        {"right level, object ahead", {3640, 0}, {100, 50}, {0, -1}},
        {"object on the first point", {3640, 0}, {0, 0}, {0, 1}},
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE(c.name);
        EntityList list;
        const auto x = static_cast<float>(c.last.x);
        const auto y = static_cast<float>(c.last.y);
        const EntityRecord* dimension =
            AddDimension(list, 0,
                         Distance(3640, 100, 0, {21, static_cast<float>(c.object.x)},
                                  static_cast<float>(c.object.y), 0, 0, x, y));
        const auto children = ChildrenOf(dimension);
        ASSERT_EQ(children.size(), 3u);
        const std::vector<float>& v = children[1]->values;
        // The tolerance has to stay below 0.08: in the slightly falling case the normal moves x by
        // 300 / 3640 = 0.082, which a coarser one would let pass unseen.
        EXPECT_NEAR(v[0], x + 300 * c.normal.x, 1e-2);
        EXPECT_NEAR(v[1], y + 300 * c.normal.y, 1e-2);
        EXPECT_NEAR(v[2], x - 100 * c.normal.x, 1e-2);
        EXPECT_NEAR(v[3], y - 100 * c.normal.y, 1e-2);
    }
}

// Uses an arc's angle (subkind 7) because its children cover the three kinds: arc, text and line.
TEST(DimensionChildren, ChildrenCarryTheDimensionsAttributes)
{
    EntityList list;
    const Layout layout = Angle(1000);
    // The attributes 2, 5, 1 and 7 differ from one another, so a child that takes one of them from
    // the wrong field fails.
    const StoredEntityHeader header{
        EK_DIMENSION, 7, 2, 5, 1, 7, static_cast<std::int16_t>(layout.size()), 0, 0};
    ASSERT_EQ(
        list.AddStoredEntity(header, CodesOf(layout), 0x123456, ValuesOf(layout), {}, {}, 2400, 910, 12.5f),
        0);
    const EntityRecord* dimension = list.first();
    const auto children = ChildrenOf(dimension);
    ASSERT_EQ(children.size(), 4u);
    // Nothing may follow the children, since ChildrenOf and list.last()->parent depend on where
    // they stand.
    EXPECT_EQ(list.last(), children.back());
    for (const EntityRecord* child : children) {
        EXPECT_EQ(child->parent, dimension);
        EXPECT_EQ(child->category, 0);
        EXPECT_EQ(child->sequence, 0);
        EXPECT_EQ(child->state, 0);
        EXPECT_EQ(child->attr, 2);
        EXPECT_EQ(child->penCode, 5);
        EXPECT_EQ(child->floor, 1);
        EXPECT_EQ(child->layer, 7);
        EXPECT_EQ(child->colour, 0x123456u);
        EXPECT_EQ(child->memberValue, 2400);
        EXPECT_EQ(child->widthValue, 910);
        EXPECT_EQ(child->areaValue, 12.5f);
        // The count is the child's own, 5 for the arc and the text and 4 for a line, and not the
        // 16 of the dimension.
        EXPECT_EQ(child->valueCount, static_cast<std::int16_t>(child->values.size()));
    }
    EXPECT_EQ(children[0]->subkind, 1);  // the arc turns counter-clockwise
    EXPECT_EQ(children[0]->codes, (std::vector<std::int16_t>{10, 20, 40, 50, 51}));
    EXPECT_EQ(children[1]->subkind, 0);
    EXPECT_EQ(children[1]->codes, (std::vector<std::int16_t>{10, 20, 30, 40, 50}));
    EXPECT_EQ(children[1]->fontName, kDefaultFontName);
    EXPECT_EQ(children[2]->subkind, 7);  // lines take the dimension's subkind
    EXPECT_EQ(children[2]->codes, (std::vector<std::int16_t>{10, 20, 11, 22}));
    EXPECT_TRUE(children[2]->fontName.empty());
}

// Every value of every child is a number: nothing was divided by zero.
void ExpectFiniteChildren(const EntityRecord* dimension)
{
    // With no children this checks nothing, so the caller compares their number too.
    for (const EntityRecord* child : ChildrenOf(dimension)) {
        for (float v : child->values) EXPECT_TRUE(std::isfinite(v)) << "child kind " << child->kind;
    }
}

TEST(DimensionChildren, DegenerateRecordsGiveNoChildrenOrSoundOnes)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Layout tooShort = Distance(3640, 1120, 0, {21, 0}, 0, 0, 1000, 3640, 1000);
    // Keeps the entries up to code 21, which drops the object's y and both points of the dimension
    // line.
    tooShort.resize(10);
    // The 19 values count as three points, but the third is stored under 450 and 451, which would
    // be point 41, instead of 60 and 61.
    Layout pointBeyond40 = Chain(1110, 0, 0, {{0, 1000}, {910, 1000}});
    pointBeyond40.push_back({450, 1});
    pointBeyond40.push_back({451, 1});
    Layout manyPointsFewCodes = Chain(1110, 0, 0, {{0, 1000}, {910, 1000}});
    // Makes 13 + 84 = 97 values, two more than the 95 of a chain with the most points allowed, 41.
    manyPointsFewCodes.resize(13 + 2 * 42, {10, 0});  // 42 points, more than codes can name

    struct Degenerate {
        const char* name;
        std::int16_t subkind;
        Layout layout;
        std::size_t children;
    };
    // With both extension digits set, a line of n points gives 2n children: the line, n extension
    // lines and n - 1 texts. That makes 4 for two points and 6 for the chain of three, even where
    // points coincide. Settings that cannot be read as digits count as 0, which leaves the line
    // and the text.
    const Degenerate cases[] = {
        {"distance without its points", 0, tooShort, 0},
        {"chain without points", 1, Chain(1110, 0, 0, {}), 0},
        {"chain of one point", 2, Chain(1110, 0, 0, {{0, 1000}}), 0},
        {"point code beyond index 40", 1, pointBeyond40, 0},
        {"more points than codes can name", 1, manyPointsFewCodes, 0},
        {"unknown subkind", 9, Angle(1000), 0},
        {"everything on one point", 0, Distance(0, 1110, 0, {21, 0}, 0, 0, 0, 0, 0), 4},
        {"segment and text shorter than 1 mm",
         0,
         {{10, 0},
          {11, 0},
          {12, 0},
          {13, 1110},
          {21, 0},
          {22, -1},
          {40, 0},
          {41, 0},
          {50, 0.2f},
          {51, 0.1f},
          {15, 0},
          {16, 0},
          {18, 0},
          {19, 0},
          {14, 0}},
         4},
        {"chain with repeated points", 1, Chain(1110, 0, 0, {{0, 1000}, {0, 1000}, {0, 1000.3f}}), 6},
        {"angle of an arc of radius 0", 7, Angle(0), 4},
        {"settings not a number", 0, Distance(3640, nan, 0, {21, 0}, 0, 0, 1000, 3640, 1000), 2},
        {"settings beyond int", 0, Distance(3640, 1e10f, 0, {21, 0}, 0, 0, 1000, 3640, 1000), 2},
    };
    for (const Degenerate& c : cases) {
        SCOPED_TRACE(c.name);
        EntityList list;
        const EntityRecord* dimension = AddDimension(list, c.subkind, c.layout);
        EXPECT_EQ(ChildrenOf(dimension).size(), c.children);
        ExpectFiniteChildren(dimension);
    }
}

TEST(DimensionChildren, ATextOnAPointReadsAlongItsAngle)
{
    EntityList list;
    // No length: the text goes a third of its height left of its angle (90).
    const EntityRecord* dimension = AddDimension(list, 0, Distance(0, 20, 90, {21, 0}, 0, 0, 0, 0, 0));
    // The text is centred on the point along its angle: "0.00" is 400 wide, so it starts 200 back,
    // which at 90 degrees is y -200.
    ExpectChildren(dimension, {Line(0, 0, 0, 0), Text(-kThird, -200, "0.00", 90)});
}

// The three ways a dimension enters a list have to give the same children, as these are generated
// anew from its values each time.
TEST(DimensionChildren, ReAddingADimensionRebuildsTheSameChildren)
{
    const Layout layout = Chain(1120, 0, 0, {{0, 1000}, {910, 1000}, {2730, 1000}, {3640, 1000}});
    EntityList list;
    const EntityRecord* added = AddDimension(list, 1, layout);
    // As the native reader appends it, and as a member of a placed part.
    const StoredEntityHeader header{
        EK_DIMENSION, 1, 0, 3, 0, 0, static_cast<std::int16_t>(layout.size()), 0, 0};
    ASSERT_EQ(list.AddStoredEntity(header, CodesOf(layout), 0x00FF00, ValuesOf(layout), {}, {}, 0, 0, 0), 0);
    // Going up one parent is enough here because this layout does produce children, so the last
    // record is one of them.
    const EntityRecord* stored = list.last()->parent;
    ASSERT_EQ(list.AddChildEntity(CATEGORY_PART, DimensionInput(1, layout), CodesOf(layout), 0x00FF00,
                                  ValuesOf(layout), {}, {}, nullptr),
              0);
    const EntityRecord* member = list.last()->parent;

    const auto original = ChildrenOf(added);
    // Four points give the line, four extension lines and three texts.
    ASSERT_EQ(original.size(), 8u);
    for (const EntityRecord* again : {stored, member}) {
        const auto rebuilt = ChildrenOf(again);
        ASSERT_EQ(rebuilt.size(), original.size());
        for (std::size_t i = 0; i < rebuilt.size(); ++i) {
            const EntityRecord& a = *original[i];
            const EntityRecord& b = *rebuilt[i];
            // Checked apart from the fields below, as the parent is what has to differ between the
            // copies.
            EXPECT_EQ(b.parent, again);
            // Compared exactly, with no tolerance for the values, so the same input has to go
            // through the same arithmetic whichever way it came in.
            EXPECT_EQ(std::tie(a.kind, a.subkind, a.attr, a.penCode, a.state, a.floor, a.layer, a.valueCount,
                               a.category, a.sequence, a.colour, a.codes, a.values, a.text, a.fontName),
                      std::tie(b.kind, b.subkind, b.attr, b.penCode, b.state, b.floor, b.layer, b.valueCount,
                               b.category, b.sequence, b.colour, b.codes, b.values, b.text, b.fontName));
        }
    }
}

// The thousands digit turns on the first extension line, the hundreds digit the last one, and the
// tens digit is the number of decimals: 1120 gives both lines and 2 decimals. Higher digits and
// the fraction do not count, so 21130 reads as 1130 and 1140.9 as 1140. A value that is not a
// number gives neither line and no decimals.
TEST(DimensionValues, FormatSettingsAreDigitsOfTheSettingsValue)
{
    struct FormatCase {
        float settings;
        bool first;
        bool last;
        int decimals;
    };
    const FormatCase cases[] = {
        {1120, true, true, 2},  {20, false, false, 2},
        {0, false, false, 0},   {1000, true, false, 0},
        {100, false, true, 0},  {1140.9f, true, true, 4},
        {21130, true, true, 3}, {std::numeric_limits<float>::quiet_NaN(), false, false, 0},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.settings);
        const DimensionFormat format = DimensionFormatOf(c.settings);
        EXPECT_EQ(format.firstExtensionLine, c.first);
        EXPECT_EQ(format.lastExtensionLine, c.last);
        EXPECT_EQ(format.decimals, c.decimals);
    }
}

TEST(DimensionValues, FormatsWithUpToFourDecimals)
{
    struct FormatCase {
        double value;
        int decimals;
        std::string text;
    };
    // A number of decimals outside 0 to 4 is treated as 0 and not cut to the nearest limit: 5
    // gives "910" for 910.4, and -1 gives "911" for 910.6, rounded.
    const FormatCase cases[] = {
        {3640, 2, "3640.00"},
        {3640, 0, "3640"},
        {-12.34, 1, "-12.3"},
        {0.5, 3, "0.500"},
        {910, 4, "910.0000"},
        {910.4, 5, "910"},
        {910.6, -1, "911"},
        // Far longer than the 15 characters a fixed buffer would hold.
        {1e20, 4, "100000000000000000000.0000"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(FormatDimensionValue(c.value, c.decimals), c.text);

    const std::string largest = FormatDimensionValue(-std::numeric_limits<double>::max(), 4);
    // A minus sign, the 309 digits of the largest double, then the point with four decimals.
    EXPECT_EQ(largest.size(), 1u + 309u + 5u);
    EXPECT_EQ(largest.substr(0, 8), "-1797693");
}

TEST(DimensionValues, ReadsByCodeInAnyOrder)
{
    EntityList list;
    // Besides the shuffled order this holds a negative code, which is passed over without setting
    // codeOutOfRange, and code 13 twice.
    const Layout layout = {{51, 4}, {40, 1}, {13, 1120}, {41, 2}, {50, 3}, {-5, 9}, {13, 20}};
    // Subkind 99 draws nothing, so list.last() below is the dimension itself and not a child.
    list.AddEntity(DimensionInput(99, layout), CodesOf(layout), 0, ValuesOf(layout));
    const DimensionValues values = ReadDimensionValues(*list.last());
    EXPECT_EQ(values.LinePoint(0), (Point2{1, 2}));
    EXPECT_EQ(values.LinePoint(1), (Point2{3, 4}));
    EXPECT_EQ(values.Code(13), 20);  // the later of two
    EXPECT_EQ(values.Code(11), 0);   // missing
    EXPECT_FALSE(values.codeOutOfRange);
}

// The flag marks a chain, with 13 values besides its points instead of 11. The count is half of
// what remains: (15 - 11) / 2 = 2, (19 - 13) / 2 = 3 and (93 - 11) / 2 = 41. A result below 2 or
// above 41 becomes 0, which the builders take as no children.
TEST(DimensionValues, TheDimensionLineHasTwoToFortyOnePoints)
{
    EXPECT_EQ(DimensionLinePointCount(15, false), 2);
    EXPECT_EQ(DimensionLinePointCount(19, true), 3);
    EXPECT_EQ(DimensionLinePointCount(93, false), 41);
    EXPECT_EQ(DimensionLinePointCount(95, false), 0);  // point 41 has no codes
    EXPECT_EQ(DimensionLinePointCount(14, false), 0);  // a single point
    EXPECT_EQ(DimensionLinePointCount(15, true), 0);
    EXPECT_EQ(DimensionLinePointCount(0, false), 0);  // would name point -1
    EXPECT_EQ(DimensionLinePointCount(-7, true), 0);
}

}  // namespace
