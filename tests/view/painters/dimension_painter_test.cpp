/*
 * Checks which end marks a dimension draws, where their tips lie and which way they point, on the
 * screen and in print. Each row of the big table turns settings and points into a list of code and
 * value pairs, builds an entity from it, paints that into a fresh recording context and boils the
 * recorded primitives down to tips and barb directions. The second test looks at colours, the
 * device flag and sizes in millimetres. The expected pixels follow from the fixture's view, which
 * shows world (1000, 2000) at (100, 800): ten units to a pixel, with y turned downwards.
 */
#include "view/painters/text_painter_support.h"

#include "model/global_settings.h"
#include "view/painters/entity_painters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace {

using Kind = RecordedPrimitive::Kind;
using Codes = std::vector<std::pair<std::int16_t, float>>;

// The values a distance dimension holds besides its points (11), and the two
// more of the horizontal and vertical chains (13).
Codes Settings(float markCode, bool chain)
{
    // Code 14 carries the mark code, which is read by its decimal digits. In 12340 the first digit
    // is the kind of the first mark, the second digit the kind of the second, and the last two are
    // their sizes: a dot of size 4 and a one-sided arrow of size 0.
    Codes codes = {{10, 0},   {11, 200}, {12, 0},   {13, 20}, {14, markCode}, {15, 300},
                   {16, 300}, {18, 100}, {19, 100}, {21, 0},  {22, 0}};
    if (chain) {
        codes.push_back({17, 300});
        codes.push_back({20, 100});
    }
    return codes;
}

Codes WithPoints(Codes codes, std::initializer_list<std::pair<float, float>> points)
{
    // Point n takes code 40 + 10n for x and 41 + 10n for y, so three points fill 40, 41, 50, 51,
    // 60 and 61. No count of points is passed along, and an empty list leaves the settings as they
    // came.
    std::int16_t code = 40;
    for (const auto& [x, y] : points) {
        codes.push_back({code, x});
        codes.push_back({std::int16_t(code + 1), y});
        code += 10;
    }
    return codes;
}

// One mark as drawn: the kind of primitive, where its tip or centre is, and
// which way its barbs lie from the tip (x and y of the first barb's end
// minus the tip; for a dot its radius in x).
struct Mark {
    Kind kind;
    IntPoint tip;
    IntPoint reach;
    friend bool operator==(const Mark&, const Mark&) = default;
};

// GoogleTest prints a Mark through this operator when a comparison fails. It has to stay in the
// namespace of Mark to be found there.
std::ostream& operator<<(std::ostream& out, const Mark& m)
{
    return out << (m.kind == Kind::Ellipse ? "dot" : "barb") << " at (" << m.tip.x << ", " << m.tip.y
               << ") reach (" << m.reach.x << ", " << m.reach.y << ")";
}

class DimensionPainter : public TextPainterTest {
protected:
    EntityRecord Dimension(std::int16_t subkind, const Codes& codes, std::int16_t penCode = 3)
    {
        // The record starts without values and gets its codes and values in step, so that equal
        // indices belong together. valueCount has to be set again after the loop, since it was
        // made for the empty list.
        EntityRecord d = Record(EK_DIMENSION, subkind, penCode, {});
        for (const auto& [code, value] : codes) {
            d.codes.push_back(code);
            d.values.push_back(value);
        }
        d.valueCount = std::int16_t(d.values.size());
        return d;
    }

    static std::vector<Mark> Marks(const RecordingDeviceContext& dc)
    {
        std::vector<Mark> marks;
        for (const RecordedPrimitive& p : dc.primitives) {
            // Anything that is not an ellipse is taken for a barb whose first point is the tip, so
            // a dimension that drew other primitives would show up as a wrong mark. A dot with the
            // box 94 to 106 gives the radius 6 and the centre 100.
            if (p.kind == Kind::Ellipse) {
                const int r = (p.box.right - p.box.left) / 2;
                marks.push_back({Kind::Ellipse, {p.box.left + r, p.box.top + r}, {r, 0}});
            } else {
                marks.push_back(
                    {p.kind, p.points[0], {p.points[1].x - p.points[0].x, p.points[1].y - p.points[0].y}});
            }
        }
        return marks;
    }
};

TEST_F(DimensionPainter, MarksByDimensionTypeAndMarkCode)
{
    // All kinds are 3 and the sizes 1. A barb of 8 pixels at 30 degrees to the line reaches 6.9
    // along it and 4 across, which rounds to the 7 and 4 in the rows below.
    const auto chain = WithPoints(Settings(33311, true), {{1000, 2000}, {2000, 2000}, {4000, 2000}});
    // Centre (2000, 2000), radius 1000 and the angles 0 and 90 put the arc's ends at world (3000,
    // 2000) and (2000, 3000), which are (300, 800) and (200, 700) on the screen. Both kinds of
    // angle dimension share these values and must give the same marks.
    const auto angle = [](std::int16_t subkind) {
        return std::pair{subkind, Codes{{10, 90},
                                        {11, 200},
                                        {12, 0},
                                        {13, 0},
                                        {14, 33311},
                                        {23, 2000},
                                        {24, 2000},
                                        {25, 1000},
                                        {26, 0},
                                        {27, 90},
                                        {42, 2500},
                                        {43, 2500}}};
    };
    struct Case {
        const char* what;
        std::int16_t subkind;
        Codes codes;
        std::vector<Mark> marks;
    } const cases[] = {
        // Four arrowheads: one at each end pointing outwards, two back to back
        // on the middle point.
        {"chain of three points",
         1,
         chain,
         {{Kind::Polyline, {100, 800}, {7, 4}},
          {Kind::Polyline, {100, 800}, {7, -4}},
          {Kind::Polyline, {400, 800}, {-7, -4}},
          {Kind::Polyline, {400, 800}, {-7, 4}},
          {Kind::Polyline, {200, 800}, {-7, -4}},
          {Kind::Polyline, {200, 800}, {-7, 4}},
          {Kind::Polyline, {200, 800}, {7, 4}},
          {Kind::Polyline, {200, 800}, {7, -4}}}},
        {"distance: dot size 4 first, one-sided arrow size 0 second",
         0,
         WithPoints(Settings(12340, false), {{1000, 2000}, {4000, 2000}}),
         {{Kind::Ellipse, {100, 800}, {6, 0}}, {Kind::Polyline, {400, 800}, {-5, 3}}}},
        {"reversed arrows open away from the other end",
         5,
         WithPoints(Settings(44400, false), {{1000, 2000}, {4000, 2000}}),
         {{Kind::Polyline, {100, 800}, {-5, 3}},
          {Kind::Polyline, {100, 800}, {-5, -3}},
          {Kind::Polyline, {400, 800}, {5, -3}},
          {Kind::Polyline, {400, 800}, {5, 3}}}},
        {"size indices beyond the tables are held to them",
         0,
         WithPoints(Settings(11197, false), {{1000, 2000}, {4000, 2000}}),
         {{Kind::Ellipse, {100, 800}, {6, 0}}, {Kind::Ellipse, {400, 800}, {6, 0}}}},
        {"radius: one mark at point 0",
         4,
         WithPoints(Settings(33311, false), {{1000, 2000}, {4000, 2000}}),
         {{Kind::Polyline, {100, 800}, {7, 4}}, {Kind::Polyline, {100, 800}, {7, -4}}}},
        {"perimeter: one mark at the leader's start",
         3,
         WithPoints({{10, 5}, {11, 200}, {12, 0}, {13, 0}, {14, 11110}, {42, 0}, {43, 0}},
                    {{1000, 2000}, {1000, 3000}, {2000, 3000}}),
         {{Kind::Ellipse, {100, 800}, {3, 0}}}},
        // Both marks point along the arc and away from it: at the start
        // (angle 0) down the screen, at the end (angle 90) to the left.
        {"angle of lines",
         angle(6).first,
         angle(6).second,
         {{Kind::Polyline, {300, 800}, {4, -7}},
          {Kind::Polyline, {300, 800}, {-4, -7}},
          {Kind::Polyline, {200, 700}, {7, 4}},
          {Kind::Polyline, {200, 700}, {7, -4}}}},
        {"angle of an arc",
         angle(7).first,
         angle(7).second,
         {{Kind::Polyline, {300, 800}, {4, -7}},
          {Kind::Polyline, {300, 800}, {-4, -7}},
          {Kind::Polyline, {200, 700}, {7, 4}},
          {Kind::Polyline, {200, 700}, {7, -4}}}},
        {"area: none", 8, {{10, 5}, {11, 200}, {12, 0}, {13, 0}, {14, 33311}, {40, 1000}, {41, 2000}}, {}},
        {"mark kinds beyond 4: none",
         0,
         WithPoints(Settings(55500, false), {{1000, 2000}, {4000, 2000}}),
         {}},
        {"a code far beyond five digits: D1 names no mark kind, the others are 0",
         0,
         WithPoints(Settings(1e9f, false), {{1000, 2000}, {4000, 2000}}),
         {}},
        // Fewer than two points would name point -1.
        {"distance of one point", 0, WithPoints(Settings(33311, false), {{1000, 2000}}), {}},
        {"distance of no point", 0, Settings(33311, false), {}},
        {"chain of one point", 2, WithPoints(Settings(33311, true), {{1000, 2000}}), {}},
        {"a point beyond index 40",
         0,
         [] {
             // Code 450 is the x of point (450 - 40) / 10 = 41. This one stray code suppresses the
             // marks of the two sound points as well.
             Codes codes = WithPoints(Settings(33311, false), {{1000, 2000}, {4000, 2000}});
             codes.push_back({450, 0});
             return codes;
         }(),
         {}},
    };
    for (const Case& c : cases) {
        // A new context for each row keeps the primitives of earlier rows out of the comparison
        // and lets the restored state be checked row by row.
        RecordingDeviceContext dc;
        DrawDimensionEntity(view_, dc, Dimension(c.subkind, c.codes), kDrawNormal, 0);
        EXPECT_EQ(Marks(dc), c.marks) << c.what;
        for (const RecordedPrimitive& p : dc.primitives) {
            // On the screen the marks are drawn one pixel wide and solid, although the entity has
            // pen number 3; the pen number sets the width in print only.
            EXPECT_EQ(p.pen, MakePen(PenStyle::Solid, 1, kOwn)) << c.what;
            if (p.kind == Kind::Ellipse) {
                EXPECT_EQ(p.brush, (BrushSpec{BrushStyle::Solid, kOwn})) << c.what;
            }
        }
        ExpectStateRestored(dc);
    }
}

TEST_F(DimensionPainter, DimmedLayersDeviceFlagAndPrintedSizes)
{
    EntityRecord d = Dimension(0, WithPoints(Settings(11140, false), {{1000, 2000}, {4000, 2000}}));
    d.layer = 1;
    DrawDimensionEntity(view_, dc_, d, kDrawNormal, 1);
    // The indexing below needs both dots, so the test stops here if one is missing.
    ASSERT_EQ(dc_.primitives.size(), 2u);
    EXPECT_EQ(dc_.primitives[0].pen.colour, kDimmedGrey);
    EXPECT_EQ(dc_.primitives[0].brush.colour, kDimmedGrey);
    // The first dot has size 4, hence radius 6 about (100, 800). Device flag 1 moves the box by
    // the prepared context's shift.
    EXPECT_EQ(dc_.primitives[0].box, (IntRect{94 + kDeviceShift.x, 794 + kDeviceShift.y, 106 + kDeviceShift.x,
                                              806 + kDeviceShift.y}));

    // In print a unit is a third of a millimetre whatever the resolution: the
    // barbs of size 4 are 5 mm long, the dots of size 4 have a radius of 2 mm; the pen
    // has the printed width of the dimension's pen number.
    ApplySettingStartValues();
    // The view's pixels per millimetre must be set to match each printer, because the painter
    // takes its sizes from the view. The tolerance of 0.1 mm is a little over one pixel at 300
    // dpi, which leaves room for rounding to whole pixels.
    for (const int dpi : {300, 600, 1200}) {
        RecordingDeviceContext printer({20000, 20000}, true, dpi);
        view_.m_printerPixelsPerMm = float(dpi) / 25.4f;
        DrawDimensionEntity(view_, printer,
                            Dimension(0, WithPoints(Settings(13044, false), {{1000, 2000}, {4000, 2000}}), 5),
                            kDrawNormal, 0);
        const std::vector<Mark> marks = Marks(printer);
        // Mark code 13044 gives one dot and one arrowhead of two barbs, so three marks in that
        // order.
        ASSERT_EQ(marks.size(), 3u) << dpi;
        EXPECT_NEAR(marks[0].reach.x / view_.m_printerPixelsPerMm, 2.0, 0.1) << dpi;
        EXPECT_NEAR(std::hypot(marks[1].reach.x, marks[1].reach.y) / view_.m_printerPixelsPerMm, 5.0, 0.1)
            << dpi;
        // Primitive 1 is the first barb. Its width is the millimetre width of pen 5 turned into
        // pixels and rounded to the nearest.
        EXPECT_EQ(printer.primitives[1].pen.width, int(view_.m_printerPixelsPerMm * g_penWidths[5] + 0.5f));
        ExpectStateRestored(printer);
    }
}

}  // namespace
