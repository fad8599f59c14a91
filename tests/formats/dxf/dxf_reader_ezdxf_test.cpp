// DXF files of a current CAD program, written by ezdxf (Debian's
// python3-ezdxf, installed by scripts/install-deps.sh): what the reader
// takes, what it counts as left out, and what ezdxf reads of the texts the
// writer writes back.
#include "formats/dxf/dxf_test_support.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

// The tests run ezdxf's scripts: without it they fail under CI and are
// skipped elsewhere.
class DxfReaderEzdxfTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (std::system((std::string(kPython) + " -c 'import ezdxf' 2> /dev/null").c_str()) == 0) return;
        if (std::getenv("CI")) FAIL() << "python3-ezdxf is missing: scripts/install-deps.sh installs it";
        GTEST_SKIP() << "python3-ezdxf is not installed (scripts/install-deps.sh installs it)";
    }
};

// Runs the script with the two paths as its arguments; true when it succeeded.
bool RunScript(const TempFolder& folder, const char* script, const std::filesystem::path& first,
               const std::filesystem::path& second = {})
{
    const auto path = folder.Path() / "script.py";
    std::ofstream(path) << script;
    return std::system((std::string(kPython) + " '" + path.string() + "' '" + first.string() + "' '" +
                        second.string() + "'")
                           .c_str()) == 0;
}

TEST_F(DxfReaderEzdxfTest, ReadsWhatItCanAndCountsTheRestByKind)
{
    TempFolder folder;
    const auto dxf = folder.Path() / "drawing.dxf";
    ASSERT_TRUE(RunScript(folder, kDrawing, dxf));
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

// Texts beyond the first plane of Unicode, with CP932 text about them, in a
// file of each encoding: R12 spells them as escapes of eight digits, R2018
// holds UTF-8.
constexpr char kBeyondTheFirstPlane[] = R"(
import sys, ezdxf
for version, path in (("R12", sys.argv[1]), ("R2018", sys.argv[2])):
    doc = ezdxf.new(version)
    for text in ("a\U0001F600b", "\U00020BB7\u91ce\u5bb6", "\U0001F600\U00020BB7"):
        doc.modelspace().add_text(text)
    doc.saveas(path)
)";

// ezdxf's texts of a file, one a line in UTF-8, as its recovering reader
// takes them, which resolves "\U+nnnn" escapes of four digits: two escapes
// of UTF-16 surrogates are two code units, which make one character.
constexpr char kTextsOf[] = R"(
import sys, ezdxf.recover
doc, auditor = ezdxf.recover.readfile(sys.argv[1])
with open(sys.argv[2], "w", encoding="utf-8") as out:
    for text in doc.modelspace().query("TEXT"):
        out.write(text.dxf.text.encode("utf-16-le", "surrogatepass").decode("utf-16-le") + "\n")
)";

// Characters beyond the first plane read from ezdxf's files, written again
// and read by ezdxf, are the characters they were.
TEST_F(DxfReaderEzdxfTest, CharactersBeyondTheFirstPlaneComeBackToEzdxf)
{
    TempFolder folder;
    const auto r12 = folder.Path() / "r12.dxf", r2018 = folder.Path() / "r2018.dxf";
    ASSERT_TRUE(RunScript(folder, kBeyondTheFirstPlane, r12, r2018));
    for (const auto& file : {r12, r2018}) {
        SCOPED_TRACE(file.filename().string());
        CDxfFile reader;
        ASSERT_TRUE(reader.ReadFile(false, file).ok);
        EntityList list;
        reader.AppendTo(list);
        const auto written = folder.Path() / "written.dxf";
        const std::vector<std::uint8_t> bytes = CDxfFile::WriteFile(list, {}).bytes;
        std::ofstream(written, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        const auto texts = folder.Path() / "texts.txt";
        ASSERT_TRUE(RunScript(folder, kTextsOf, written, texts));
        std::ifstream in(texts, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
                  "a\xF0\x9F\x98\x80"
                  "b\n\xF0\xA0\xAE\xB7\xE9\x87\x8E\xE5\xAE\xB6\n\xF0\x9F\x98\x80\xF0\xA0\xAE\xB7\n");
    }
}

}  // namespace
