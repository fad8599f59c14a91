#include "geometry/sjis_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "あいう" in CP932
const std::string kThreeWide = "\x82\xa0\x82\xa2\x82\xa4";

TEST(SjisText, CountsAndColumns)
{
    struct Case {
        std::string text;
        std::size_t chars;
        std::size_t columns;
    };
    const Case cases[] = {
        {kThreeWide + "12", 5, 8},
        {"", 0, 0},
        {"\xb1\xb2", 2, 2},          // half-width katakana are single bytes
        {"a\x82", 2, 2},             // a lead byte at the end stands alone
        {"\x82 ", 2, 2},             // a lead byte before a non-trail byte stands alone
        {"\xfa\x40\x87\x40", 2, 4},  // CP932 extensions: IBM and NEC rows
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountSjisChars(c.text), c.chars) << c.text;
        EXPECT_EQ(SjisTextColumns(c.text), c.columns) << c.text;
    }
}

TEST(SjisText, RemoveSpacesWalksByCharacter)
{
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"\x82\xa0\x81\x40\x82\xa2", "\x82\xa0\x82\xa2"},  // full-width space between two characters
        {" a b ", "ab"},
        {"\x81\x40\x81\x40", ""},
        {"", ""},
        {"\x88\x81@", "\x88\x81@"},  // a trail byte 0x81 followed by '@' is no full-width space
        {"a\x81", "a\x81"},
    };
    for (const auto& c : cases) EXPECT_EQ(RemoveSpaces(c.text), c.expected) << c.text;
}

}  // namespace
