// The numbers of the dialogs' float and integer fields: the general form
// with six significant digits, whole texts only, ranges named in the
// message, and the C locale whatever the desktop's.
#include "dialogs/number_fields.h"

#include "support/german_numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// Pins how numbers pass between the dialogs' fields and their values. FormatFloatField writes a
// value as text; ReadFloatField and ReadIntegerField turn typed text into a FieldReading, which
// holds either a value or the refusal to show. A range is optional for floats and, when given,
// also decides the wording of the refusal. The last test repeats both directions under a locale
// with a decimal comma.
TEST(NumberFields, FloatsShowInTheGeneralFormWithSixDigits)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {910.0, "910"},
        {2.5, "2.5"},
        {0.25, "0.25"},
        {-360.0, "-360"},
        {0.0, "0"},
        {1234.5, "1234.5"},
        {1234567.0, "1.23457e+06"},
        {float(0.1), "0.1"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFloatField(c.value), c.text) << c.value;
}

TEST(NumberFields, OnlyAWholeNumberIsTaken)
{
    // Blanks around the number and one sign are allowed. 1e39 is a valid double but lies beyond
    // the largest float, about 3.4e38, so it is refused like a word.
    const struct {
        const char* text;
        bool taken;
        double value;
    } cases[] = {
        {"45", true, 45.0},    {" 2.5\t", true, 2.5}, {"+3", true, 3.0}, {"-0.5", true, -0.5},
        {"1e3", true, 1000.0}, {".5", true, 0.5},     {"", false, 0},    {" ", false, 0},
        {"2.5x", false, 0},    {"2,5", false, 0},     {"1 2", false, 0}, {"--1", false, 0},
        {"+-1", false, 0},     {"inf", false, 0},     {"nan", false, 0}, {"1e39", false, 0},
        {"abc", false, 0},
    };
    for (const auto& c : cases) {
        const FieldReading reading = ReadFloatField(c.text);
        EXPECT_EQ(reading.Taken(), c.taken) << '"' << c.text << '"';
        if (c.taken) {
            EXPECT_DOUBLE_EQ(reading.value, c.value) << c.text;
        } else {
            EXPECT_EQ(reading.refusal, "数値を入力してください。") << c.text;
        }
    }
    // Typed with the Japanese input method on: full-width digits, minus and
    // point, and nothing else of the full-width forms.
    EXPECT_EQ(ReadFloatField("５００").value, 500.0);
    // Full-width and ASCII characters may be mixed, and two different minus characters are read,
    // one here and one in the next line.
    EXPECT_EQ(ReadFloatField("－１２.５").value, -12.5);
    EXPECT_EQ(ReadFloatField("−０．２５").value, -0.25);
    for (const char* refused : {"１２ｍ", "１，５"}) EXPECT_FALSE(ReadFloatField(refused).Taken()) << refused;
}

TEST(NumberFields, ARangeIsInclusiveAndNamedWhenRefused)
{
    const NumberRange angle{-360.0, 360.0};
    EXPECT_TRUE(ReadFloatField("360", angle).Taken());
    EXPECT_TRUE(ReadFloatField("-360", angle).Taken());
    EXPECT_EQ(ReadFloatField("400", angle).refusal, "-360 から 360 までの数値を入力してください。");
    // A text that is no number gets the same message as one out of range.
    EXPECT_EQ(ReadFloatField("x", angle).refusal, "-360 から 360 までの数値を入力してください。");

    const NumberRange vertices{3.0, 24.0};
    EXPECT_EQ(ReadIntegerField("24", vertices).value, 24.0);
    EXPECT_TRUE(ReadIntegerField(" +3 ", vertices).Taken());
    EXPECT_EQ(ReadIntegerField("２４", vertices).value, 24.0);
    // 1e1 would be 10 and in range, but an integer field takes no exponent. The twenty nines
    // exceed 64 bits and have to be refused, not wrapped into some other number.
    for (const char* refused : {"2", "25", "3.5", "", "1e1", "99999999999999999999"})
        EXPECT_EQ(ReadIntegerField(refused, vertices).refusal, "3 から 24 までの整数を入力してください。")
            << refused;
}

TEST_F(GermanNumbers, ThePointStaysThePointBothWays)
{
    // Without a comma locale really in force the checks below would prove nothing. Under it printf
    // would write 2,5 and strtod would stop after the 2.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(FormatFloatField(2.5), "2.5");
    const FieldReading reading = ReadFloatField("2.5");
    ASSERT_TRUE(reading.Taken());
    EXPECT_DOUBLE_EQ(reading.value, 2.5);
    EXPECT_FALSE(ReadFloatField("2,5").Taken());
}

}  // namespace
