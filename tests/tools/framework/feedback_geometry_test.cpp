/*
 * Checks three helpers that turn device points into drawing feedback: the end of an orthogonal
 * rubber band, the label with a segment's length, and the circle standing on a diameter. Each test
 * runs a table of inputs through one helper and compares the results exactly, so the rounding and
 * the limits in the tables are part of what is fixed here.
 */
#include "tools/framework/feedback_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TEST(FeedbackGeometryTest, TheOrthogonalBandGoesAlongTheLargerOffsetATieHorizontal)
{
    struct Case {
        IntPoint current;
        int mode;
        IntPoint end;
        bool horizontal;
    };
    // Mode 0 compares the offsets from the anchor: (130, 190) is 30 across and 10 down, so the
    // band is horizontal and ends at (130, 200). Mode 1 forces horizontal, modes 2 and -1 force
    // vertical, whichever offset is larger.
    const IntPoint anchor{100, 200};
    const Case cases[] = {
        {{105, 205}, 0, {105, 200}, true},  // a tie
        {{95, 195}, 0, {95, 200}, true},    {{130, 190}, 0, {130, 200}, true},
        {{104, 230}, 0, {100, 230}, false}, {{104, 230}, 1, {104, 200}, true},
        {{130, 201}, 2, {100, 201}, false}, {{130, 201}, -1, {100, 201}, false},
    };
    for (const Case& c : cases) {
        const OrthoEnd end = OrthoRubberEnd(anchor, c.current, c.mode);
        EXPECT_EQ(end.end, c.end) << c.current.x << "," << c.current.y << " mode " << c.mode;
        EXPECT_EQ(end.horizontal, c.horizontal) << c.current.x << "," << c.current.y << " mode " << c.mode;
    }
}

TEST(FeedbackGeometryTest, TheSegmentLengthLabelSaysTheRoundedLengthAndMovesLeftNearTheHorizontal)
{
    // A length that rounds to zero tenths, such as 0.04, gives no label at all.
    EXPECT_FALSE(MakeSegmentLengthLabel(100.0f, 100.0f, 100.0f, 100.0f));
    EXPECT_FALSE(MakeSegmentLengthLabel(100.0f, 100.0f, 100.04f, 100.0f));

    const auto polar = [](double length, double degrees) {
        const double a = degrees * std::numbers::pi / 180.0;
        return MakeSegmentLengthLabel(0.0f, 0.0f, float(length * std::cos(a)), float(length * std::sin(a)));
    };
    struct Case {
        double length;
        double degrees;
        const char* text;
        int shiftLeft;
    };
    // Lengths are rounded to tenths and a zero tenth is dropped: 12.04 reads "12". The shift
    // applies on both sides of 180 degrees but only above 0, so 9.9 shifts and 350.5 does not.
    const Case cases[] = {
        {12.04, 90.0, "12", 0},       {12.96, 90.0, "13", 0},   {1234.5, 5.0, "1234.5", 40},
        {1234.5, 355.0, "1234.5", 0}, {910.0, 0.0, "910", 24},  {910.0, 189.9, "910", 24},
        {910.0, 170.1, "910", 24},    {910.0, 169.9, "910", 0}, {910.0, 9.9, "910", 24},
        {910.0, 10.1, "910", 0},      {910.0, 350.5, "910", 0},
    };
    for (const Case& c : cases) {
        const auto label = polar(c.length, c.degrees);
        ASSERT_TRUE(label) << c.length << " at " << c.degrees;
        EXPECT_EQ(label->text, c.text) << c.length << " at " << c.degrees;
        EXPECT_EQ(label->shiftLeft, c.shiftLeft) << c.length << " at " << c.degrees;
    }
}

TEST(FeedbackGeometryTest, TheCircleOnADiameterStandsOnItsMiddle)
{
    struct Case {
        IntPoint p1, p2;
        IntPoint centre;
        int radius;
    };
    // Halves are cut off: from y 10 to 41 the middle 25.5 becomes 25 and the radius 15.5 becomes
    // 15.
    const Case cases[] = {
        {{10, 10}, {30, 10}, {20, 10}, 10}, {{30, 10}, {10, 10}, {20, 10}, 10},
        {{10, 10}, {10, 41}, {10, 25}, 15}, {{0, 0}, {30, 40}, {15, 20}, 25},
        {{5, 5}, {5, 5}, {5, 5}, 0},
    };
    for (const Case& c : cases) {
        const DeviceCircle circle = CircleOnDiameter(c.p1, c.p2);
        EXPECT_EQ(circle.centre, c.centre) << c.p1.x << "," << c.p1.y << " " << c.p2.x << "," << c.p2.y;
        EXPECT_EQ(circle.radius, c.radius);
    }
}

}  // namespace
