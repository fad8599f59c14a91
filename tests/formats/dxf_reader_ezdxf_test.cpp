// A DXF file of a current CAD program, written by ezdxf (Debian's
// python3-ezdxf, installed by scripts/install-deps.sh): what the reader
// takes, and what it counts as left out. Without ezdxf the test fails under
// CI and is skipped elsewhere.
#include "dxf_test_support.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using namespace dxf_test;

namespace {

// Debian's own interpreter, which has the package, whatever else is on PATH.
constexpr char kPython[] = "/usr/bin/python3";

// R2018: one entity of each kind a plan from a current program holds, a
// mirrored arc and circle (extrusion 0, 0, -1) and a paper space's line and
// title text.
constexpr char kDrawing[] = R"(
import sys, ezdxf
doc = ezdxf.new("R2018", setup=True)
msp = doc.modelspace()
msp.add_line((0, 0), (1000, 0))
msp.add_lwpolyline([(0, 0), (100, 0), (100, 100)])
msp.add_polyline2d([(0, 0), (50, 50), (100, 0)])
msp.add_spline([(0, 0), (10, 10), (20, 0), (30, 10)])
msp.add_ellipse((0, 0), major_axis=(100, 0), ratio=0.5)
msp.add_mtext("m")
block = doc.blocks.new(name="B")
block.add_line((0, 0), (1, 1))
block.add_attdef("TAG", (0, 0))
msp.add_blockref("B", (500, 500)).add_auto_attribs({"TAG": "v"})
hatch = msp.add_hatch()
hatch.paths.add_polyline_path([(0, 0), (10, 0), (10, 10)], is_closed=True)
msp.add_linear_dim(base=(0, 300), p1=(0, 0), p2=(1000, 0)).render()
msp.add_solid([(0, 0), (10, 0), (0, 10), (10, 10)])
msp.add_arc((200, 100), 50, 0, 90, dxfattribs={"extrusion": (0, 0, -1)})
msp.add_circle((300, 100), 20, dxfattribs={"extrusion": (0, 0, -1)})
paper = doc.layout()
paper.add_line((0, 0), (10, 10))
paper.add_text("title")
doc.saveas(sys.argv[1])
)";

TEST(DxfReaderEzdxfTest, ReadsWhatItCanAndCountsTheRestByKind)
{
    TempFolder folder;
    const auto script = folder.Path() / "drawing.py", dxf = folder.Path() / "drawing.dxf";
    std::ofstream(script) << kDrawing;
    if (std::system((std::string(kPython) + " '" + script.string() + "' '" + dxf.string() + "' 2> /dev/null")
                        .c_str()) != 0) {
        if (std::getenv("CI")) FAIL() << "python3-ezdxf is missing: scripts/install-deps.sh installs it";
        GTEST_SKIP() << "python3-ezdxf is not installed (scripts/install-deps.sh installs it)";
    }
    CDxfFile reader;
    const DxfReadResult result = reader.ReadFile(false, dxf);
    ASSERT_TRUE(result.ok) << result.message;
    EntityList list;
    const ExchangeLosses losses = reader.AppendTo(list);
    EXPECT_EQ(Elements(list),
              (std::vector<Element>{{EK_LINE, 0, 0, {10, 20, 11, 22}, {0, 0, 1000, 0}, ""},
                                    {EK_ARC, 1, 0, {10, 20, 40, 50, 51}, {-200, 100, 50, 90, 180}, ""},
                                    {EK_CIRCLE, 0, 0, {10, 20, 40}, {-300, 100, 20}, ""}}));
    using C = ExchangeLosses::Count;
    constexpr ExchangeLoss kNotRead = ExchangeLoss::NotRead;
    EXPECT_EQ(losses.counts, (std::vector<C>{{kNotRead, "LWPOLYLINE", 1},
                                             {kNotRead, "POLYLINE", 1},
                                             {kNotRead, "SPLINE", 1},
                                             {kNotRead, "ELLIPSE", 1},
                                             {kNotRead, "MTEXT", 1},
                                             {kNotRead, "INSERT", 1},
                                             {kNotRead, "HATCH", 1},
                                             {kNotRead, "DIMENSION", 1},
                                             {kNotRead, "SOLID", 1},
                                             {ExchangeLoss::PaperSpace, "LINE", 1},
                                             {ExchangeLoss::PaperSpace, "TEXT", 1}}));
    EXPECT_EQ(losses.refused, 0);
}

}  // namespace
