#include "platform/qt/qt_cosmetic_line.h"
#include "platform/qt/qt_gdi_objects.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Pixels in the order of their rows, then columns.
using Pixels = std::vector<std::pair<int, int>>;

std::string Text(const Pixels& pixels)
{
    std::string text;
    for (const auto& [y, x] : pixels) text += "(" + std::to_string(x) + "," + std::to_string(y) + ") ";
    return text;
}

// Draws segments with Qt on a black image in the pen a one-pixel solid
// line is drawn with, and reads back the pixels each one set.
class QtLines {
public:
    explicit QtLines(int size) : image_(size, size, QImage::Format_RGB32)
    {
        image_.fill(Qt::black);
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        QPen pen = ToQPen(MakePen(PenStyle::Solid, 1, RGB(255, 255, 255)));
        painter_.setPen(pen);
    }

    Pixels Of(IntPoint a, IntPoint b)
    {
        painter_.drawLine(a.x, a.y, b.x, b.y);
        Pixels pixels;
        // Qt's pixels lie within two of the ends' box.
        const QRect box =
            QRect(QPoint(a.x, a.y), QPoint(b.x, b.y)).normalized().adjusted(-2, -2, 2, 2) & image_.rect();
        for (int y = box.top(); y <= box.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
            for (int x = box.left(); x <= box.right(); ++x) {
                if ((row[x] & 0xFFFFFFu) == 0) continue;
                pixels.emplace_back(y, x);
                row[x] = 0xFF000000u;
            }
        }
        return pixels;
    }

private:
    QImage image_;
    QPainter painter_;
};

Pixels Worked(IntPoint a, IntPoint b)
{
    Pixels pixels;
    ForEachCosmeticPixel(CosmeticLineOf(a, b), [&](int x, int y) { pixels.emplace_back(y, x); });
    std::sort(pixels.begin(), pixels.end());
    return pixels;
}

}  // namespace

TEST(CosmeticLine, EverySegmentBetweenThePointsOfASmallSquareHasQtsPixels)
{
    // Every pair of points of a 16-pixel square, either way round: every
    // slope a short segment can take, the level, upright and diagonal ones,
    // down to a single pixel's length.
    QtLines qt(32);
    constexpr int kLow = 8, kHigh = 23;
    for (int ay = kLow; ay <= kHigh; ++ay)
        for (int ax = kLow; ax <= kHigh; ++ax)
            for (int by = kLow; by <= kHigh; ++by)
                for (int bx = kLow; bx <= kHigh; ++bx) {
                    if (ax == bx && ay == by) continue;
                    const IntPoint a{ax, ay}, b{bx, by};
                    const Pixels expected = qt.Of(a, b);
                    ASSERT_EQ(Worked(a, b), expected) << "from " << ax << "," << ay << " to " << bx << ","
                                                      << by << ": Qt sets " << Text(expected);
                }
}

TEST(CosmeticLine, LongSegmentsOfEverySlopeHaveQtsPixels)
{
    // From the middle of an image to every point of a square's outline about
    // it and back, and between opposite points of the outline: every slope at
    // lengths where a truncated slope drifts, at the image's edges too.
    constexpr int kSize = 400;
    constexpr int kReach = 199;
    QtLines qt(kSize);
    const IntPoint middle{200, 200};
    std::vector<IntPoint> outline;
    for (int k = -kReach; k < kReach; ++k) {
        outline.push_back({middle.x + k, middle.y - kReach});
        outline.push_back({middle.x + kReach, middle.y + k});
        outline.push_back({middle.x - k, middle.y + kReach});
        outline.push_back({middle.x - kReach, middle.y - k});
    }
    for (const IntPoint& p : outline) {
        const IntPoint opposite{2 * middle.x - p.x, 2 * middle.y - p.y};
        for (const auto& [a, b] : {std::pair{middle, p}, std::pair{p, middle}, std::pair{p, opposite}}) {
            const Pixels expected = qt.Of(a, b);
            ASSERT_EQ(Worked(a, b), expected) << "from " << a.x << "," << a.y << " to " << b.x << "," << b.y;
        }
    }
}
