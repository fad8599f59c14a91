// A metafile read by a program that is not ours: emf2svg (Debian's
// emf2svg package, installed by scripts/install-deps.sh) turns it into SVG,
// where the line, the Japanese text and the filled triangle must appear where
// they were drawn. Without the converter the test fails under CI and is
// skipped elsewhere.
#include "platform/cp932.h"
#include "platform/emf_device_context.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

bool HaveConverter()
{
    return std::system("command -v emf2svg-conv > /dev/null 2>&1") == 0;
}

TEST(EmfReader, Emf2svgFindsTheLineTheTextAndTheFilledPolygon)
{
    if (!HaveConverter()) {
        if (std::getenv("CI")) FAIL() << "emf2svg-conv is missing: scripts/install-deps.sh installs it";
        GTEST_SKIP() << "emf2svg-conv is not installed";
    }
    EmfDeviceContext dc;
    dc.SelectPen(MakePen(PenStyle::Solid, 1, RGB(255, 0, 0)));
    dc.MoveTo({100, 200});
    dc.LineTo({700, 200});
    FontSpec font;
    font.height = -40;
    font.faceName = Utf8ToCp932("ＭＳゴシック");
    dc.SelectFont(font);
    dc.SetBkMode(BackgroundMode::Transparent);
    dc.TextOut({100, 300}, Utf8ToCp932("図面の寸法"));
    dc.SelectPen(MakePen(PenStyle::Solid, 1, RGB(0, 0, 0)));
    dc.SelectBrush({BrushStyle::Solid, RGB(0, 0, 255)});
    const IntPoint triangle[] = {{100, 400}, {400, 400}, {250, 600}};
    dc.Polygon(triangle);
    const std::vector<std::uint8_t> bytes = dc.Finish();

    TempFolder folder;
    const std::filesystem::path emf = folder.Path() / "plan.emf";
    const std::filesystem::path svg = folder.Path() / "plan.svg";
    std::ofstream(emf, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    const std::string command =
        "emf2svg-conv -i '" + emf.string() + "' -o '" + svg.string() + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::vector<std::uint8_t> read = ReadBytes(svg);
    const std::string text(read.begin(), read.end());

    EXPECT_NE(text.find("M 100.0000,200.0000 L 700.0000,200.0000"), std::string::npos) << text;
    EXPECT_NE(text.find("stroke=\"#FF0000\""), std::string::npos);
    EXPECT_NE(text.find("図面の寸法"), std::string::npos) << text;
    EXPECT_NE(text.find("font-family=\"ＭＳゴシック\""), std::string::npos);
    EXPECT_NE(text.find("M 100.0000,400.0000 L 400.0000,400.0000 L 250.0000,600.0000 Z"), std::string::npos);
    EXPECT_NE(text.find("fill=\"#0000FF\""), std::string::npos);
    // The picture is the drawing's extent: 600 x 400 pixels from (100, 200).
    EXPECT_NE(text.find("width=\"600.0000\" height=\"400.0000\""), std::string::npos);
}

}  // namespace
