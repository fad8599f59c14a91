// The attribute dialogs' numbers: the display with two decimals trimmed, the
// whole-text check of coordinate fields (emptiness first, then each text),
// the one table of refusal messages and the preview box.
#include "dialogs/number_display.h"
#include "dialogs/number_fields.h"
#include "dialogs/numeric_field_check.h"
#include "dialogs/preview_box.h"
#include "platform/qt/qt_device_context.h"
#include "platform/scripted_user_services.h"

#include <gtest/gtest.h>
#include <QImage>

#include <optional>
#include <string>
#include <vector>

namespace {

// The display rounds to two decimals, then drops trailing zeros and a bare point, so 12.5 stays
// "12.5" and 910.0 becomes "910".
TEST(AttributeNumbers, TheDisplayTrimsTwoDecimalsOfAnyMagnitude)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {910.0, "910"},           {12.5, "12.5"},     {0.25, "0.25"}, {0.0, "0"},
        {-9999999.0, "-9999999"}, {1e8, "100000000"}, {-0.001, "0"},  {1e20, "100000000000000000000"},
        {3.14159, "3.14"},
    };
    // The value -0.001 rounds to zero and must lose its sign too, and 1e20 must come out digit by
    // digit without an exponent.
    for (const auto& c : cases) EXPECT_EQ(FormatNumberDisplay(c.value), c.text) << c.value;
    // Stored coordinates carry the drawing's origin (160160, 68250); user coordinates are counted
    // from it.
    EXPECT_EQ(UserX(160160.0f + 910.0f), 910.0f);
    EXPECT_EQ(WorldY(-455.0f), 68250.0f - 455.0f);
}

// The whole text has to be used up: "12.5.3" starts with a valid number and still gives nothing.
TEST(AttributeNumbers, AFieldPassesOnlyWhenItsWholeTextIsOneNumber)
{
    const struct {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"12.50000", 12.5f},
        {"123456789012", 123456789012.0f},  // every digit counts
        {"-0", -0.0f},
        {"910", 910.0f},
        {"-45.5", -45.5f},
        {".5", 0.5f},
        {"-", {}},  // a lone sign or point is no number
        {".", {}},
        {"1-2", {}},
        {"12.5.3", {}},
        {",", {}},
        {"1e3", {}},
        {" 12", {}},
        {"12 ", {}},
        {"+3", {}},
        {"", {}},
        {"－９１０．５", -910.5f},  // typed with the Japanese input method on
        {"１２ｍｍ", {}},
    };
    // Optionals compare by value and -0.0f equals 0.0f, so the "-0" row proves that the text is
    // accepted, not that the sign is kept.
    for (const auto& c : cases) EXPECT_EQ(ReadNumericText(c.text), c.value) << c.text;
}

TEST(AttributeNumbers, EveryEmptinessIsReportedBeforeAnyBadText)
{
    // Start values that no case types, so a target written by a refused group would show.
    float x = 1.0f;
    float y = 2.0f;
    // Gives the index of the refused field, or nullopt when the group passes; x and y live outside
    // and keep their values from call to call.
    const auto check = [&](std::string xText, std::string yText, ScriptedUserServices& services) {
        const NumericField group[] = {{xText, "X empty", "X bad", &x}, {yText, "Y empty", "Y bad", &y}};
        return CheckNumericFields(group, services);
    };
    ScriptedUserServices services;
    // The first field is bad, yet the answer is 1: the empty second field is looked for before any
    // text is read.
    EXPECT_EQ(check("1,5", "", services), std::optional<std::size_t>(1));
    EXPECT_EQ(check("", "", services), std::optional<std::size_t>(0));
    // "12" is a good number, but x must still be 1.0 afterwards, because values are stored only
    // once the whole group has passed.
    EXPECT_EQ(check("12", "-", services), std::optional<std::size_t>(1));
    EXPECT_EQ(services.MessageTexts(), (std::vector<std::string>{"Y empty", "X empty", "Y bad"}));
    EXPECT_EQ(x, 1.0f) << "a group that fails takes nothing";
    EXPECT_EQ(y, 2.0f);

    EXPECT_EQ(check("-910", "12.5", services), std::nullopt);
    EXPECT_EQ(x, -910.0f);
    EXPECT_EQ(y, 12.5f);
    // Still the three earlier messages: a group that passes says nothing.
    EXPECT_EQ(services.MessageTexts().size(), 3u);
}

TEST(AttributeNumbers, OneTableWordsEveryRefusal)
{
    EXPECT_EQ(FloatRangeMessage(std::nullopt), "数値を入力してください。");
    EXPECT_EQ(FloatRangeMessage(NumberRange{0, 9999}), "0 から 9999 までの数値を入力してください。");
    EXPECT_EQ(IntegerRangeMessage(NumberRange{3, 24}), "3 から 24 までの整数を入力してください。");
    EXPECT_EQ(TextTooLongMessage(120), "半角 120 文字（全角 60 文字）以内で入力してください。");
    // "x" is no number, and the refusal is the range message itself, so the wording is kept in one
    // place.
    EXPECT_EQ(ReadFloatField("x", NumberRange{-360, 360}).refusal, FloatRangeMessage(NumberRange{-360, 360}));
}

TEST(AttributeNumbers, ThePreviewClearsItsInsideWhiteAndDrawsItsSampleBlack)
{
    QImage image(40, 30, QImage::Format_RGB32);
    // Red marks the pixels that the box leaves alone.
    image.fill(Qt::red);
    {
        // The block ends the device context before the pixels are read.
        QtDeviceContext dc(image);
        DrawPreviewBox(dc, {40, 30}, [](DeviceContext& dc, const IntRect& inner) {
            // A box 40 wide leaves one pixel on either side for the frame, hence 1 to 39.
            EXPECT_EQ(inner.left, 1);
            EXPECT_EQ(inner.right, 39);
            dc.MoveTo({5, 15});
            dc.LineTo({35, 15});
        });
    }
    EXPECT_EQ(image.pixel(0, 0), QColor(Qt::red).rgb()) << "the edge is the frame's";
    EXPECT_EQ(image.pixel(3, 3), QColor(Qt::white).rgb());
    // The point (20, 15) lies on the sample's line from x 5 to 35; the sample picks no pen, so
    // black is what the box hands it.
    EXPECT_EQ(image.pixel(20, 15), QColor(Qt::black).rgb());
}

}  // namespace
