// The checks of the distance dialogs' fields.
#include "dialogs/panels/distance_fields.h"

#include <gtest/gtest.h>

namespace {

TEST(DistanceFieldsTest, LengthsFrom0To9999999AndWallsFrom0To99)
{
    struct DistanceCase {
        const char* text;
        std::optional<float> value;
    };
    // An empty optional stands for a refused text. Blanks around a number are dropped and an
    // exponent is read, so 1e3 gives 1000, while a decimal comma, trailing letters, nan and inf
    // are refused.
    const DistanceCase distances[] = {
        {"0", 0.0f},     {"1800", 1800.0f}, {" 9.99 ", 9.99f}, {"9999999", 9999999.0f},
        {"0.01", 0.01f}, {"10000000", {}},  {"9999999.5", {}}, {"-0.5", {}},
        {"", {}},        {"12a", {}},       {"1,5", {}},       {"nan", {}},
        {"inf", {}},     {"1e3", 1000.0f},
    };
    for (const DistanceCase& c : distances) EXPECT_EQ(ParseDistanceField(c.text), c.value) << c.text;

    struct WallCase {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // 99 is still accepted and 100 is not. A fraction is refused, not rounded.
    const WallCase walls[] = {{"0", 0},   {"2", 2},    {" 99", 99}, {"100", {}},
                              {"-1", {}}, {"1.5", {}}, {"", {}}};
    for (const WallCase& c : walls) EXPECT_EQ(ParseWallCountField(c.text), c.value) << c.text;

    EXPECT_EQ(FormatDistanceField(0.0f), "0");
    EXPECT_EQ(FormatDistanceField(1800.5f), "1800.5");
    // Seven digits must come out in full; a six-digit general format would give 1e+07.
    EXPECT_EQ(FormatDistanceField(9999999.0f), "9999999");
}

}  // namespace
