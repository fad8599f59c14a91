#include "geometry/half_width_digits.h"

#include <gtest/gtest.h>

namespace {

TEST(HalfWidthDigitsTest, TypedFullWidthDigitsSignsAndPointsBecomeAsciiAndNothingElseChanges)
{
    const struct {
        const char* typed;
        const char* ascii;
    } cases[] = {
        {"０１２３４５６７８９", "0123456789"},
        {"－１２．５", "-12.5"},
        {"−３", "-3"},  // the minus sign U+2212
        {"12.5", "12.5"},
        {"ー１。５、Ａ＋", "ー1。5、Ａ＋"},  // a long vowel mark, ideographic stops, letters and plus stay
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(HalfWidthDigits(c.typed), c.ascii) << c.typed;
}

}  // namespace
