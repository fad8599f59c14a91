#include "view/figures/text_layout.h"

#include "model/entity_record.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(TextLayout, TheTopLeftCornerTurnsWithTheTextAboutItsBaselineCorner)
{
    struct Case {
        float angle;
        double x, y;
    } const cases[] = {
        {0.0f, 1000.0, 2300.0},
        {0.05f, 1000.0, 2300.0},   // within a tenth of a degree: straight above
        {-0.1f, 1000.0, 2300.0},   // exactly a tenth: still straight above
        {90.0f, 700.0, 2000.0},    // reads upwards: the top is to the left
        {180.0f, 1000.0, 1700.0},  // upside down: the top is below
        {30.0f, 1000.0 - 150.0, 2000.0 + 259.8076},
    };
    for (const Case& c : cases) {
        const Point2 corner = TextTopLeft(1000.0f, 2000.0f, 300.0f, c.angle);
        EXPECT_NEAR(corner.x, c.x, 1e-3) << c.angle;
        EXPECT_NEAR(corner.y, c.y, 1e-3) << c.angle;
    }
    // A huge stored height stays a float.
    const Point2 far =
        TextTopLeft(0.0f, std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), 0);
    EXPECT_EQ(far.y, double(std::numeric_limits<float>::max()));
}

TEST(TextLayout, FontCellByTextStyle)
{
    struct Case {
        int style, height, width;
        TextCellSize cell;
    } const cases[] = {
        {0, 29, 29, {29, 14}},  // half the width per half-width character, halved as integers
        {0, 40, 10, {40, 5}},  {1, 29, 15, {30, 15}},  // sized by the width alone: twice as high
        {7, 29, 15, {30, 15}}, {-1, 0, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        const TextCellSize cell = TextCellSizeOf(c.style, c.height, c.width);
        EXPECT_EQ(cell.height, c.cell.height) << c.style << " " << c.height << " " << c.width;
        EXPECT_EQ(cell.width, c.cell.width) << c.style << " " << c.height << " " << c.width;
    }
}

TEST(TextLayout, EscapementInWholeTenthsAndTheFontOfAText)
{
    EXPECT_EQ(TextEscapement(0.05f), 0);
    EXPECT_EQ(TextEscapement(30.0f), 300);
    EXPECT_EQ(TextEscapement(359.96f), 3599);
    EXPECT_EQ(TextEscapement(-45.0f), -450);
    EXPECT_EQ(TextEscapement(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_GT(TextEscapement(1e30f), 0);  // held, not undefined

    const FontSpec font = TextFont({40, 10}, 300, "IPAMincho");
    EXPECT_EQ(font.height, 40);
    EXPECT_EQ(font.width, 10);
    EXPECT_EQ(font.escapement, 300);
    EXPECT_EQ(font.orientation, 0);
    EXPECT_EQ(font.weight, 0);
    EXPECT_EQ(font.charSet, kShiftJisCharset);
    EXPECT_EQ(font.pitchAndFamily, 1);  // fixed pitch
    EXPECT_EQ(font.faceName, "IPAMincho");
    EXPECT_EQ(TextFont({40, 10}, 0, "").faceName, kDefaultFontName);
}

}  // namespace
