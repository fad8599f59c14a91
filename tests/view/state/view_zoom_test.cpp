/*
 * Checks the three ways of choosing a new view: stepping in or out around an anchor, zooming to a
 * dragged band, and framing the whole drawing. ZoomStep and ZoomToRect take a ViewTransform and
 * return a new one, or nothing when the request is refused, so the tests chain steps by feeding
 * each result into the next call. FitAllExtents works on an entity list instead and returns world
 * extents, again optional. Scales are mostly given as pixels per module of 910 mm, and positions
 * are compared through LogicalToWorld and WorldToLogical with one unit of tolerance for rounding.
 */
#include "view/state/view_zoom.h"

#include "model/drawn_box.h"
#include "model/entity_list.h"
#include "support/drawing_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr float kModule = 910.0f;
constexpr ViewTransform kBase{};

// Gives the transform with p pixels to a module, all else at its default; 44 is the base scale.
ViewTransform AtPixelsPerModule(int p)
{
    return {float(p) / kModule * kBaseZoom};
}

// A step multiplies the whole pixel count, not the exact scale, by 1.1 or 0.9. The first gives 44
// x 1.1 = 48.4, which counts as 48, so the second gives 48 x 1.1 = 52.8 and not 53.24. Outward, 44
// x 0.9 = 39.6.
TEST(ViewZoomTest, ZoomInStepsFrom44To48PixelsAndThenBy52Point8)
{
    const auto first = ZoomStep(kBase, kModule, ZoomDirection::In, {7753, 3876});
    ASSERT_TRUE(first);
    EXPECT_FLOAT_EQ(first->scale, 48.4f / kModule * kBaseZoom);
    EXPECT_EQ(PixelsPerModule(*first, kModule), 48);
    const auto second = ZoomStep(*first, kModule, ZoomDirection::In, {7753, 3876});
    ASSERT_TRUE(second);
    EXPECT_FLOAT_EQ(second->scale, 52.8f / kModule * kBaseZoom);
    const auto out = ZoomStep(kBase, kModule, ZoomDirection::Out, {7753, 3876});
    ASSERT_TRUE(out);
    EXPECT_FLOAT_EQ(out->scale, 39.6f / kModule * kBaseZoom);
}

TEST(ViewZoomTest, ZoomStopsBeyondItsLimits)
{
    struct Case {
        int pixels;
        ZoomDirection direction;
        bool zooms;
    };
    // The limits apply to the count before the step: 270 may still zoom in and 18 may still zoom
    // out, one pixel further and the step is refused.
    const Case cases[] = {
        {270, ZoomDirection::In, true},
        {271, ZoomDirection::In, false},
        {18, ZoomDirection::Out, true},
        {17, ZoomDirection::Out, false},
    };
    for (const Case& c : cases) {
        const ViewTransform t = AtPixelsPerModule(c.pixels);
        // The helper's scale is a float, so this makes sure it really yields the count meant; one
        // pixel off would test the wrong side of a limit.
        ASSERT_EQ(PixelsPerModule(t, kModule), c.pixels);
        EXPECT_EQ(ZoomStep(t, kModule, c.direction, {100, 100}).has_value(), c.zooms) << c.pixels;
    }
}

TEST(ViewZoomTest, SmallScalesStillZoomInByAtLeastOnePixelPerModule)
{
    // 1.1 x 4 = 4.4 would be 4 again, and PageUp would stop working after
    // fitting a large site.
    ViewTransform t = AtPixelsPerModule(1);
    for (int expected = 2; expected <= 10; ++expected) {
        const auto zoomed = ZoomStep(t, kModule, ZoomDirection::In, {500, 300});
        ASSERT_TRUE(zoomed);
        t = *zoomed;
        EXPECT_EQ(PixelsPerModule(t, kModule), expected);
    }
    // From 10 on, ten per cent is itself a whole pixel: 10 x 1.1 = 11.
    EXPECT_EQ(PixelsPerModule(*ZoomStep(t, kModule, ZoomDirection::In, {500, 300}), kModule), 11);
}

TEST(ViewZoomTest, TheWorldPointUnderTheAnchorStaysThere)
{
    const ViewTransform starts[] = {
        kBase, {7.3f, kBaseZoom, 5000, -2000, kCanvasHeight}, AtPixelsPerModule(30)};
    for (const ViewTransform& start : starts) {
        for (const IntPoint anchor : {IntPoint{7753, 3876}, IntPoint{12, 7000}, IntPoint{14000, 40}}) {
            ViewTransform t = start;
            for (int step = 0; step < 6; ++step) {
                // The world point is taken afresh before each step, so the tolerance covers the
                // rounding of one step and not the sum of six.
                const WorldPoint w = LogicalToWorld(t, anchor.x, anchor.y);
                // Two steps in, then one out, twice over, so both directions are tried at changing
                // scales.
                const auto zoomed =
                    ZoomStep(t, kModule, step % 3 == 2 ? ZoomDirection::Out : ZoomDirection::In, anchor);
                ASSERT_TRUE(zoomed);
                t = *zoomed;
                const IntPoint back = WorldToLogical(t, w.x, w.y);
                EXPECT_LE(std::abs(back.x - anchor.x), 1);
                EXPECT_LE(std::abs(back.y - anchor.y), 1);
            }
        }
    }
}

TEST(ViewZoomTest, BandsUnderTenUnitsZoomNothing)
{
    // The first band is 9 wide and the second 9 high, dragged upward; one short side is enough to
    // refuse it, however long the other is. Exactly 10 by 10 is accepted. The empty snap leaves
    // the corners where they are.
    EXPECT_FALSE(ZoomToRect(kBase, {100, 100, 109, 300}, {1000, 500}, kModule, {}));
    EXPECT_FALSE(ZoomToRect(kBase, {100, 300, 400, 291}, {1000, 500}, kModule, {}));
    EXPECT_TRUE(ZoomToRect(kBase, {100, 100, 110, 110}, {1000, 500}, kModule, {}));
}

TEST(ViewZoomTest, TheBandFillsTheWindowInItsLargerDirectionAndKeepsItsCentre)
{
    struct Case {
        BandRect band;
        float ratio;
    };
    // The band's own longer side picks the direction, not its shape compared with the window. At
    // 300 by 290 the width wins, 1000 / 300 = 3.33, and the height becomes 967 in a window of 500.
    // At 100 by 300 the height wins with 500 / 300.
    const Case cases[] = {
        {{7000, 3500, 7300, 3790},
         1000.0f / 300.0f},  // wider than high: the width, though the height overflows
        {{7300, 3790, 7000, 3500}, 1000.0f / 300.0f},  // dragged the other way
        {{7000, 3500, 7100, 3800}, 500.0f / 300.0f},   // higher than wide: the height
    };
    for (const Case& c : cases) {
        const auto zoomed = ZoomToRect(kBase, c.band, {1000, 500}, kModule, {});
        ASSERT_TRUE(zoomed);
        EXPECT_FLOAT_EQ(zoomed->scale, kBaseScale * c.ratio);
        // The centre is worked out in world units because the zoom changes what a logical point
        // stands for; the same world point must land on the same logical point before and after.
        const WorldPoint a = LogicalToWorld(kBase, std::min(c.band.anchorX, c.band.cornerX),
                                            std::min(c.band.anchorY, c.band.cornerY));
        const WorldPoint b = LogicalToWorld(kBase, std::max(c.band.anchorX, c.band.cornerX),
                                            std::max(c.band.anchorY, c.band.cornerY));
        const IntPoint before = WorldToLogical(kBase, (a.x + b.x) / 2, (a.y + b.y) / 2);
        const IntPoint after = WorldToLogical(*zoomed, (a.x + b.x) / 2, (a.y + b.y) / 2);
        EXPECT_LE(std::abs(after.x - before.x), 1);
        EXPECT_LE(std::abs(after.y - before.y), 1);
    }
}

TEST(ViewZoomTest, AWholeBandFitsTheWindowInBothDirections)
{
    const auto zoomed = ZoomToRect(kBase, {7000, 3500, 7300, 3790}, {1000, 500}, kModule, {}, BandFit::Whole);
    ASSERT_TRUE(zoomed);
    // BandFit::Whole takes the smaller ratio: 500 / 290 = 1.72 rather than 1000 / 300 = 3.33, so
    // the width becomes 517 of 1000 and nothing is cut off.
    EXPECT_FLOAT_EQ(zoomed->scale, kBaseScale * 500.0f / 290.0f);
}

TEST(ViewZoomTest, TheBandCornersAreSnapped)
{
    int calls = 0;
    // Snapping works on world points, here to a 1000 mm raster, and is called once for each of the
    // two corners.
    const GridSnap snap = [&](WorldPoint p) {
        ++calls;
        return WorldPoint{std::round(p.x / 1000) * 1000, std::round(p.y / 1000) * 1000};
    };
    const auto zoomed = ZoomToRect(kBase, {7000, 3500, 7300, 3600}, {1000, 500}, kModule, snap);
    ASSERT_TRUE(zoomed);
    EXPECT_EQ(calls, 2);
}

TEST(ViewZoomTest, RepeatedSmallBandsStopAtTheLargestScale)
{
    // Without a bound a few of these overflowed 32-bit logical coordinates.
    ViewTransform t = kBase;
    // Each band of 10 by 10 asks for at least 50 times the scale, so the bound is reached early.
    // Unlike ZoomStep at its limit, ZoomToRect still returns a transform there.
    for (int i = 0; i < 12; ++i) {
        const auto zoomed = ZoomToRect(t, {7000, 3500, 7010, 3510}, {1000, 500}, kModule, {});
        ASSERT_TRUE(zoomed);
        t = *zoomed;
    }
    EXPECT_FLOAT_EQ(t.scale, kMaxPixelsPerMm * kBaseZoom);
    const WorldPoint w = LogicalToWorld(t, 7005, 3505);
    EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
    const IntPoint back = WorldToLogical(t, w.x, w.y);
    EXPECT_LE(std::abs(back.x - 7005), 1);
}

// Builds a drawing in list_ through draw_. The list has to be declared first, since members are
// initialised in that order and the builder is constructed from it.
class FitAllExtentsTest : public ::testing::Test {
protected:
    // Takes the bare box of the drawing and adds the margin of one module that FitAllExtents
    // leaves on each side. The ASSERT ends only this helper, before an empty result would be
    // dereferenced.
    void ExpectExtents(DrawnBox drawn) const
    {
        const std::optional<WorldExtents> e = FitAllExtents(list_, kModule);
        ASSERT_TRUE(e);
        EXPECT_FLOAT_EQ(e->minX, float(drawn.minX - kModule));
        EXPECT_FLOAT_EQ(e->minY, float(drawn.minY - kModule));
        EXPECT_FLOAT_EQ(e->maxX, float(drawn.maxX + kModule));
        EXPECT_FLOAT_EQ(e->maxY, float(drawn.maxY + kModule));
    }
    EntityList list_;
    DrawingBuilder draw_{list_};
};

// The list grows from check to check, so each one shows that the element just added still gives
// nothing to fit. The last line is 4000 wide but has no height, and the margin does not make up
// for that.
TEST_F(FitAllExtentsTest, ADrawingWithNothingToMeasureHasNothingToFit)
{
    EXPECT_FALSE(FitAllExtents(list_, kModule));
    draw_.Module(kModule);
    EXPECT_FALSE(FitAllExtents(list_, kModule));
    draw_.Line(-9999999, 500, 9999999, 500, EK_HORIZONTAL_LINE);  // spans the area whatever it marks
    EXPECT_FALSE(FitAllExtents(list_, kModule));
    draw_.Line(0, 500, 4000, 500);  // no height
    EXPECT_FALSE(FitAllExtents(list_, kModule));
}

TEST_F(FitAllExtentsTest, EveryElementCountsByWhatItDrawsWhateverItsStateFloorAndLayer)
{
    draw_.Module(kModule);
    EntityRecord* line = draw_.Line(1000, 2000, 3000, 2500);
    line->state = ES_MARKED_FOR_REMOVAL;
    line->floor = 2;
    line->layer = 19;
    draw_.Arc(4000, 5000, 100, 0, 90);  // by its sweep
    draw_.Points(EK_WIDE_LINE, {{-2000, 1500}, {-1000, 1500}});
    draw_.Point(0, -300);
    // By its glyphs, past the other elements on the right.
    const EntityRecord* text = draw_.Text(6000, 0, 300, 300, 0, "ABC");
    const std::optional<DrawnBox> glyphs = DrawnBoxOf(ValuesOf(*text));
    // The text has to reach past x = 6000, or it would not be the element that sets the right edge
    // below.
    ASSERT_TRUE(glyphs && glyphs->maxX > 6000);
    // The left edge comes from the wide line, the top from the arc (5000 + 100), and the bottom
    // from the point or the glyphs, whichever is lower.
    ExpectExtents({-2000, std::min(-300.0, glyphs->minY), glyphs->maxX, 5100});
}

// A drawing opened from a file may hold elements that lie outside the
// drawing area; they take no part, and fit-all frames the plan.
TEST_F(FitAllExtentsTest, ElementsOutsideTheDrawingAreaDoNotHideThePlan)
{
    const struct {
        const char* name;
        std::int16_t kind;
        std::vector<float> values;
        std::vector<std::int16_t> codes;
    } cases[] = {
        {"a point at 1e13", EK_POINT, {1e13f, 0}, {10, 20}},
        {"a point past the area's lower left", EK_POINT, {-2e7f, -2e7f}, {10, 20}},
        {"a circle of 99 km", EK_CIRCLE, {160160, 68250, 9.9e7f}, {10, 20, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share the fixture's list, so it is emptied and the module added again each
        // time.
        list_.Clear();
        draw_.Module(kModule);
        draw_.Line(100000, 60000, 103000, 62000);
        draw_.AddStored(c.kind, 0, c.values, c.codes);
        // Only the line counts: with the margin the frame runs from (99090, 59090) to (103910,
        // 62910).
        ExpectExtents({100000, 60000, 103000, 62000});
    }
}

}  // namespace
