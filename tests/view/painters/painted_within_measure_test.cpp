// What the view paints of an element against what the list measures it to
// draw: one element of each kind, added as the tools add it (symbols with
// the children the document generates), painted alone by the view at
// 0.1 pixel/mm. Every pixel it paints lies within the list's box
// (DrawnBoxInDrawingArea) widened by what the painter draws in screen units
// and one pixel of rounding; where the kind draws tightly the box is no more
// than a stated margin larger than the ink. Each picture, with the measure
// framed in magenta, is kept as painted_within_measure_<case>.png.
#include "view/view_fixture.h"

#include "model/drawing_area.h"
#include "model/global_settings.h"
#include "platform/cp932.h"
#include "support/drawing_builder.h"
#include "support/image_pixels.h"
#include "support/test_artefacts.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr float kPixelsPerMm = 0.1f;
constexpr float kX = kDrawingOriginX;
constexpr float kY = kDrawingOriginY;

// The elements a case adds, in millimetres from the user origin.
struct Adder {
    CQuendol2Doc& doc;
    std::filesystem::path folder;

    DrawingBuilder Builder() { return DrawingBuilder(doc.m_entities); }
    std::vector<float> At(std::vector<float> points, std::size_t coordinates)
    {
        for (std::size_t i = 0; i < coordinates; ++i) points[i] += i % 2 ? kY : kX;
        return points;
    }
    // A wall, door or window, stairs or pillar, through the document's
    // service, which generates the symbol's children.
    void Symbol(std::int16_t kind, std::int16_t subkind, std::int16_t penCode, std::vector<float> points,
                float width)
    {
        const std::size_t coordinates = kind == EK_PILLAR ? 2 : points.size();
        const std::vector<float> values = At(std::move(points), coordinates);
        ASSERT_TRUE(doc.AddEntity({kind, subkind, 0, penCode, 0, 0, std::int16_t(values.size())}, 0, 2400.0f,
                                  values, width))
            << kind;
    }
    // A room of w x h, clockwise from its lower left corner, of `type`
    // (2 a room, 1 a balcony), with its outline band.
    void Room(std::int16_t type, float w, float h)
    {
        const std::vector<float> values = At({0, 0, 0, h, w, h, w, 0, 0, 0}, 10);
        const std::vector<std::int16_t> codes = {10, 20, 10, 20, 10, 20, 10, 20, 10, 20};
        ASSERT_TRUE(doc.AddRoom("", {EK_ROOM_RECT, 0, 0, type, 0, 0, 10}, RGB(0, 0, 128), RGB(255, 160, 160),
                                g_wallWidth, 2400.0f, 0.0f, 0.0f, 0.0f, 0.0f, codes, values));
    }
    void Equipment(std::int16_t subkind, float angle)
    {
        const std::vector<float> values = At({0, 0, angle}, 2);
        ASSERT_TRUE(
            doc.AddFixture({EK_EQUIPMENT, subkind, 0, 0, 0, 0, 3}, 0, 2400.0f, values, g_stairsWidth));
    }
    // A text of `height` and `angle` degrees in `face` (CP932; the default
    // face when empty).
    void Text(std::int16_t kind, std::string_view text, float height, float angle,
              std::vector<float> leader = {}, std::string_view face = {})
    {
        std::vector<float> values = At({0, 0, height, height, angle}, 2);
        const std::size_t coordinates = leader.size();
        const std::vector<float> leaderAt = At(std::move(leader), coordinates);
        values.insert(values.end(), leaderAt.begin(), leaderAt.end());
        const std::vector<std::int16_t> codes = {10, 20, 30, 40, 50, 60, 61, 70, 71};
        ASSERT_TRUE(doc.AddTextEntity({kind, 0, 0, 1, 0, 0, std::int16_t(values.size())}, codes, 0, values,
                                      text, face));
    }
    void Image(float w, float h)
    {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const std::filesystem::path file = folder / "red.png";
        ASSERT_TRUE(picture.save(QString::fromStdString(file.string())));
        Builder().Add(EK_IMAGE, 0, At({0, 0, w, h}, 4), {10, 20, 11, 22}, file.string());
    }
    // A distance dimension of `length` along x, its line 600 above, with its
    // value text 200 high.
    void Dimension(float length)
    {
        const std::vector<std::int16_t> codes = {10, 11, 12, 13, 14, 15, 16, 18, 19, 21, 22, 40, 41, 50, 51};
        std::vector<float> values = {length, 200, 0,        100, 0,        300,         300,     100,
                                     100,    kX,  kY - 300, kX,  kY + 600, kX + length, kY + 600};
        ASSERT_EQ(doc.m_entities.AddEntity({EK_DIMENSION, 0, 0, 3, 0, 0, std::int16_t(values.size())}, codes,
                                           0, values),
                  0);
    }
};

struct PaintCase {
    const char* name;
    void (*add)(Adder&);
    // What the painter draws in screen pixels beyond the figure in world
    // units: half its pen, a mark's size.
    int screenPixels;
    // How much larger than the ink the measure may be on any side, in
    // pixels; none where the kind does not draw tightly (a spline within
    // its control points' hull).
    std::optional<int> margin;
    bool cadDrawingMode = false;
};

const PaintCase kCases[] = {
    {"Line", [](Adder& a) { a.Builder().Line(kX, kY, kX + 3000, kY + 1200); }, 1, 1},
    {"Circle", [](Adder& a) { a.Builder().Circle(kX, kY, 1500); }, 1, 1},
    {"Arc", [](Adder& a) { a.Builder().Arc(kX, kY, 2000, 30, 200); }, 1, 1},
    // Drawn within the hull of its control points, which it need not reach.
    {"Spline",
     [](Adder& a) {
         a.Builder().Points(EK_SPLINE,
                            {{kX, kY}, {kX + 1000, kY + 2000}, {kX + 2000, kY - 1000}, {kX + 3000, kY}});
     },
     1, std::nullopt},
    {"FreeCurve",
     [](Adder& a) {
         a.Builder().Points(EK_FREE_CURVE,
                            {{kX, kY}, {kX + 1000, kY + 2000}, {kX + 2000, kY - 1000}, {kX + 3000, kY}});
     },
     1, std::nullopt},
    {"Polygon",
     [](Adder& a) {
         a.Builder().Points(EK_POLYGON, {{kX, kY}, {kX + 3000, kY + 500}, {kX + 1200, kY + 2500}, {kX, kY}});
     },
     1, 1},
    // A mark of a few pixels about its point.
    {"Point", [](Adder& a) { a.Builder().Point(kX, kY); }, 2, 3},
    // A half disc bulging out of its right side.
    {"Fill",
     [](Adder& a) {
         a.Builder().Fill({VertexFigure(kX, kY), ArcFigure(0, kX + 3000, kY + 1000, 1000, kX + 3000, kY),
                           VertexFigure(kX + 3000, kY + 2000), VertexFigure(kX, kY + 2000)});
     },
     1, 1},
    // Its lines, 100 mm apart, need not reach the boundary.
    {"Hatching",
     [](Adder& a) {
         a.Builder().Hatch({VertexFigure(kX, kY), VertexFigure(kX + 3000, kY),
                            VertexFigure(kX + 3000, kY + 2000), VertexFigure(kX, kY + 2000)},
                           kX, kY, kX + 3000, kY + 2000);
     },
     1, 11},
    {"Image", [](Adder& a) { a.Image(3000, 2000); }, 0, 1},
    // End marks of 15 pixels. Its measure takes the point it measures
    // from, 600 mm below its line here, to which it draws nothing.
    {"Dimension", [](Adder& a) { a.Dimension(3640); }, 15, 60},
    // Capitals 50 pixels high within their cells, level and turned.
    {"TextLevel", [](Adder& a) { a.Text(EK_TEXT, "WALK-IN CLOSET", 500, 0); }, 1, 20},
    {"TextTurned", [](Adder& a) { a.Text(EK_TEXT, "WALK-IN CLOSET", 500, 30); }, 1, 25},
    {"TextKanji", [](Adder& a) { a.Text(EK_TEXT, "\x97\x6d\x8e\xba\x98\x61\x8e\xba", 500, 0); }, 1, 20},
    {"LeaderTextLevel",
     [](Adder& a) {
         a.Text(EK_LEADER_TEXT, "CLOSET", 500, 0, {-1500, -1000, -200, -100});
     },
     15, 20},
    {"LeaderTextTurned",
     [](Adder& a) {
         a.Text(EK_LEADER_TEXT, "CLOSET", 500, 45, {-1500, -1000, -200, -100});
     },
     15, 25},
    {"Wall",
     [](Adder& a) {
         a.Symbol(EK_WALL, 0, 0, {0, 0, 0, 3640, 2730, 3640}, 150);
     },
     1, 1},
    {"WallSlanting",
     [](Adder& a) {
         a.Symbol(EK_WALL, 0, 0, {0, 0, 2000, 1000, 3000, 3000}, 150);
     },
     1, 2},
    {"Room", [](Adder& a) { a.Room(2, 3640, 2730); }, 1, 1},
    {"Balcony", [](Adder& a) { a.Room(1, 3640, 1365); }, 1, 1},
    {"Pillar",
     [](Adder& a) {
         a.Symbol(EK_PILLAR, 0, 0, {0, 0, 300, 0}, 300);
     },
     1, 1},
    {"FittingSwing",
     [](Adder& a) {
         a.Symbol(EK_FITTING_SWING, 0, 0, {0, 0, 910, 0}, 150);
     },
     1, 1},
    {"FittingFrame",
     [](Adder& a) {
         a.Symbol(EK_FITTING_FRAME, 0, 0, {0, 0, 1820, 0}, 150);
     },
     1, 1},
    {"FittingProjecting",
     [](Adder& a) {
         a.Symbol(EK_FITTING_PROJECTING, 0, 0, {0, 0, 1820, 0}, 150);
     },
     1, 1},
    {"FittingPolyline",
     [](Adder& a) {
         a.Symbol(EK_FITTING_POLYLINE, 0, 0, {0, 0, 1820, 0, 1820, 910}, 150);
     },
     1, 1},
    {"FittingEndMarks",
     [](Adder& a) {
         a.Symbol(EK_FITTING_END_MARKS, 0, 0, {0, 0, 1820, 0}, 150);
     },
     1, 1},
    {"FittingStrip",
     [](Adder& a) {
         a.Symbol(EK_FITTING_STRIP, 0, 0, {0, 0, 1820, 0}, 150);
     },
     1, 1},
    {"StairsA",
     [](Adder& a) {
         a.Symbol(EK_STAIRS_A, 0, 0, {0, 0, 3640, 0}, 910);
     },
     1, 1},
    {"StairsB",
     [](Adder& a) {
         a.Symbol(EK_STAIRS_B, 0, 0, {0, 0, 3640, 0}, 910);
     },
     1, 1},
    // Its measure takes its reference point, which its outline may stand
    // off from (80 mm for this one).
    {"Equipment", [](Adder& a) { a.Equipment(0, 0); }, 1, 10},
    {"EquipmentTurned", [](Adder& a) { a.Equipment(300, 30); }, 1, 10},
    {"WallInCadDrawingMode",
     [](Adder& a) {
         a.Symbol(EK_WALL, 0, 0, {0, 0, 0, 3640, 2730, 3640}, 150);
     },
     1, 1, true},
};

// Texts and leader texts in proportional faces, whose wide glyphs run past
// their cells: measured by the face's widest advance, they are held within
// it, which their narrower glyphs leave loose.
const std::vector<PaintCase> kProportionalFaceCases = {
    {"TextProportionalLevel",
     [](Adder& a) { a.Text(EK_TEXT, "WWWWWWWWWWWWWWWW", 500, 0, {}, "DejaVu Sans"); }, 1, std::nullopt},
    {"TextProportionalTurned",
     [](Adder& a) { a.Text(EK_TEXT, "MMMM WWWW MMMM WWWW", 500, 30, {}, "DejaVu Serif"); }, 1, std::nullopt},
    {"LeaderTextProportional",
     [](Adder& a) {
         a.Text(EK_LEADER_TEXT, "WALK-IN CLOSET / MASTER BEDROOM", 500, 45, {-1500, -1000, -200, -100},
                Utf8ToCp932("ＭＳ Ｐゴシック"));
     },
     15, std::nullopt},
};

std::vector<PaintCase> AllCases()
{
    std::vector<PaintCase> all(std::begin(kCases), std::end(kCases));
    all.insert(all.end(), kProportionalFaceCases.begin(), kProportionalFaceCases.end());
    return all;
}

// CAD-drawing mode for the case's adding and painting.
class CadDrawingMode {
public:
    explicit CadDrawingMode(bool on) { g_cadDrawingMode = on; }
    ~CadDrawingMode() { g_cadDrawingMode = false; }
    CadDrawingMode(const CadDrawingMode&) = delete;
    CadDrawingMode& operator=(const CadDrawingMode&) = delete;
};

class PaintedWithinMeasureTest : public ViewFixture, public ::testing::WithParamInterface<PaintCase> {
protected:
    // The measure's box in window pixels: x to the right, y down.
    QRectF DeviceBox(const DrawnBox& box)
    {
        const IntPoint a = DevicePoint(float(box.minX), float(box.maxY));
        const IntPoint b = DevicePoint(float(box.maxX), float(box.minY));
        return QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y));
    }
};

TEST_P(PaintedWithinMeasureTest, EveryPaintedPixelLiesWithinTheMeasure)
{
    const PaintCase& c = GetParam();
    g_wallWidth = 150.0f;
    g_pillarSize = 300.0f;
    const CadDrawingMode mode(c.cadDrawingMode);
    view_->resize(1000, 700);
    View().m_gridOn = 0;
    Show(kPixelsPerMm);
    const QRgb background = Pixel(View().m_backgroundColour);
    ASSERT_TRUE(InkBounds(View().BackBuffer(), background).isNull()) << "the empty drawing paints nothing";

    Adder adder{Doc(), Folder()};
    c.add(adder);
    const std::optional<DrawnBox> measure = DrawnBoxInDrawingArea(Doc().m_entities);
    ASSERT_TRUE(measure);
    Show(kPixelsPerMm, float((measure->minX + measure->maxX) / 2 - kX),
         float((measure->minY + measure->maxY) / 2 - kY));
    const QImage painted = View().BackBuffer().copy();
    const QRect ink = InkBounds(painted, background);
    ASSERT_FALSE(ink.isNull()) << "nothing painted";

    const QRectF box = DeviceBox(*measure);
    QImage framed = painted.convertToFormat(QImage::Format_RGB32);
    {
        QPainter p(&framed);
        p.setPen(QColor(255, 0, 255));
        p.drawRect(box);
    }
    EXPECT_TRUE(framed.save(TestArtefactPath(QString("painted_within_measure_%1.png").arg(c.name))));

    // Pixel x covers x to x + 1.
    const double reach = c.screenPixels + 1.0;
    const double beyond[] = {box.left() - ink.left(), ink.right() + 1 - box.right(), box.top() - ink.top(),
                             ink.bottom() + 1 - box.bottom()};
    const char* sides[] = {"left", "right", "top", "bottom"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_LE(beyond[i], reach) << "ink beyond the measure's " << sides[i] << " by " << beyond[i]
                                    << " px; ink " << ink.left() << "," << ink.top() << " " << ink.width()
                                    << "x" << ink.height() << ", measure " << box.left() << "," << box.top()
                                    << " " << box.width() << "x" << box.height();
    }
    double margin = 0.0;
    for (const double b : beyond) margin = std::max(margin, -b);
    // The margin found, for the record of how tightly each kind is measured.
    RecordProperty("margin_pixels", std::to_string(margin));
    std::printf("[ margin   ] %s: %.1f px, %.0f mm\n", c.name, margin, margin / kPixelsPerMm);
    if (c.margin) {
        EXPECT_LE(margin, *c.margin) << "the measure is larger than the ink";
    }
}

std::string CaseName(const ::testing::TestParamInfo<PaintCase>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(EachKind, PaintedWithinMeasureTest, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
