// The numbers of the dialogs' float and integer fields: the general form
// with six significant digits, whole texts only, ranges named in the
// message, and the C locale whatever the desktop's.
#include "dialogs/number_fields.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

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
}

TEST(NumberFields, ARangeIsInclusiveAndNamedWhenRefused)
{
    const NumberRange angle{-360.0, 360.0};
    EXPECT_TRUE(ReadFloatField("360", angle).Taken());
    EXPECT_TRUE(ReadFloatField("-360", angle).Taken());
    EXPECT_EQ(ReadFloatField("400", angle).refusal, "-360 から 360 までの数値を入力してください。");
    EXPECT_EQ(ReadFloatField("x", angle).refusal, "-360 から 360 までの数値を入力してください。");

    const NumberRange vertices{3.0, 24.0};
    EXPECT_EQ(ReadIntegerField("24", vertices).value, 24.0);
    EXPECT_TRUE(ReadIntegerField(" +3 ", vertices).Taken());
    for (const char* refused : {"2", "25", "3.5", "", "1e1", "99999999999999999999"})
        EXPECT_EQ(ReadIntegerField(refused, vertices).refusal, "3 から 24 までの整数を入力してください。")
            << refused;
}

// A German LC_NUMERIC (a comma for the decimal point), from the system's
// locales or else built for the test from the locale sources.
class GermanNumbers : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* current = std::setlocale(LC_NUMERIC, nullptr);
        saved_ = current ? current : "C";
        if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) return;
        ASSERT_TRUE(folder_.isValid());
        const std::string built = folder_.filePath("de_DE.UTF-8").toStdString();
        const std::string command = "localedef -i de_DE -f UTF-8 '" + built + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) == 0) {
            setenv("LOCPATH", folder_.path().toLocal8Bit().constData(), 1);
            if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) return;
        }
        if (std::getenv("CI")) FAIL() << "no German locale: the install script installs the package locales";
        GTEST_SKIP() << "no German locale, and none could be built";
    }
    void TearDown() override
    {
        std::setlocale(LC_NUMERIC, saved_.c_str());
        unsetenv("LOCPATH");
    }

private:
    std::string saved_;
    QTemporaryDir folder_;
};

TEST_F(GermanNumbers, ThePointStaysThePointBothWays)
{
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(FormatFloatField(2.5), "2.5");
    const FieldReading reading = ReadFloatField("2.5");
    ASSERT_TRUE(reading.Taken());
    EXPECT_DOUBLE_EQ(reading.value, 2.5);
    EXPECT_FALSE(ReadFloatField("2,5").Taken());
}

}  // namespace
