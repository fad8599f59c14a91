/*
 * Checks what FaceAdvanceOf reports for two groups of faces: those whose advance must equal
 * kCellAdvance exactly, and those that must go past fixed lower bounds. Names in Japanese are
 * converted to CP932 for the lookup, and back to UTF-8 for the failure output.
 */
#include "platform/qt/qt_text_face_advances.h"
#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Cp932(const char* utf8)
{
    return Utf8ToCp932(utf8);
}

// The test main installs the faces' advances, as the program does.
TEST(QtTextFaceAdvances, TheDefaultMonospacedFacesKeepToTheirCells)
{
    for (const std::string face : {std::string(), Cp932("ＭＳゴシック"), Cp932("ＭＳ明朝")}) {
        const FaceAdvance advance = FaceAdvanceOf(face);
        EXPECT_EQ(advance, kCellAdvance)
            << Cp932ToUtf8(face) << ": " << advance.cellsPerByte << ", " << advance.heightsPerByte;
    }
}

TEST(QtTextFaceAdvances, AProportionalFaceAdvancesPastItsCellsByItsWidestGlyph)
{
    // The DejaVu names skip the conversion, as ASCII letters have the same bytes in CP932.
    for (const std::string face : {std::string("DejaVu Sans"), std::string("DejaVu Serif"),
                                   Cp932("ＭＳ Ｐゴシック"), Cp932("ＭＳ Ｐ明朝")}) {
        const FaceAdvance advance = FaceAdvanceOf(face);
        SCOPED_TRACE(Cp932ToUtf8(face));
        EXPECT_GT(advance.cellsPerByte, 1.5) << advance.cellsPerByte;
        EXPECT_GT(advance.heightsPerByte, 0.5) << advance.heightsPerByte;
    }
}

}  // namespace
