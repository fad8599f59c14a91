#include "view/state/view_zoom.h"

#include "model/entity_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr float kModule = 910.0f;
constexpr ViewTransform kBase{};

ViewTransform AtPixelsPerModule(int p)
{
    return {float(p) / kModule * kBaseZoom};
}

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
    const Case cases[] = {
        {270, ZoomDirection::In, true},
        {271, ZoomDirection::In, false},
        {18, ZoomDirection::Out, true},
        {17, ZoomDirection::Out, false},
    };
    for (const Case& c : cases) {
        const ViewTransform t = AtPixelsPerModule(c.pixels);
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
                const WorldPoint w = LogicalToWorld(t, anchor.x, anchor.y);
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
    EXPECT_FLOAT_EQ(zoomed->scale, kBaseScale * 500.0f / 290.0f);
}

TEST(ViewZoomTest, TheBandCornersAreSnapped)
{
    int calls = 0;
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

class FitAllExtentsTest : public ::testing::Test {
protected:
    void AddModuleRecord()
    {
        const std::int16_t codes[] = {10, 20, 30};
        const float values[] = {0, 0, kModule};
        list_.AddEntity({EK_MODULE, 0, 0, 0, 0, 0, 3}, codes, 0, values);
    }
    EntityRecord* Add(std::int16_t kind, std::vector<std::int16_t> codes, std::vector<float> values)
    {
        list_.AddEntity({kind, 0, 0, 0, 0, 0, std::int16_t(values.size())}, codes, 0, values);
        return list_.last();
    }
    EntityList list_;
};

TEST_F(FitAllExtentsTest, ANewDrawingHasNothingToFit)
{
    EXPECT_FALSE(FitAllExtents(list_, kModule));
    AddModuleRecord();
    EXPECT_FALSE(FitAllExtents(list_, kModule));
    Add(EK_TEXT, {10, 20}, {5000, 5000});  // texts do not count
    EXPECT_FALSE(FitAllExtents(list_, kModule));
}

TEST_F(FitAllExtentsTest, EveryPointLineBandCircleAndArcCountsWhateverItsStateFloorAndLayer)
{
    AddModuleRecord();
    EntityRecord* line = Add(EK_LINE, {10, 20, 11, 21}, {1000, 2000, 3000, 2500});
    line->state = ES_MARKED_FOR_REMOVAL;
    line->floor = 2;
    line->layer = 19;
    Add(EK_ARC, {40, 10, 20, 50, 51}, {100, 4000, 5000, 0, 90});  // as its whole circle
    Add(EK_WIDE_LINE, {10, 20, 10, 20}, {-2000, 1500, -1000, 1500});
    Add(EK_POINT, {10, 20}, {0, -300});
    const auto e = FitAllExtents(list_, kModule);
    ASSERT_TRUE(e);
    EXPECT_FLOAT_EQ(e->minX, -2000 - kModule);
    EXPECT_FLOAT_EQ(e->minY, -300 - kModule);
    EXPECT_FLOAT_EQ(e->maxX, 4100 + kModule);
    EXPECT_FLOAT_EQ(e->maxY, 5100 + kModule);
}

TEST_F(FitAllExtentsTest, FarAwayOrFlatDrawingsAreNotFitted)
{
    Add(EK_LINE, {10, 20, 11, 21}, {0, 500, 4000, 500});  // no height
    EXPECT_FALSE(FitAllExtents(list_, kModule));
    Add(EK_POINT, {10, 20}, {-1.0e7f, 0});
    EXPECT_FALSE(FitAllExtents(list_, kModule));
}

}  // namespace
