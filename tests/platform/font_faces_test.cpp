/*
 * Checks how InstalledFontFamily turns a face name into an installed family, for names given as
 * UTF-8 and as cp932, and that the faces DrawingFaceNames offers end in an IPA family.
 */
#include "platform/font_faces.h"
#include "platform/cp932.h"

#include <gtest/gtest.h>

TEST(InstalledFontFamily, MapsWindowsJapaneseFacesInEverySpelling)
{
    const struct {
        const char* utf8;
        const char* family;
    } cases[] = {
        {"ＭＳゴシック", "IPAGothic"},
        {"ＭＳ ゴシック", "IPAGothic"},
        {"ＭＳ　ゴシック", "IPAGothic"},
        {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"ＭＳ明朝", "IPAMincho"},
        {"ＭＳ 明朝", "IPAMincho"},
        {"ＭＳ Ｐ明朝", "IPAPMincho"},
        {"MS UI Gothic", "IPAGothic"},
        {"MS Gothic", "IPAGothic"},
        {"MS PGothic", "IPAPGothic"},
        {"MS Mincho", "IPAMincho"},
        {"IPA P明朝", "IPAPMincho"},
        {"IPA明朝", "IPAMincho"},
        {"IPA Pゴシック", "IPAPGothic"},
        {"IPAゴシック", "IPAGothic"},
        {"ＨＧ丸ゴシックM-PRO", "IPAGothic"},
        {"", "IPAGothic"},
        {"IPAMincho", "IPAMincho"},
        {"DejaVu Sans", "DejaVu Sans"},
    };
    // A purely ASCII name has the same bytes in both encodings, so only the Japanese names test
    // the two readings.
    for (const auto& c : cases) {
        EXPECT_EQ(InstalledFontFamily(c.utf8), c.family) << c.utf8;
        EXPECT_EQ(InstalledFontFamily(Utf8ToCp932(c.utf8)), c.family) << c.utf8 << " as cp932";
    }
}

TEST(DrawingFaceNames, AreFacesTheMapKnows)
{
    ASSERT_FALSE(DrawingFaceNames().empty());
    for (const std::string_view face : DrawingFaceNames()) {
        const std::string family = InstalledFontFamily(face);
        // rfind from position 0 can match only at the very start, so this tests for the prefix.
        EXPECT_EQ(family.rfind("IPA", 0), 0u) << face << " maps to " << family;
    }
}
