/*
 * Strokes closed rings through QtDeviceContext and through a plain QPainter, and wants the same
 * pixels from both. The random makers supply the rings; ContextStroke and QtStroke then draw one
 * ring with one pen and clip on white images of equal size. MitredRingOutline is asked separately
 * whether it has an outline for a ring, and the pictures must agree whether it has or not.
 */
#include "platform/qt/qt_device_context.h"
#include "platform/qt/qt_gdi_objects.h"
#include "platform/qt/qt_mitred_ring.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

constexpr COLORREF kBand = RGB(0, 0, 128);

// A rectangle, an L or a U of whole-pixel corners, closed, either way round;
// small sizes against the width make sides that fold over.
std::vector<IntPoint> RandomSquareRing(std::mt19937& random)
{
    auto any = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const int x = any(-30, 160), y = any(-30, 120), w = any(2, 90), h = any(2, 70);
    // With w and h at least 2 these ranges are never empty, and both arms of the shape stay at
    // least a pixel wide: w = 2 gives a = 1 and leaves 1.
    const int a = any(1, w - 1), d = any(1, h - 1);
    std::vector<IntPoint> ring;
    switch (any(0, 2)) {
        case 0:
            ring = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
            break;
        case 1:
            ring = {{x, y}, {x + a, y}, {x + a, y + d}, {x + w, y + d}, {x + w, y + h}, {x, y + h}};
            break;
        default: {
            const int gap = any(1, std::max(1, w - a - 1));
            // When a is w - 1 nothing is left for the gap, so the upper bound is held at 1. The
            // right arm is moved out by the gap and keeps its width of w - a.
            ring = {{x, y},           {x + a, y},       {x + a, y + d},       {x + a + gap, y + d},
                    {x + a + gap, y}, {x + w + gap, y}, {x + w + gap, y + h}, {x, y + h}};
        }
    }
    // Reversed while still open, then closed by repeating whichever corner now comes first.
    if (any(0, 1)) std::reverse(ring.begin(), ring.end());
    ring.push_back(ring.front());
    return ring;
}

std::vector<IntPoint> RandomSlantedRing(std::mt19937& random)
{
    auto any = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // The first side drops by s, at least 1, so the ring is never made of level and upright sides
    // alone. A large s can fold it: with h = 10 and s = 20 the fourth corner lies 10 above the
    // first.
    const int x = any(0, 120), y = any(0, 80), w = any(10, 80), h = any(10, 60), s = any(1, 20);
    return {{x, y}, {x + w, y + s}, {x + w - s, y + h}, {x - s / 2, y + h - s}, {x, y}};
}

// Qt's own stroke of the closed ring, as the reference.
QImage QtStroke(const std::vector<IntPoint>& ring, const PenSpec& spec, const QRect& clip)
{
    QImage image(220, 160, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainterPath path;
    path.moveTo(ring.front().x, ring.front().y);
    for (std::size_t i = 1; i < ring.size(); ++i) path.lineTo(ring[i].x, ring[i].y);
    // The ring already ends on its first point, so this closes the subpath without adding a side.
    path.closeSubpath();
    QPainter painter(&image);
    // A default QRect is null and stands for no clip here and in ContextStroke.
    if (!clip.isNull()) painter.setClipRect(clip);
    painter.setPen(ToQPen(spec));
    painter.drawPath(path);
    return image;
}

QImage ContextStroke(const std::vector<IntPoint>& ring, const PenSpec& spec, const QRect& clip)
{
    QImage image(220, 160, QImage::Format_RGB32);
    image.fill(Qt::white);
    QtDeviceContext dc(image);
    // QRect's right() and bottom() are the last pixels inside, while the context's rectangle
    // leaves its right and bottom out: a clip from 10, 70 wide, has right() 79 and is passed as
    // 80.
    if (!clip.isNull()) dc.IntersectClipRect({clip.left(), clip.top(), clip.right() + 1, clip.bottom() + 1});
    dc.SelectPen(spec);
    dc.BeginPath();
    dc.Polyline(ring);
    dc.EndPath();
    dc.StrokePath();
    return image;
}

}  // namespace

TEST(MitredRing, StrokesTheRingInThePixelsOfQtsPath)
{
    std::mt19937 random(49);
    int filled = 0;
    // The choices of ring, pen and clip go by 5, 7 and 3, which share no factor, so every
    // combination of them comes up within 105 rings.
    for (int i = 0; i < 1500; ++i) {
        const std::vector<IntPoint> ring = i % 5 == 4 ? RandomSlantedRing(random) : RandomSquareRing(random);
        // Pens of one pixel too, geometric and cosmetic: Qt strokes their
        // rings as polylines.
        const int width = std::uniform_int_distribution<int>(1, 13)(random);
        const PenSpec spec = i % 7 == 6 ? MakePen(PenStyle::Solid, 1, kBand)
                                        : MakeGeometricPen(width, kBand, PenEndCap::Square, PenJoin::Miter);
        QRect clip;
        if (i % 3 == 0)
            clip = QRect(std::uniform_int_distribution<int>(0, 120)(random),
                         std::uniform_int_distribution<int>(0, 80)(random), 70, 50);
        filled += MitredRingOutline(ring, width).has_value();
        ASSERT_EQ(ContextStroke(ring, spec, clip), QtStroke(ring, spec, clip))
            << "ring " << i << " width " << width;
    }
    // Most rings are filled, some fall back to Qt's stroker.
    EXPECT_GT(filled, 400);
    // The two bounds keep both ways of stroking in the test: more than 400 rings with an outline,
    // and more than 300 of the 1500 without.
    EXPECT_LT(filled, 1200);
}

TEST(MitredRing, LeavesToTheStrokerWhatItCannotFill)
{
    // The sides are 30 and 20 long, so a width of 20 already equals the shorter ones and is
    // refused.
    const std::vector<IntPoint> square = {{10, 10}, {40, 10}, {40, 30}, {10, 30}, {10, 10}};
    EXPECT_TRUE(MitredRingOutline(square, 5).has_value());
    EXPECT_FALSE(MitredRingOutline(square, 1)) << "one pixel";
    EXPECT_FALSE(MitredRingOutline(square, 20)) << "edges no longer than the width";
    EXPECT_FALSE(MitredRingOutline(std::span(square).first(4), 5)) << "open";
    const std::vector<IntPoint> straightCorner = {{10, 10}, {25, 10}, {40, 10}, {40, 30}, {10, 30}, {10, 10}};
    EXPECT_FALSE(MitredRingOutline(straightCorner, 5)) << "no turn at a corner";
    // A C whose lips come within 4 pixels of each other: a band of 6 folds its
    // inner side over where they meet.
    const std::vector<IntPoint> closingC = {{20, 20}, {70, 20}, {70, 42}, {60, 42}, {60, 30},
                                            {30, 30}, {30, 58}, {60, 58}, {60, 46}, {70, 46},
                                            {70, 68}, {20, 68}, {20, 20}};
    // Half the width falls on either side of the ring's line. At 2 the lips take 1 pixel each of
    // the 4 between them; at 6 they take 3 each and overlap, so there is no outline, yet the
    // picture must still be Qt's.
    for (int width : {2, 6}) {
        EXPECT_EQ(MitredRingOutline(closingC, width).has_value(), width == 2);
        const PenSpec spec = MakeGeometricPen(width, kBand, PenEndCap::Square, PenJoin::Miter);
        EXPECT_EQ(ContextStroke(closingC, spec, {}), QtStroke(closingC, spec, {})) << "width " << width;
    }
}
