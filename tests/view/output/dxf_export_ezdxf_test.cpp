// The DXF export read by a program that is not ours: ezdxf (Debian's
// python3-ezdxf, installed by scripts/install-deps.sh) loads every file with
// its recovering reader and audits it (scripts/ezdxf_report.py). No file may
// give an error or a fix; ezdxf and our reader count the same entities on the
// same layers; the hatch lines are the painter's, each inside its hatching.
// Without ezdxf the test fails under CI and is skipped elsewhere.
#include "formats/dxf/dxf_file.h"
#include "formats/dxf/dxf_test_support.h"
#include "formats/dxf_extents.h"
#include "model/hatch_lines.h"
#include "platform/cp932.h"
#include "support/drawing_builder.h"
#include "support/temp_folder.h"
#include "view/place_index/region_containment.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Debian's own interpreter, which has the package, whatever else is on PATH.
constexpr char kPython[] = "/usr/bin/python3";

// The exit status decides: only a successful import gives 0, so a missing package and a missing
// interpreter both count as no ezdxf. The redirection keeps Python's traceback out of the test
// output.
bool HaveEzdxf()
{
    return std::system((std::string(kPython) + " -c 'import ezdxf' > /dev/null 2>&1").c_str()) == 0;
}

// Runs the script once over all files and takes its output as one JSON object a line. The caller
// pairs reports with files by index, so the script has to answer in the order of its arguments. If
// the pipe cannot be opened the list is empty; a line that is no JSON becomes an empty object that
// still holds its place.
std::vector<QJsonObject> Reports(const std::vector<std::filesystem::path>& files)
{
    std::string command = std::string(kPython) + " '" QUENDOL_SOURCE_DIR "/scripts/ezdxf_report.py'";
    for (const auto& file : files) command += " '" + file.string() + "'";
    std::vector<QJsonObject> reports;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return reports;
    std::string out;
    char buffer[65536];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    pclose(pipe);
    // The newline after the last report leaves an empty piece at the end of the split, which must
    // not count as a report.
    for (const QByteArray& line : QByteArray::fromStdString(out).split('\n'))
        if (!line.isEmpty()) reports.push_back(QJsonDocument::fromJson(line).object());
    return reports;
}

std::map<std::string, int> CountsOf(const QJsonObject& object)
{
    std::map<std::string, int> counts;
    for (auto it = object.begin(); it != object.end(); ++it)
        counts[it.key().toStdString()] = it.value().toInt();
    return counts;
}

// What our reader finds in the file: entities by type and by layer are not
// told apart there, so types only.
std::map<std::string, int> OurCounts(const std::vector<std::uint8_t>& bytes)
{
    CDxfFile dxf;
    EXPECT_TRUE(dxf.ReadBytes(false, bytes).ok);
    static const std::map<std::int16_t, std::string> kNames = {
        {EK_POINT, "POINT"}, {EK_LINE, "LINE"}, {EK_CIRCLE, "CIRCLE"}, {EK_ARC, "ARC"}, {EK_TEXT, "TEXT"}};
    // at() throws for a kind without a name here, so an unexpected entity fails the test instead
    // of going uncounted. A type that does not occur gets no entry, not a zero.
    std::map<std::string, int> counts;
    for (const DxfElement& e : dxf.Elements()) ++counts[kNames.at(e.input.kind)];
    return counts;
}

// A line laid along the boundary (a vertical line on a vertical side) is
// drawn on it: its middle counts when a millimetre to one side is inside.
bool InsideOrOnBoundary(Point2 p, const EntityRecord& hatch)
{
    // The point itself is tried first, then one step along each axis. At (3000, 500) on the L's
    // right side the step to x = 2999 finds the inside. The steps also take up the half millimetre
    // by which rounding in the file can move a middle outwards.
    for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {-1.0, 0.0}, {0.0, 1.0}, {0.0, -1.0}})
        if (PointInHatch({p.x + dx, p.y + dy}, hatch)) return true;
    return false;
}

// build runs only when the test writes the file, so whatever it captures must live until then.
// counts is compared whole, so types that must not occur are left out rather than given as 0.
struct ExportCase {
    std::string name;
    std::function<void(DrawingBuilder&, EntityList&)> build;
    bool selectionOnly = false;
    std::map<std::string, int> counts;  // empty: not fixed by hand
    std::vector<std::string> texts;     // UTF-8; empty: not looked at
};

// Stored as CP932 and expected back from ezdxf as this same UTF-8, so it mixes kanji, ASCII and
// the square-metre sign, a CP932 character that plain Shift JIS lacks.
const std::string kRoom = "洋室 6帖 9.94㎡";

std::vector<ExportCase> KindCases()
{
    using dxf_test::AddDimension;
    return {
        {"plain kinds and texts",
         [](DrawingBuilder& d, EntityList&) {
             d.Point(0, 0);
             d.Line(0, 0, 3640, 0);
             d.Circle(1820, 1820, 455);
             d.Arc(1000, 1000, 500, 0, 90, 1);
             d.Arc(3000, 1000, 500, 0, 90, -1);
             d.Text(100, 100, 250, 250, 0, Utf8ToCp932(kRoom));
             d.Text(100, 500, 250, 250, 30, Utf8ToCp932("①ｷｯﾁﾝ"));
         },
         false,
         {{"POINT", 1}, {"LINE", 1}, {"CIRCLE", 1}, {"ARC", 2}, {"TEXT", 2}},
         {kRoom, "①ｷｯﾁﾝ"}},
        {"leaders, polygon, curve",
         [](DrawingBuilder& d, EntityList&) {
             for (std::int16_t mark = 0; mark <= 4; ++mark) {
                 const float x = 2000.0f * float(mark);
                 d.LeaderText(x + 1000, 2000, 200, 200, 0, "L", {x, 1000}, {x + 1000, 1900})->subkind = mark;
             }
             d.Points(EK_POLYGON, {{0, 0}, {1000, 0}, {1000, 800}, {0, 0}});
             d.Points(EK_SPLINE, {{0, 3000}, {1000, 3500}, {2000, 3000}, {3000, 3600}});
         },
         false,
         {},
         {}},
        {"dimensions of every subkind and mark",
         [](DrawingBuilder&, EntityList& list) {
             const dxf_test::DimensionCodes points = {{40, 0}, {41, 0},    {50, 1820},
                                                      {51, 0}, {60, 3640}, {61, 0}};
             // The mark code reads digit by digit: 12311 is 1 at the first end, 2 at the second, 3
             // inside, then dot size 1 and arrow size 1. Over these calls the subkinds run from 0
             // to 8 and the end digits take each value from 0 to 4.
             AddDimension(list, 0, 12311, points);
             dxf_test::DimensionCodes chain = {{17, 300}, {20, 100}};
             chain.insert(chain.end(), points.begin(), points.end());
             AddDimension(list, 1, 44022, chain);
             AddDimension(list, 2, 33000, chain);
             AddDimension(list, 3, 20000, {{40, 0}, {41, 0}, {50, 1000}, {51, 1000}});
             AddDimension(list, 4, 30000, {{40, 0}, {41, 0}, {50, 1000}, {51, 0}});
             AddDimension(list, 5, 11144, points);
             AddDimension(list, 6, 33000, {{23, 500}, {24, 2000}, {25, 800}, {26, 10}, {27, 80}});
             AddDimension(list, 7, 44000, {{23, 500}, {24, 2000}, {25, 0}, {26, 10}, {27, 80}});
             AddDimension(list, 8, 11100, {{40, 0}, {41, 0}, {50, 1000}, {51, 1000}});
         },
         false,
         {},
         {}},
        {"the selection only",
         [](DrawingBuilder& d, EntityList&) {
             // Two of the three entities are selected. The second line is not, so a LINE count of
             // 2 would mean that the selection was ignored.
             d.Line(0, 0, 1000, 0)->state = ES_SELECTED;
             d.Line(0, 0, 0, 1000);
             d.Text(0, 0, 100, 100, 0, Utf8ToCp932("部品"))->state = ES_SELECTED;
         },
         true,
         {{"LINE", 1}, {"TEXT", 1}},
         {"部品"}},
    };
}

using Figures = std::vector<BoundaryFigureSpec>;

// Hatchings: an L (concave), a boundary with an arc, a circle.
const std::vector<std::pair<std::string, std::pair<Figures, std::array<float, 4>>>> kBoundaries = {
    {"L",
     {{VertexFigure(0, 0), VertexFigure(3000, 0), VertexFigure(3000, 1000), VertexFigure(1000, 1000),
       VertexFigure(1000, 3000), VertexFigure(0, 3000)},
      {0, 0, 3000, 3000}}},
    {"arc",
     {{VertexFigure(0, 0), VertexFigure(2000, 0), ArcFigure(0, 1000, 0, 1000, 2000, 0)}, {0, 0, 2000, 1000}}},
    {"circle", {{CircleFigure(1000, 1000, 800)}, {200, 200, 1800, 1800}}},
};

// Every case is written to its own file, one run of the script reports on all of them, then each
// report is checked; cases, lists, files, paths and reports share one index. The hatchings add 3
// shapes x 4 patterns x 3 angles = 36 cases to the 4 of KindCases.
TEST(DxfExportEzdxf, EzdxfReadsEveryKindAndHatchingCleanly)
{
    if (!HaveEzdxf()) {
        if (std::getenv("CI")) FAIL() << "python3-ezdxf is missing: scripts/install-deps.sh installs it";
        GTEST_SKIP() << "python3-ezdxf is not installed (scripts/install-deps.sh installs it): "
                        "the DXF export is not checked by ezdxf";
    }
    std::vector<ExportCase> cases = KindCases();
    for (const auto& [shape, boundary] : kBoundaries) {
        for (int pattern = 0; pattern <= 3; ++pattern) {
            for (const float angle : {0.0f, 30.0f, 90.0f}) {
                const auto& [figures, box] = boundary;
                // The closure is called only in the writing loop further down, when pattern, angle
                // and the bindings are out of scope, so it has to copy them.
                cases.push_back(
                    {shape + " pattern " + std::to_string(pattern) + " at " + std::to_string(int(angle)),
                     [=](DrawingBuilder& d, EntityList&) {
                         EntityRecord* h = d.Hatch(figures, box[0], box[1], box[2], box[3]);
                         h->subkind = std::int16_t(pattern);
                         h->values[0] = 150;
                         h->values[1] = 300;
                         h->values[2] = angle;
                     }});
            }
        }
    }

    TempFolder folder;
    std::vector<EntityList> lists(cases.size());
    std::vector<std::vector<std::uint8_t>> files;
    std::vector<std::filesystem::path> paths;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        DrawingBuilder draw(lists[i]);
        draw.Module();
        // The case builds last, since the hatch check takes the list's last entity for its
        // hatching.
        cases[i].build(draw, lists[i]);
        files.push_back(CDxfFile::WriteFile(lists[i], {cases[i].selectionOnly, 100.0f}).bytes);
        paths.push_back(folder.Path() / ("case" + std::to_string(i) + ".dxf"));
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the script opens it. Binary mode keeps the bytes equal to those that OurCounts
        // reads.
        std::ofstream(paths.back(), std::ios::binary)
            .write(reinterpret_cast<const char*>(files.back().data()), std::streamsize(files.back().size()));
    }
    const std::vector<QJsonObject> reports = Reports(paths);
    // Everything below indexes reports by case, so a short answer has to end the test here.
    ASSERT_EQ(reports.size(), cases.size());

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ExportCase& c = cases[i];
        const QJsonObject& report = reports[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(report["encoding"].toString(), "cp932");
        EXPECT_TRUE(report["errors"].toArray().isEmpty())
            << QJsonDocument(report["errors"].toArray()).toJson().toStdString();
        EXPECT_TRUE(report["fixes"].toArray().isEmpty())
            << QJsonDocument(report["fixes"].toArray()).toJson().toStdString();
        const std::map<std::string, int> counts = CountsOf(report["counts"].toObject());
        // Checked even where no counts are given by hand: two independent readers must agree about
        // the same bytes.
        EXPECT_EQ(counts, OurCounts(files[i]));
        if (!c.counts.empty()) {
            EXPECT_EQ(counts, c.counts);
        }
        for (const QString& layer : report["layers"].toObject().keys()) EXPECT_TRUE(layer.startsWith("PEN"));
        if (!c.texts.empty()) {
            std::vector<std::string> texts;
            for (const QJsonValue& t : report["texts"].toArray()) texts.push_back(t.toString().toStdString());
            EXPECT_EQ(texts, c.texts);
        }

        const EntityRecord* hatch = lists[i].last();
        if (hatch->kind != EK_HATCH) continue;
        // The file's lines are the painter's, moved by the writer's origin
        // and rounded to whole millimetres, each inside the hatching.
        const StoredHatch stored = ReadStoredHatch(*hatch);
        const std::vector<HatchSegment> segments =
            HatchSegments(stored.boundary.figures, stored.parameters, hatch->subkind);
        // The writer moves the drawing by its smallest x and y. With a minX of 200, a segment
        // starting at x = 350.4 is expected at 150.4, and the file's 150 is within the 0.5
        // allowed.
        const DxfExtents origin = ComputeExtents(lists[i]);
        const QJsonArray lines = report["lines"].toArray();
        // The lines are matched by index, so the writer must keep the painter's order and each
        // segment's direction. An equal count of zero would pass the loop without checking
        // anything, hence the second check.
        ASSERT_EQ(std::size_t(lines.size()), segments.size());
        EXPECT_FALSE(segments.empty());
        for (std::size_t k = 0; k < segments.size(); ++k) {
            const QJsonArray l = lines[qsizetype(k)].toArray();
            const HatchSegment& s = segments[k];
            EXPECT_NEAR(l[0].toDouble(), s.from.x - origin.minX, 0.5);
            EXPECT_NEAR(l[1].toDouble(), s.from.y - origin.minY, 0.5);
            EXPECT_NEAR(l[2].toDouble(), s.to.x - origin.minX, 0.5);
            EXPECT_NEAR(l[3].toDouble(), s.to.y - origin.minY, 0.5);
            // Moved back by the origin, because the record keeps the drawing's own coordinates.
            // The middle gives away a line that runs across the L's notch: from (0, 2000) to
            // (3000, 2000) it is (1500, 2000), which is outside.
            const Point2 middle{(l[0].toDouble() + l[2].toDouble()) / 2 + origin.minX,
                                (l[1].toDouble() + l[3].toDouble()) / 2 + origin.minY};
            EXPECT_TRUE(InsideOrOnBoundary(middle, *hatch)) << middle.x << ", " << middle.y;
        }
    }
}

}  // namespace
