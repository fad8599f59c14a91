#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// Byte values checked against the C library's CP932 table; the extensions
// (NEC row 13, the Windows mappings of ～－∥￢, half-width katakana, and 0x5C
// and 0x7E staying backslash and tilde) are where plain Shift_JIS differs.
TEST(Cp932, KnownTextsConvertToTheirExactBytesAndBack)
{
    struct Case {
        std::string utf8;
        std::string cp932;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"６帖 和室", "\x82\x55\x92\x9F\x20\x98\x61\x8E\xBA", u"６帖 和室"},
        {"６帖　和室", "\x82\x55\x92\x9F\x81\x40\x98\x61\x8E\xBA", u"６帖　和室"},
        {"①㎡№㎜", "\x87\x40\x87\x75\x87\x82\x87\x6F", u"①㎡№㎜"},
        {"ｱｲｳﾞ", "\xB1\xB2\xB3\xDE", u"ｱｲｳﾞ"},
        {"～－∥￢", "\x81\x60\x81\x7C\x81\x61\x81\xCA", u"\uFF5E\uFF0D\u2225\uFFE2"},
        {"表\\~", "\x95\x5C\x5C\x7E", u"表\\~"},
        {"a\0b"s, "a\0b"s, u"a\0b"s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932);
        EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8);
        EXPECT_EQ(Cp932ToUtf16(c.cp932), c.utf16);
        EXPECT_EQ(Utf16ToCp932(c.utf16), c.cp932);
    }
}

TEST(Cp932, InvalidBytesBecomeReplacementCharactersAndTheTextAroundThemSurvives)
{
    struct Case {
        std::string cp932;
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"A\x80"
         "B",
         "A\uFFFDB", u"A\uFFFDB"},
        {"A\xA0"
         "B",
         "A\uFFFDB", u"A\uFFFDB"},
        {"\xFD\xFE\xFF", "\uFFFD\uFFFD\uFFFD", u"\uFFFD\uFFFD\uFFFD"},
        // A lead byte cut off at the end of the text.
        {"\x82\x55\x82", "６\uFFFD", u"６\uFFFD"},
        // A lead byte before a byte that cannot trail it: the space and digit stay.
        {"\x81 1", "\uFFFD 1", u"\uFFFD 1"},
        // An unassigned two-byte code is one character: its trail byte does not
        // start a character of its own.
        {"\x85\x82\x98\x61", "\uFFFD和", u"\uFFFD和"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.cp932));
        EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8);
        EXPECT_EQ(Cp932ToUtf16(c.cp932), c.utf16);
    }
}

TEST(Cp932, CharactersCp932CannotHoldBecomeQuestionMarks)
{
    EXPECT_EQ(Utf8ToCp932("a😀é€b"), "a???b");
    // A UTF-8 character cut off in the middle, alone and before more text.
    EXPECT_EQ(Utf8ToCp932("和\xE3\x81"), "\x98\x61?");
    EXPECT_EQ(Utf8ToCp932("\xE3\x81"
                          "A\xFF"),
              "?A?");
    // A surrogate pair is one character; a lone surrogate one unit.
    EXPECT_EQ(Utf16ToCp932(u"a😀b"), "a?b");
    EXPECT_EQ(Utf16ToCp932(u"a\xD800"
                           "b\xDC00"),
              "a?b?");
}

TEST(Cp932, TheFirstCharacterCp932CannotHoldIsFound)
{
    const struct {
        const char* utf8;
        const char* found;
    } cases[] = {
        {"", ""},
        {"和室?①ｱ", ""},
        {"和😀é", "😀"},
        {"a?é?", "é"},
        {"和\xE3\x81", "\xE3\x81"},  // cut off in the middle
    };
    for (const auto& c : cases) EXPECT_EQ(FirstCharNotInCp932(c.utf8), c.found) << c.utf8;
}

TEST(Cp932, TruncationNeverCutsATwoByteCharacter)
{
    // ａ has the trail byte 0x81 and ① the trail byte 0x40, ソ the trail byte
    // 0x5C; a scan from the wrong end would take those for characters.
    const std::string text =
        "\x82\x81\x87\x40\x83\x5C"
        "A\xB1";  // ａ①ソAｱ
    const std::size_t boundaries[] = {0, 0, 2, 2, 4, 4, 6, 7, 8};
    for (std::size_t maxBytes = 0; maxBytes < std::size(boundaries); ++maxBytes) {
        EXPECT_EQ(TruncateCp932(text, maxBytes), text.substr(0, boundaries[maxBytes])) << maxBytes;
    }
    EXPECT_EQ(TruncateCp932(text, 100), text);
    EXPECT_EQ(CountCp932Chars(text), 5u);

    // A lead byte at the end, or before a byte that cannot trail it, stands alone.
    EXPECT_EQ(TruncateCp932("A\x82", 2), "A\x82");
    EXPECT_EQ(CountCp932Chars("\x81 \x82"), 3u);
}

TEST(Cp932, PrintableTextsAreDefinedCharactersWithoutControls)
{
    struct Case {
        std::string text;
        bool printable;
    };
    const Case cases[] = {
        {"", true},
        {"\x82\x6c\x82\x72\x83\x53\x83\x56\x83\x62\x83\x4e", true},  // ＭＳゴシック
        {"\x82\x81\x87\x40\x83\x5C"
         "A\xB1 ~",
         true},  // ａ①ソAｱ ~
        {"A\x01", false},
        {"\tA", false},
        {"A\x7F", false},
        {"A\x82", false},     // a lead byte without its trail byte
        {"\x82\x20", false},  // a lead byte before a space
        {"\x80", false},      // bytes CP932 leaves undefined
        {"\xFF\xFF", false},
        {"\x85\x40", false},  // an unassigned double-byte code
        {std::string("A\0B", 3), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsPrintableCp932(c.text), c.printable) << Cp932ToUtf8(c.text);
}

}  // namespace
