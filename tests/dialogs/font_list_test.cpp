// The font lists: what they offer, and which entry a stored face name finds.
#include "dialogs/font_list.h"

#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Cp932(std::initializer_list<const char*> names)
{
    std::vector<std::string> table;
    for (const char* name : names) table.push_back(Utf8ToCp932(name));
    return table;
}

TEST(FontMatchKey, DropsAsciiAndFullWidthSpacesOfTheFirst62Bytes)
{
    EXPECT_EQ(FontMatchKey(Utf8ToCp932("ＭＳ　ゴシック")), Utf8ToCp932("ＭＳゴシック"));
    EXPECT_EQ(FontMatchKey(Utf8ToCp932(" MS  UI Gothic ")), "MSUIGothic");
    // A lead byte at the end stands alone and stays.
    EXPECT_EQ(FontMatchKey("AB \x81"), "AB\x81");
    // 0x81 0x40 across two characters is no full-width space.
    EXPECT_EQ(FontMatchKey("\x82\x81\x40"), "\x82\x81\x40");
    // Only the first 62 bytes count, cut on a character boundary.
    EXPECT_EQ(FontMatchKey(std::string(60, ' ') + "ABC"), "AB");
    EXPECT_EQ(FontMatchKey(std::string(61, 'x') + Utf8ToCp932("ゴ")), std::string(61, 'x'));
}

TEST(FindFontEntry, SelectsTheLastNameThatBeginsWithTheStoredOne)
{
    const std::vector<std::string> table =
        Cp932({"IPAGothic", "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ ゴシック Bold", "IPAMincho"});
    const struct {
        const char* fontName;
        int entry;
    } cases[] = {
        {"ＭＳゴシック", 3},    // spaces do not count; the last match wins
        {"ＭＳ　ゴシック", 3},  // nor do full-width ones in the stored name
        {"ＭＳ Ｐゴシック", 2},
        {"IPA", 4},
        {"", 4},           // an empty name matches every entry
        {"Helvetica", 0},  // none: the first
        {"ＭＳゴシック Bold Extra", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindFontEntry(table, Utf8ToCp932(c.fontName)), c.entry) << c.fontName;
    EXPECT_EQ(FindFontEntry({}, Utf8ToCp932("ＭＳゴシック")), 0);
}

TEST(BuildFontTable, OffersTheDrawingFacesBesideTheInstalledFamilies)
{
    // Only the IPA fonts installed: the drawings' faces are found all the same.
    const std::vector<std::string> table =
        BuildFontTable({"IPAGothic", "IPAPGothic", "IPAMincho", "IPAPMincho", "DejaVu Sans"});
    ASSERT_GE(table.size(), 7u);
    EXPECT_EQ(table[0], "IPAGothic");
    EXPECT_EQ(Cp932ToUtf8(table[table.size() - 1]), "MS UI Gothic");
    const int found = FindFontEntry(table, Utf8ToCp932("ＭＳゴシック"));
    EXPECT_EQ(Cp932ToUtf8(table[std::size_t(found)]), "ＭＳゴシック");
    EXPECT_EQ(Cp932ToUtf8(table[std::size_t(FindFontEntry(table, Utf8ToCp932("ＭＳ 明朝")))]), "ＭＳ明朝");
}

TEST(BuildFontTable, LeavesOutNamesCp932CannotHoldAndKeepsAtMost512)
{
    std::vector<std::string> installed = {"Noto Sans CJK KR", "나눔고딕", "Emoji 😀", "ＭＳ ゴシック"};
    const std::vector<std::string> table = BuildFontTable(installed);
    std::vector<std::string> names;
    for (const std::string& name : table) names.push_back(Cp932ToUtf8(name));
    EXPECT_EQ(names[0], "Noto Sans CJK KR");
    EXPECT_EQ(names[1], "ＭＳ ゴシック");
    // The installed spelling of a drawing face is not offered twice.
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const std::string& n) { return n == "ＭＳゴシック" || n == "ＭＳ ゴシック"; }),
              1);

    std::vector<std::string> many;
    for (int i = 0; i < 600; ++i) many.push_back("Family " + std::to_string(i));
    const std::vector<std::string> full = BuildFontTable(many);
    ASSERT_EQ(full.size(), kFontTableSize);
    EXPECT_EQ(full.back(), "Family 511");
}

}  // namespace
