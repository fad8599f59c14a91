// The geometry behind the painters of lines, bands and circles: clipping to
// the window, the band's edge rings, what a circle or arc record draws, and
// the screen pens of the draw target.
#include "model/circle_figure.h"
#include "view/figures/band_rings.h"
#include "view/figures/segment_clipping.h"
#include "view/painters/linear_painting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(ClipSegmentToRect, KeepsWhatLiesInTheWindowAndNothingOfASegmentOutsideIt)
{
    // The window from (100, 50) to (300, 150).
    struct Case {
        float x1, y1, x2, y2;
        int result;
        float cx1, cy1, cx2, cy2;
    } const cases[] = {
        {120, 60, 280, 140, 0, 120, 60, 280, 140},                  // inside: unchanged
        {200, 100, 500, 100, 0, 200, 100, 300, 100},                // out through the right edge
        {500, 100, 200, 100, 0, 300, 100, 200, 100},                // the first end outside
        {0, 0, 400, 200, 0, 100, 50, 300, 150},                     // corner to corner
        {200, -1e9f, 200, 1e9f, 0, 200, 50, 200, 150},              // vertical, a million kilometres
        {150, 0, 150.003f, 300, 0, 150.0005f, 50, 150.0015f, 150},  // all but vertical
        {0, 120, 50, 125, 1, 0, 120, 50, 125},                      // stops short of the window on its line
        {350, 160, 400, 200, 1, 350, 160, 400, 200},                // wholly outside
    };
    for (const Case& c : cases) {
        float x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        ASSERT_EQ(ClipSegmentToRect(100, 50, 300, 150, x1, y1, x2, y2), c.result) << c.x1 << ", " << c.y1;
        EXPECT_NEAR(x1, c.cx1, 1e-3) << c.x1 << ", " << c.y1;
        EXPECT_NEAR(y1, c.cy1, 1e-3) << c.x1 << ", " << c.y1;
        EXPECT_NEAR(x2, c.cx2, 1e-3) << c.x1 << ", " << c.y1;
        EXPECT_NEAR(y2, c.cy2, 1e-3) << c.x1 << ", " << c.y1;
    }
    // A line kilometres long is cut as exactly as a short one: where
    // y = x / 2 + 64 enters the window and where it leaves at the top.
    float x1 = -float(1 << 30), y1 = -float(1 << 29) + 64, x2 = float(1 << 30), y2 = float(1 << 29) + 64;
    ASSERT_EQ(ClipSegmentToRect(100, 50, 300, 150, x1, y1, x2, y2), 0);
    EXPECT_FLOAT_EQ(x1, 100);
    EXPECT_FLOAT_EQ(y1, 114);
    EXPECT_FLOAT_EQ(x2, 172);
    EXPECT_FLOAT_EQ(y2, 150);
}

TEST(OffsetRings, MoveEveryCornerHalfTheBandToEitherSide)
{
    // A clockwise room (world y up), as the room tools make them, with its
    // first corner repeated.
    const Point2 ring[] = {{0, 0}, {0, 300}, {400, 300}, {400, 0}, {0, 0}};
    const std::span<const Point2> corners = RingCorners(ring);
    ASSERT_EQ(corners.size(), 4u);
    const BandRings rings = OffsetRings(corners, 50);
    EXPECT_EQ(rings.left, (std::vector<Point2>{{-50, -50}, {-50, 350}, {450, 350}, {450, -50}}));
    EXPECT_EQ(rings.right, (std::vector<Point2>{{50, 50}, {50, 250}, {350, 250}, {350, 50}}));

    // A corner on a straight run and a doubled corner stay on the centre line.
    const Point2 odd[] = {{0, 0}, {0, 150}, {0, 300}, {400, 300}, {400, 300}, {400, 0}};
    const BandRings moved = OffsetRings(odd, 50);
    EXPECT_EQ(moved.left[1], (Point2{0, 150}));
    EXPECT_EQ(moved.left[3], (Point2{400, 300}));
    EXPECT_EQ(moved.left[4], (Point2{400, 300}));
    EXPECT_EQ(moved.left[0], (Point2{-50, -50}));

    // An unclosed ring counts all its points as corners.
    EXPECT_EQ(RingCorners(std::span<const Point2>(ring, 4)).size(), 4u);
}

EntityRecord Circle(std::int16_t kind, std::int16_t direction, float start, float end)
{
    EntityRecord e;
    e.kind = kind;
    e.subkind = direction;
    // Any order of the codes.
    e.codes = {50, 40, 20, 10, 51};
    e.values = {start, 100, 70000, 150000, end};
    return e;
}

TEST(ReadCircleFigure, WholeCirclesAndTheWayArcsRun)
{
    struct Case {
        std::int16_t kind, direction;
        float start, end;
        bool full;
        double from, to;
    } const cases[] = {
        {EK_CIRCLE, 0, 30, 60, true, 60, 30},
        {EK_ARC, 1, 0, 90, false, 0, 90},
        {EK_ARC, -1, 0, 90, false, 90, 0},  // the three quarters from 90 on to 360
        {EK_ARC, 0, 0, 90, false, 90, 0},
        {EK_ARC, 1, 10.2f, 10.7f, false, 10.2f, 10.7f},  // half a degree in one whole degree
        {EK_ARC, -1, 10.2f, 10.2f, true, 0, 0},
        {EK_ARC, 1, 0, 360, true, 0, 360},
        {EK_ARC, -1, 360, 0, true, 0, 360},
        {EK_ARC, 1, 359.9f, 0.5f, false, 359.9f, 0.5f},
    };
    for (const Case& c : cases) {
        const std::optional<CircleFigure> f = ReadCircleFigure(Circle(c.kind, c.direction, c.start, c.end));
        ASSERT_TRUE(f) << c.start << ".." << c.end;
        EXPECT_EQ(f->centreX, 150000);
        EXPECT_EQ(f->centreY, 70000);
        EXPECT_EQ(f->radius, 100);
        EXPECT_EQ(f->fullCircle, c.full) << c.start << ".." << c.end;
        if (c.full) continue;
        EXPECT_DOUBLE_EQ(f->fromDegrees, c.from) << c.start << ".." << c.end;
        EXPECT_DOUBLE_EQ(f->toDegrees, c.to) << c.start << ".." << c.end;
    }
    EntityRecord broken = Circle(EK_CIRCLE, 0, 0, 0);
    broken.values[1] = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(ReadCircleFigure(broken));
    EntityRecord bare;
    bare.kind = EK_CIRCLE;
    EXPECT_EQ(ReadCircleFigure(bare)->radius, 0);
}

TEST(DrawTargetScreenPen, WidensWithTheDrawTarget)
{
    struct Case {
        std::int16_t penCode;
        int drawTarget;
        PenStyle style;
        int width;
    } const cases[] = {
        {3, 1, PenStyle::Solid, 0},  {3, 2, PenStyle::Solid, 2},       {83, 3, PenStyle::Solid, 3},
        {13, 2, PenStyle::Dot, 0},   {43, 2, PenStyle::DashDotDot, 0}, {51, 1, PenStyle::Solid, 2},
        {62, 2, PenStyle::Solid, 8}, {77, 2, PenStyle::Solid, 16},
    };
    for (const Case& c : cases) {
        const PenSpec pen = DrawTargetScreenPen(c.penCode, kDrawNormal, 0x112233, c.drawTarget);
        EXPECT_EQ(pen.style, c.style) << c.penCode << " at " << c.drawTarget;
        EXPECT_EQ(pen.width, c.width) << c.penCode << " at " << c.drawTarget;
        EXPECT_EQ(pen.colour, 0x112233u);
    }
}

}  // namespace
