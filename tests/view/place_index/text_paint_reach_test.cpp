// The reach of a text (paint_reach.h) against the ink its painter puts on a
// QtDeviceContext image: texts in every face the tests use, a proportional
// face and one that is not installed, in Latin and Japanese, wide and narrow,
// in every style, turned to many angles, drawn large enough that the reach in
// world units must hold their ink alone, within the rounding of a pixel.
#include "platform/cp932.h"
#include "platform/qt/qt_device_context.h"
#include "support/image_pixels.h"
#include "view/painters/entity_painters.h"
#include "view/place_index/paint_reach.h"
#include "view/state/view_state.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

constexpr int kSide = 900;
// The anchor, world (0, 0), at the middle of the image.
constexpr int kMiddle = kSide / 2;
// A text's font height in pixels: large beside the pixel's rounding.
constexpr double kFontPixels = 24.0;
// The furthest a text is drawn from the anchor, what its cells ask for.
constexpr double kFittingPixels = 200.0;
// The anchor and the font size round to whole pixels; a room label's halo
// is a pixel beside its text.
constexpr int kRoundingPixels = 2;

TEST(TextPaintReach, HoldsTheInkOfEveryTextTurnedInEveryFaceAndStyle)
{
    const std::array<std::string, 5> faces = {kDefaultFontName, "IPAMincho", "IPAPGothic", "DejaVu Sans",
                                              "NoSuchFace"};
    const std::array<std::string, 8> strings = {
        "AB",
        "WWWWWWWW",
        "@@@%%%mmm",
        "iiiiiiiiil",
        "\xef\xbc\x96\xe5\xb8\x96 \xe5\x92\x8c\xe5\xae\xa4",  // ６帖 和室
        "gjpqy_|\xc2\xa5",
        "\xef\xbc\xb7\xef\xbc\xad\xef\xbc\xa0\xe2\x96\xa0",     // full-width Ｗ, Ｍ, ＠, ■
        "Wm\xe6\xbc\xa2\xe5\xad\x97\xef\xbd\xb6\xef\xbe\x85"};  // 漢字 and half-width kana
    struct Size {
        std::int16_t style;
        float height, width;
    };
    // A negative height asks for a font of that em rather than that cell.
    const std::array<Size, 9> sizes = {{{0, 300, 300},
                                        {0, -300, 300},
                                        {0, -300, 0},
                                        {0, 100, 500},
                                        {0, 500, 60},
                                        {0, 300, 0},
                                        {1, 300, 200},
                                        {2, 120, 40},
                                        {1, 900, 500}}};
    const std::array<float, 9> angles = {0.05f, 30.0f, 90.0f, 145.5f, 180.0f, 270.0f, 333.3f, -45.0f, 1e-3f};
    const EntityPainter paint = DispatchPainterOf(EK_TEXT);
    ASSERT_NE(paint, nullptr);
    int drawn = 0;
    for (const std::string& face : faces) {
        for (const std::string& utf8 : strings) {
            for (const Size& size : sizes) {
                for (const float angle : {0.0f, angles[std::size_t(drawn) % angles.size()]}) {
                    EntityRecord text;
                    text.kind = EK_TEXT;
                    text.subkind = size.style;
                    text.category = drawn % 3 == 0 ? CATEGORY_ROOM : CATEGORY_PLAIN;
                    text.values = {0.0f, 0.0f, size.height, size.width, angle};
                    text.valueCount = 5;
                    text.text = Utf8ToCp932(utf8);
                    text.fontName = face;
                    const PaintReach reach = PaintReachOf(text, 100.0);

                    // The font kFontPixels high, or smaller where the string
                    // would not fit well within the image.
                    const double fontHeight = size.style == 0 ? std::fabs(size.height) : 2.0 * size.width;
                    const double cellWidth = size.style == 0 ? size.width / 2.0 : size.width;
                    const double length = double(text.text.size()) * std::max(cellWidth, fontHeight);
                    const float mmPerPixel =
                        float(std::max(fontHeight / kFontPixels, (fontHeight + length) / kFittingPixels));
                    ViewState view;
                    view.SetTransform({100.0f / mmPerPixel, 100.0f, -kMiddle, -kMiddle, kSide});
                    QImage image(kSide, kSide, QImage::Format_RGB32);
                    image.fill(Qt::white);
                    {
                        QtDeviceContext dc(image);
                        paint(view, dc, text, kDrawNormal, 1);
                    }
                    ++drawn;
                    const QRect ink = InkBounds(image, qRgb(255, 255, 255));
                    const std::string what = face + " \"" + utf8 + "\" style " + std::to_string(size.style) +
                                             " " + std::to_string(size.height) + " x " +
                                             std::to_string(size.width) + " at " + std::to_string(angle);
                    ASSERT_FALSE(ink.isNull()) << what << " drew nothing";
                    ASSERT_TRUE(image.rect().adjusted(1, 1, -1, -1).contains(ink))
                        << what << " touches the edge";
                    const IntPoint low = view.WorldToLogical(reach.minX, reach.minY);
                    const IntPoint high = view.WorldToLogical(reach.maxX, reach.maxY);
                    EXPECT_GE(ink.left(), low.x - kRoundingPixels) << what;
                    EXPECT_LE(ink.right(), high.x + kRoundingPixels) << what;
                    EXPECT_GE(ink.top(), high.y - kRoundingPixels) << what;
                    EXPECT_LE(ink.bottom(), low.y + kRoundingPixels) << what;
                }
            }
        }
    }
}

}  // namespace
