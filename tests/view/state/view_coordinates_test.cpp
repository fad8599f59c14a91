/*
 * Checks the conversion between world points in millimetres and whole logical units on the canvas,
 * and what rests on it: the scale bounds, pixels per module, the cursor position text and grid
 * snapping. The conversions take their ViewTransform as an argument, so a ViewState is built only
 * for the snapping test. That test also depends on global settings, which have to be set before
 * SnapToGrid is called. Expected values are mostly written out as numbers, so a change in rounding
 * or in the direction of an axis shows up at once.
 */
#include "view/state/view_coordinates.h"
#include "view/picking/grid_snap.h"
#include "view/state/view_state.h"

#include "model/global_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr ViewTransform kBase{};

TEST(ViewCoordinatesTest, WorldToLogicalOnTheCanvas)
{
    struct Case {
        ViewTransform t;
        float wx, wy;
        IntPoint logical;
    };
    // World y grows upward and logical y downward, so world 0 lies at 7253. The origin is
    // subtracted from x and added to y: -250 and 120 move (7744, 3953) to (7994, 4073). Rounding
    // comes before the flip: y = -500 scales to about -24.18, trunc(-23.68) is -23, and 7253 + 23
    // gives 7276.
    const Case cases[] = {
        {kBase, 0, 0, {0, 7253}},
        {kBase, kWorldWidth, kWorldHeight, {14506, 0}},  // the world fills the canvas
        {kBase, kDrawingOriginX, kDrawingOriginY, {7744, 3953}},
        {{kBaseScale, kBaseZoom, -250, 120, kCanvasHeight}, kDrawingOriginX, kDrawingOriginY, {7994, 4073}},
        {kBase, -1000, -500, {-47, 7276}},  // trunc(-47.85) = -47: toward zero, not down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.wx << ", " << c.wy);
        EXPECT_EQ(WorldToLogical(c.t, c.wx, c.wy), c.logical);
    }
}

TEST(ViewCoordinatesTest, LogicalPointsComeBackFromTheirWorldPoints)
{
    // (Where the world is negative, trunc(v + 0.5) rounds toward zero and the
    // way back may be one unit off, as the program has always done.)
    // At the largest scale a pixel is finer than the world's single
    // precision, and the way back may be one unit off.
    const struct {
        ViewTransform t;
        // The largest difference accepted on each axis, in logical units.
        int tolerance;
    } cases[] = {
        {kBase, 0},
        {{48.4f / 910.0f * 100.0f, kBaseZoom, 60000, 20000, kCanvasHeight}, 0},
        {{kMaxPixelsPerMm * kBaseZoom, kBaseZoom, 1 << 23, 1 << 22, kCanvasHeight}, 1},
    };
    for (const auto& c : cases) {
        for (const IntPoint p :
             {IntPoint{0, 0}, IntPoint{7253, 3626}, IntPoint{14505, 7252}, IntPoint{30, 7000}}) {
            const WorldPoint w = LogicalToWorld(c.t, p.x, p.y);
            const IntPoint back = WorldToLogical(c.t, w.x, w.y);
            EXPECT_LE(std::abs(back.x - p.x), c.tolerance) << c.t.scale << " at " << p.x << ", " << p.y;
            EXPECT_LE(std::abs(back.y - p.y), c.tolerance) << c.t.scale << " at " << p.x << ", " << p.y;
        }
    }
    EXPECT_EQ(LogicalToWorld(kBase, 0, 7253), (WorldPoint{0, 0}));
}

TEST(ViewCoordinatesTest, FarPointsAndHugeScalesSaturateInsteadOfWrapping)
{
    const ViewTransform huge{1.0e12f, kBaseZoom, 0, 0, kCanvasHeight};
    EXPECT_EQ(WorldToLogical(huge, 1.0e7f, -1.0e7f), (IntPoint{kLogicalLimit, kLogicalLimit}));
    // The scaled y is limited before it is taken from 7253, hence 7253 - kLogicalLimit. In the
    // case above, 7253 + kLogicalLimit passes the limit again, so the result is limited too.
    EXPECT_EQ(WorldToLogical(huge, -1.0e7f, 1.0e7f), (IntPoint{-kLogicalLimit, 7253 - kLogicalLimit}));
    const ViewTransform farOrigin{kBaseScale, kBaseZoom, -kLogicalLimit, kLogicalLimit, kCanvasHeight};
    // In y the limited product and the origin cancel out, which leaves 7253; in x they add up to
    // twice the limit and are cut back.
    EXPECT_EQ(WorldToLogical(farOrigin, 1.0e30f, 1.0e30f), (IntPoint{kLogicalLimit, 7253}));
    EXPECT_EQ(SaturatingTrunc(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(SaturatingTrunc(-2.9f), -2);
}

TEST(ViewCoordinatesTest, ScaleStaysBetweenOnePixelPerModuleAndTheLargestScale)
{
    EXPECT_FLOAT_EQ(BoundScale(kBaseScale, kBaseZoom, 910), kBaseScale);
    EXPECT_FLOAT_EQ(BoundScale(0.0f, kBaseZoom, 910), kBaseZoom / 910);
    EXPECT_FLOAT_EQ(BoundScale(1.0e9f, kBaseZoom, 910), kMaxPixelsPerMm * kBaseZoom);
    // NaN compares false with everything, so it needs a defined result: the lower bound, the same
    // as for a scale of 0.
    EXPECT_FLOAT_EQ(BoundScale(std::numeric_limits<float>::quiet_NaN(), kBaseZoom, 910), kBaseZoom / 910);
    EXPECT_EQ(PixelsPerModule({BoundScale(1.0e-6f, kBaseZoom, 910)}, 910), 1);
    // At the largest scale the whole world still lies within 2^24 logical units.
    const ViewTransform largest{kMaxPixelsPerMm * kBaseZoom};
    EXPECT_LE(WorldToLogical(largest, kWorldWidth, 0).x, 1 << 24);
}

TEST(ViewCoordinatesTest, PixelsPerModuleAtTheBaseScale)
{
    EXPECT_EQ(PixelsPerModule(kBase, 910), 44);
    EXPECT_EQ(PixelsPerModule(kBase, 1000), 48);
}

// The text holds the distance from (160160, 68250), cut toward zero and right-aligned in seven
// characters; -160160 fills them all.
TEST(ViewCoordinatesTest, CursorPositionIsShownFromTheUserOrigin)
{
    struct Case {
        WorldPoint world;
        const char* x;
        const char* y;
    };
    const Case cases[] = {
        {{160160.9f, 68249.1f}, "X :      0", "Y :      0"},  // within 1 mm on either side
        {{160159.1f, 68250.6f}, "X :      0", "Y :      0"},
        {{160171.2f, 68250 - 2500.4f}, "X :     11", "Y :  -2500"},
        {{0, 0}, "X :-160160", "Y : -68250"},
    };
    for (const Case& c : cases) {
        const CursorPositionText text = FormatCursorPosition(c.world);
        EXPECT_EQ(text.x, c.x);
        EXPECT_EQ(text.y, c.y);
    }
}

TEST(ViewCoordinatesTest, GridSnapTakesPointsWithinHalfAStep)
{
    ApplySettingStartValues();
    g_gridDivisor = 2;  // steps of 455
    ViewState view;
    struct Case {
        float x, y;
        int result;
        float sx, sy;
    };
    // 1000 is 90 from 910 and 1300 is 65 from 1365, both under the half step of 227.5. In the
    // second case y = 0 lies on a line, but x decides that nothing is snapped.
    const Case cases[] = {
        {1000, 1300, 1, 910, 1365},
        {682.5f, 0, 0, 682.5f, 0},  // exactly halfway: not snapped, unchanged
        {-1000, -1300, 1, -910, -1365},
        {-300, 300, 1, -455, 455},  // within the first step below 0
    };
    for (const Case& c : cases) {
        // Starting from 0 shows that the outputs are written even when nothing snaps: 682.5 has to
        // arrive in x.
        float x = 0, y = 0;
        EXPECT_EQ(view.SnapToGrid(c.x, c.y, x, y), c.result) << c.x;
        EXPECT_EQ(x, c.sx);
        EXPECT_EQ(y, c.sy);
    }
    view.m_gridOn = 0;
    float x = 0, y = 0;
    EXPECT_EQ(view.SnapToGrid(1000, 1300, x, y), 0);
    EXPECT_EQ(x, 1000);
    // The divisor is global and outlives this test, so it is put back to 1 for the tests that run
    // after it in the same process.
    g_gridDivisor = 1;
}

}  // namespace
