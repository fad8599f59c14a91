/*
 * Calls the area painters for polygons, solid fills, hatchings and images with hand-built entities
 * and checks what comes out. Most tests paint into a recording context and compare the primitives
 * it stored with expected points, pens, brushes and sizes; the later ones paint into a QImage and
 * compare pixels. The fixture supplies one view with a fixed mapping, a dimmed layer 1 and a
 * prepared context, which the painters use when their last argument, the device flag, is 1. Tests
 * that paint repeatedly into the recording context clear its primitives between steps, because the
 * expected counts and indices start from an empty record.
 */
#include "view/painters/entity_painters.h"

#include "model/entity_list.h"
#include "model/global_settings.h"
#include "model/snap/snap_point_list.h"
#include "platform/cp932.h"
#include "platform/default_palette.h"
#include "platform/qt/qt_device_context.h"
#include "platform/recording_device_context.h"
#include "support/test_artefacts.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Kind = RecordedPrimitive::Kind;

// An entity's own colour differs from both palette colours, so a check can tell whether the
// painter took the entity's colour or replaced it for a dimmed layer or a selection.
constexpr COLORREF kOwn = RGB(20, 90, 200);
constexpr COLORREF kDimmed = PaletteIndexColour(7);
constexpr COLORREF kSelected = PaletteIndexColour(17);

// Gives each point the pair 10, 20, one code for x and one for y, so two points yield {10, 20, 10,
// 20}. The codes run parallel to the coordinates in the entity's values.
std::vector<std::int16_t> VertexCodes(std::size_t points)
{
    std::vector<std::int16_t> codes(2 * points, 10);
    for (std::size_t i = 1; i < codes.size(); i += 2) codes[i] = 20;
    return codes;
}

// A hatching over the rectangle (x0, y0) - (x1, y1) with its four vertices.
EntityRecord Hatching(int pattern, float alongX, float alongY, float angle, float x0, float y0, float x1,
                      float y1)
{
    // Codes and values run side by side: seven header entries, then two for each vertex, 15 in all
    // here. The first code is the figure count, 4. The first spacing sets the distance between the
    // horizontal lines of pattern 1, the second that between the vertical lines of pattern 0, as
    // the checks below show.
    EntityRecord e;
    e.kind = EK_HATCH;
    e.subkind = std::int16_t(pattern);
    e.codes = {4, 0, 0, 60, 61, 62, 63};
    e.values = {alongX, alongY, angle, x0, y0, x1, y1};
    const std::vector<std::int16_t> vertexCodes = VertexCodes(4);
    e.codes.insert(e.codes.end(), vertexCodes.begin(), vertexCodes.end());
    e.values.insert(e.values.end(), {x0, y0, x1, y0, x1, y1, x0, y1});
    e.colour = kOwn;
    return e;
}

// The figure count goes into the subkind and not into the codes as it does for a hatching. It is
// passed by hand, so a test can make it disagree with the stored data.
EntityRecord Fill(std::vector<std::int16_t> codes, std::vector<float> values, int figures)
{
    EntityRecord e;
    e.kind = EK_SOLID_FILL;
    e.subkind = std::int16_t(figures);
    e.codes = std::move(codes);
    e.values = std::move(values);
    e.colour = kOwn;
    return e;
}

// The pen code holds the line type in its tens and the pen in its units: 13 is type 1 with pen 3,
// and 61 is type 6 with pen 1. The points are stored as given, so a closed outline must repeat its
// first point.
EntityRecord PolygonEntity(std::int16_t penCode, std::vector<float> values)
{
    EntityRecord e;
    e.kind = EK_POLYGON;
    e.penCode = penCode;
    e.values = std::move(values);
    e.colour = kOwn;
    return e;
}

// A red picture of 40 x 30 pixels written as a PNG under a Japanese name.
std::string WriteRedPicture(const QTemporaryDir& dir)
{
    // The file name goes through UTF-8 to code page 932, the form in which an entity holds its
    // path. The painter therefore has to convert it back to find the file.
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(QColor(255, 0, 0));
    const QString path = dir.filePath(QString::fromUtf8("外観.png"));
    // A gtest ASSERT can't be used in a function that returns a value, so a failed save is
    // reported here and the test runs on.
    EXPECT_TRUE(picture.save(path));
    return Utf8ToCp932(path.toStdString());
}

// The values are two opposite corners, (100, 100) and (300, 250), which cover 200 x 150 pixels in
// the fixture's mapping.
EntityRecord Image(const std::string& cp932Path)
{
    EntityRecord e;
    e.kind = EK_IMAGE;
    e.codes = {10, 20, 11, 22};
    e.values = {100, 100, 300, 250};
    e.text = cp932Path;
    e.colour = kOwn;
    return e;
}

// One millimetre is one pixel: the world point (x, y) is at (100 + x, 700 - y).
class AreaPaintersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ApplySettingStartValues();
        view_.SetTransform({1.0f, 1.0f, -100, 0, 700});
        // Clear the state of every layer first, so that layer 1 is the only one that differs.
        // Entities are on layer 0 unless a test moves them.
        view_.m_layerStates.fill(0);
        view_.m_layerStates[1] = 1;  // dimmed
        // The view gets plain pointers to fixture members, which live as long as the test that
        // uses them.
        view_.m_drawing = &list_;
        view_.m_snapPoints = &snaps_;
        // An origin other than zero makes points converted through this context differ from
        // unconverted ones, so a painter that ignored the device flag would be caught.
        prepared_.SetViewportOrg({-10, -20});
        view_.m_preparedDc = &prepared_;
    }

    static IntPoint At(int x, int y) { return {100 + x, 700 - y}; }
    // The pointers lead into dc_.primitives. Clearing that vector or painting into dc_ again makes
    // them invalid, so call this anew after each step.
    std::vector<const RecordedPrimitive*> Of(Kind kind) const
    {
        std::vector<const RecordedPrimitive*> found;
        for (const RecordedPrimitive& p : dc_.primitives)
            if (p.kind == kind) found.push_back(&p);
        return found;
    }

    EntityList list_;
    SnapPointList snaps_;
    ViewState view_;
    RecordingDeviceContext prepared_;
    RecordingDeviceContext dc_;
};

// The pixel tests reach the painters through this table and not by name, so they rely on these
// four entries.
TEST_F(AreaPaintersTest, TheTableReachesTheAreaPainters)
{
    EXPECT_EQ(DispatchPainterOf(EK_POLYGON), &DrawPolygonEntity);
    EXPECT_EQ(DispatchPainterOf(EK_SOLID_FILL), &DrawSolidFillEntity);
    EXPECT_EQ(DispatchPainterOf(EK_HATCH), &DrawHatchEntity);
    EXPECT_EQ(DispatchPainterOf(EK_IMAGE), &DrawImageEntity);
}

TEST_F(AreaPaintersTest, PolygonsTakeThePenOfTheirLineType)
{
    // Five points with the first repeated at the end make four sides.
    const std::vector<float> square = {0, 0, 200, 0, 200, 200, 0, 200, 0, 0};
    const std::vector<IntPoint> corners = {At(0, 0), At(200, 0), At(200, 200), At(0, 200), At(0, 0)};

    // Type 6 on the screen: one path, stroked 4 pixels wide with square ends
    // and mitred corners.
    DrawPolygonEntity(view_, dc_, PolygonEntity(61, square), kDrawNormal, 0);
    // ASSERT and not EXPECT, because the next line reads element 0 and must not run on an empty
    // vector.
    ASSERT_EQ(dc_.primitives.size(), 1u);
    const RecordedPrimitive& thick = dc_.primitives[0];
    EXPECT_EQ(thick.kind, Kind::StrokePath);
    EXPECT_EQ(thick.figures, std::vector<std::vector<IntPoint>>{corners});
    EXPECT_EQ(thick.pen, MakeGeometricPen(4, kOwn, PenEndCap::Square, PenJoin::Miter));
    EXPECT_EQ(thick.bkMode, BackgroundMode::Transparent);

    // Type 1: a dotted one-pixel polyline, solid when wiped.
    for (const int mode : {kDrawNormal, kDrawWipe}) {
        dc_.primitives.clear();
        DrawPolygonEntity(view_, dc_, PolygonEntity(13, square), mode, 0);
        // Each side is a polyline of its own, so the five points give four of them, and index 1 is
        // the side from (200, 0) to (200, 200).
        ASSERT_EQ(Of(Kind::Polyline).size(), 4u);
        for (const RecordedPrimitive* side : Of(Kind::Polyline)) {
            EXPECT_EQ(side->pen.style, mode == kDrawWipe ? PenStyle::Solid : PenStyle::Dot);
            EXPECT_EQ(side->pen.width, 0);
            EXPECT_EQ(side->bkMode, BackgroundMode::Transparent);
        }
        EXPECT_EQ(Of(Kind::Polyline)[1]->points, (std::vector<IntPoint>{At(200, 0), At(200, 200)}));
    }
    // After painting, the pen and background mode must be back at the context's defaults, or the
    // next painter would inherit them.
    EXPECT_EQ(dc_.GetPen(), PenSpec{});
    EXPECT_EQ(dc_.GetBkMode(), BackgroundMode::Opaque);
}

TEST_F(AreaPaintersTest, APrintedPolygonIsAPathOfMillimetreDotsInThePensWidth)
{
    RecordingDeviceContext printer({5000, 5000}, true, 600);
    // 600 dots per inch are about 23.6 pixels per millimetre. A 0.5 mm pen is then 11.8 pixels,
    // rounded to 12.
    view_.m_printerPixelsPerMm = 600.0f / 25.4f;
    DrawPolygonEntity(view_, printer, PolygonEntity(13, {0, 0, 230, 0}), kDrawNormal, 0);
    ASSERT_EQ(printer.primitives.size(), 1u);
    const RecordedPrimitive& path = printer.primitives[0];
    EXPECT_EQ(path.kind, Kind::StrokePath);
    EXPECT_EQ(path.pen.width, 12);  // pen 3, 0.5 mm
    EXPECT_EQ(path.pen.cap, PenEndCap::Flat);
    // A dot and its gap take about 46 pixels, so dots start near 0, 46, 92, 138 and 184, which
    // makes five figures in one path.
    EXPECT_EQ(path.figures.size(), 5u);  // 23-pixel dots and gaps along 230 pixels
}

TEST_F(AreaPaintersTest, ASelectedPolygonIsMarkedOnEveryPointButTheLast)
{
    EntityRecord polygon = PolygonEntity(0, {0, 0, 200, 0, 200, 200, 0, 0});
    // The draw mode alone decides the colour, while the markers depend on the entity's own state,
    // so this call gives selected lines without markers.
    DrawPolygonEntity(view_, dc_, polygon, kDrawSelected, 1);
    EXPECT_TRUE(Of(Kind::Rectangle).empty());  // drawn as selected, but not selected
    EXPECT_EQ(Of(Kind::Polyline)[0]->pen.colour, kSelected);

    dc_.primitives.clear();
    polygon.state = ES_SELECTED;
    DrawPolygonEntity(view_, dc_, polygon, kDrawNormal, 1);
    const auto markers = Of(Kind::Rectangle);
    // Four points are stored, and the last repeats the first. Leaving it out avoids two markers on
    // the same corner.
    ASSERT_EQ(markers.size(), 3u);
    const IntPoint shifted = prepared_.LPtoDP(At(200, 200));  // device flag 1: through the prepared context
    // Index 2 is the third vertex, (200, 200). The box reaches 3 pixels to each side of the
    // converted point, so the conversion comes before the offset.
    EXPECT_EQ(markers[2]->box, (IntRect{shifted.x - 3, shifted.y - 3, shifted.x + 3, shifted.y + 3}));
    EXPECT_EQ(Of(Kind::Polyline)[0]->points[0], prepared_.LPtoDP(At(0, 0)));
}

TEST_F(AreaPaintersTest, SolidFillsPaintTheirBoundaryInOneColour)
{
    // A circle: a disc.
    DrawSolidFillEntity(view_, dc_, Fill({50, 51, 52}, {300, 300, 100}, 1), kDrawNormal, 0);
    ASSERT_EQ(dc_.primitives.size(), 1u);
    EXPECT_EQ(dc_.primitives[0].kind, Kind::Ellipse);
    // The values are centre (300, 300) and radius 100. World y grows upwards, so the top left
    // corner of the box is the world point (200, 400), at pixel (300, 300), and the bottom right
    // one is (400, 200), at (500, 500).
    EXPECT_EQ(dc_.primitives[0].box,
              (IntRect{At(200, 400).x, At(200, 400).y, At(400, 200).x, At(400, 200).y}));
    EXPECT_EQ(dc_.primitives[0].pen, MakePen(PenStyle::Solid, 1, kOwn));
    EXPECT_EQ(dc_.primitives[0].brush, (BrushSpec{BrushStyle::Solid, kOwn}));

    // Four lines and the closing vertex: a quadrilateral in the context's
    // fill mode, on a dimmed layer in the dimmed colour.
    dc_.primitives.clear();
    // Set before painting to show that the painter leaves the fill mode to its caller.
    dc_.SetPolyFillMode(PolyFillMode::Winding);
    // Five vertices are stored but the count is 4, so the closing vertex isn't handed on and the
    // polygon has four points.
    EntityRecord quad = Fill(VertexCodes(5), {0, 0, 300, 0, 300, 100, 0, 100, 0, 0}, 4);
    quad.layer = 1;
    DrawSolidFillEntity(view_, dc_, quad, kDrawNormal, 0);
    ASSERT_EQ(dc_.primitives.size(), 1u);
    EXPECT_EQ(dc_.primitives[0].kind, Kind::Polygon);
    EXPECT_EQ(dc_.primitives[0].points,
              (std::vector<IntPoint>{At(0, 0), At(300, 0), At(300, 100), At(0, 100)}));
    EXPECT_EQ(dc_.primitives[0].fillMode, PolyFillMode::Winding);
    EXPECT_EQ(dc_.primitives[0].brush.colour, kDimmed);
    EXPECT_EQ(dc_.GetBrush(), BrushSpec{});

    // An arc of 100 degrees: 18 points for it, then the centre.
    dc_.primitives.clear();
    const double end = 100.0 * std::acos(-1.0) / 180.0;
    // The arc is stored as centre (300, 100), radius 200 and the point (500, 100) on the circle.
    // Two vertices follow: the other end of the arc, about (265.3, 297.0), and the centre. That
    // makes three figures.
    EntityRecord sector = Fill({0, 2, 3, 4, 5, 10, 20, 10, 20},
                               {300, 100, 200, 500, 100, float(300 + 200 * std::cos(end)),
                                float(100 + 200 * std::sin(end)), 300, 100},
                               3);
    DrawSolidFillEntity(view_, dc_, sector, kDrawNormal, 0);
    ASSERT_EQ(Of(Kind::Polygon).size(), 1u);
    EXPECT_EQ(Of(Kind::Polygon)[0]->points.size(), 18u + 2u);

    // A symbol's fill counts values: 6 of them, three vertices of four.
    dc_.primitives.clear();
    // Eight values are stored, but the count of 6 covers only the first three x, y pairs.
    EntityRecord mark = Fill(VertexCodes(4), {0, 0, 100, 0, 100, 100, 0, 100}, 6);
    mark.category = CATEGORY_SYMBOL;
    DrawSolidFillEntity(view_, dc_, mark, kDrawNormal, 0);
    ASSERT_EQ(Of(Kind::Polygon).size(), 1u);
    EXPECT_EQ(Of(Kind::Polygon)[0]->points.size(), 3u);

    // Nothing to fill.
    dc_.primitives.clear();
    // The count promises three figures while both arrays are empty, so the painter must go by what
    // is stored. The next call has data, but its codes start no figure that gets painted.
    DrawSolidFillEntity(view_, dc_, Fill({}, {}, 3), kDrawNormal, 0);
    DrawSolidFillEntity(view_, dc_, Fill({7, 0}, {1, 2}, 1), kDrawNormal, 0);
    EXPECT_TRUE(dc_.primitives.empty());
}

TEST_F(AreaPaintersTest, HatchingsDrawTheirPiecesInAPenOfTheDrawTargetsWidth)
{
    // Pattern 1 uses the first spacing only: 100 over a height of 450 gives lines at y = 100, 200,
    // 300 and 400. The 999 would show up in the result if the second spacing were used.
    DrawHatchEntity(view_, dc_, Hatching(1, 100, 999, 0, 0, 0, 600, 450), kDrawHighlighted, 0);
    const auto lines = Of(Kind::Polyline);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]->points, (std::vector<IntPoint>{At(0, 100), At(600, 100)}));
    EXPECT_EQ(lines[0]->pen, MakePen(PenStyle::Solid, 1, view_.m_highlightColour));
    EXPECT_EQ(dc_.GetPen(), PenSpec{});

    RecordingDeviceContext printer({5000, 5000}, true, 600);
    view_.m_drawTarget = 2;
    DrawHatchEntity(view_, printer, Hatching(3, 100, 200, 0, 0, 0, 600, 450), kDrawNormal, 0);
    // This also makes sure the loop below has lines to check, since it would pass on an empty
    // list.
    EXPECT_GT(printer.primitives.size(), 4u);
    for (const RecordedPrimitive& line : printer.primitives) EXPECT_EQ(line.pen.width, 2);
}

TEST_F(AreaPaintersTest, HatchingsWithoutAPatternOrSpacingOrBoundaryDrawNothing)
{
    // All these calls share one check at the end, so a failure there doesn't tell which of them
    // painted something.
    DrawHatchEntity(view_, dc_, Hatching(4, 100, 100, 0, 0, 0, 600, 450), kDrawNormal, 0);
    DrawHatchEntity(view_, dc_, Hatching(7, 100, 100, 0, 0, 0, 600, 450), kDrawNormal, 0);
    // The spacings are zero and negative. Stepping by such a distance would never cross the area.
    DrawHatchEntity(view_, dc_, Hatching(2, 0, -5, 0, 0, 0, 600, 450), kDrawNormal, 0);
    EntityRecord none = Hatching(2, 100, 100, 0, 0, 0, 600, 450);
    none.codes[0] = 0;
    DrawHatchEntity(view_, dc_, none, kDrawNormal, 0);
    EntityRecord cut = Hatching(2, 100, 100, 0, 0, 0, 600, 450);
    // Six entries are fewer than the seven of the header, while the count in the first code still
    // says 4.
    cut.values.resize(6);
    cut.codes.resize(6);
    DrawHatchEntity(view_, dc_, cut, kDrawNormal, 0);
    EXPECT_TRUE(dc_.primitives.empty());

    // A figure count past the stored figures draws those there are.
    EntityRecord many = Hatching(1, 100, 100, 0, 0, 0, 600, 450);
    // Only four vertices are stored, so the result must be the same four lines, at y = 100 to 400,
    // that a count of 4 gives.
    many.codes[0] = 30;
    DrawHatchEntity(view_, dc_, many, kDrawNormal, 0);
    EXPECT_EQ(Of(Kind::Polyline).size(), 4u);
}

TEST_F(AreaPaintersTest, ImagesShowTheirPictureOrABoxInTheDrawModesColour)
{
    // The directory and its files are deleted when this object goes out of scope, so it has to
    // outlive every draw that reads the picture.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = WriteRedPicture(dir);
    const IntRect box{At(100, 250).x, At(100, 250).y, At(300, 100).x, At(300, 100).y};

    DrawImageEntity(view_, dc_, Image(path), kDrawNormal, 0);
    EntityRecord dimmed = Image(path);
    dimmed.layer = 1;
    DrawImageEntity(view_, dc_, dimmed, kDrawNormal, 0);
    ASSERT_EQ(Of(Kind::Image).size(), 2u);
    EXPECT_EQ(Of(Kind::Image)[0]->box, box);
    // The file is smaller than the 200 x 150 area, so the picture is handed over at its own 40 x
    // 30 pixels and stretched by the context.
    EXPECT_EQ(Of(Kind::Image)[0]->imageSize, (IntSize{40, 30}));
    EXPECT_EQ(Of(Kind::Image)[0]->opacity, 1.0);
    EXPECT_EQ(Of(Kind::Image)[1]->opacity, 0.4);

    // Selected: a box in the selection colour and a marker at each corner.
    dc_.primitives.clear();
    const float values[] = {100, 100, 300, 250};
    const std::int16_t codes[] = {10, 20, 11, 22};
    list_.AddEntity({EK_IMAGE, 0, 0, 0, 0, 0, 4}, codes, kOwn, values, path);
    // A reference to the entity in the list, so the state set below is that of the listed entity
    // and not of a copy.
    EntityRecord& placed = *list_.last();
    snaps_.RegisterEntity(placed);
    placed.state = ES_SELECTED;
    DrawImageEntity(view_, dc_, placed, kDrawSelected, 0);
    const auto boxes = Of(Kind::Rectangle);
    // One box and four corner markers. The box comes first, which the indices below rely on.
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes[0]->box, box);
    EXPECT_EQ(boxes[0]->brush, (BrushSpec{BrushStyle::Solid, kSelected}));
    EXPECT_EQ(boxes[1]->brush.colour, RGB(0, 255, 0));
    EXPECT_TRUE(Of(Kind::Image).empty());

    // A file that is gone leaves the area empty.
    dc_.primitives.clear();
    // Only a picture needs its file. In the selected mode the box is drawn without one, as the
    // test with /nowhere.png below shows.
    DrawImageEntity(view_, dc_, Image(path + "-gone.png"), kDrawNormal, 0);
    EXPECT_TRUE(dc_.primitives.empty());
}

TEST_F(AreaPaintersTest, APictureIsDrawnFromTheSizeItCoversUpToItsFilesSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // At 400 x 300 the file lies between the areas tried below, so both the reduced and the capped
    // size occur.
    QImage file(400, 300, QImage::Format_ARGB32);
    file.fill(QColor(0, 0, 255));
    const QString name = dir.filePath("large.png");
    ASSERT_TRUE(file.save(name));
    EntityRecord image = Image(Utf8ToCp932(name.toStdString()));

    // 200 x 150 pixels, larger than the file (as a printer's page may be),
    // smaller again.
    for (const auto& [corners, size] : {std::pair{std::array{100.f, 100.f, 300.f, 250.f}, IntSize{200, 150}},
                                        {std::array{0.f, 0.f, 1000.f, 700.f}, IntSize{400, 300}},
                                        {std::array{100.f, 100.f, 150.f, 140.f}, IntSize{50, 40}}}) {
        dc_.primitives.clear();
        image.values.assign(corners.begin(), corners.end());
        DrawImageEntity(view_, dc_, image, kDrawNormal, 0);
        ASSERT_EQ(Of(Kind::Image).size(), 1u);
        // Each side is the smaller of area and file: 1000 x 700 is capped to 400 x 300, while 50 x
        // 40 stays. The same entity is drawn each time, so a size carried over from the previous
        // round would fail here.
        EXPECT_EQ(Of(Kind::Image)[0]->imageSize, size);
    }
}

TEST_F(AreaPaintersTest, FiguresThatMissTheContextAreLeftOut)
{
    // All beyond the right edge of the 1024-pixel context, one just inside.
    DrawSolidFillEntity(view_, dc_, Fill({50, 51, 52}, {5000, 300, 100}, 1), kDrawNormal, 0);
    DrawHatchEntity(view_, dc_, Hatching(2, 50, 50, 30, 2000, 0, 3000, 400), kDrawNormal, 0);
    DrawPolygonEntity(view_, dc_, PolygonEntity(71, {1100, 0, 1500, 0, 1500, 300}), kDrawNormal, 0);
    DrawImageEntity(view_, dc_, Image("/nowhere.png"), kDrawSelected, 0);
    // World x = 5000 less the radius, 2000 and 1100 are shifted by 100 and all lie past pixel
    // 1024. Only the image, at pixels 200 to 400, is left.
    ASSERT_EQ(dc_.primitives.size(), 1u);
    EXPECT_EQ(dc_.primitives[0].kind, Kind::Rectangle);
    dc_.primitives.clear();
    EntityRecord far = Image("/nowhere.png");
    far.values = {2000, 0, 2100, 100};
    DrawImageEntity(view_, dc_, far, kDrawSelected, 0);
    EXPECT_TRUE(dc_.primitives.empty());
    // A thick polygon whose mitred corner may reach into the context.
    DrawPolygonEntity(view_, dc_, PolygonEntity(71, {930, 0, 1500, 0, 1500, 300}), kDrawNormal, 0);
    // The nearest corner, x = 930, is at pixel 1030, just 6 past the edge, so the polygon is kept.
    // The one above starts at pixel 1200 and is dropped.
    EXPECT_EQ(dc_.primitives.size(), 1u);
}

// --- Pixels, on a QtDeviceContext.

QImage Canvas()
{
    // In the fixture's mapping this canvas shows world x from -100 to 899 and y from 700 at the
    // top down to -99.
    QImage image(1000, 800, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

TEST_F(AreaPaintersTest, ADimmedImageIsDrawnFaded)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EntityRecord image = Image(WriteRedPicture(dir));
    QImage canvas = Canvas();
    QtDeviceContext dc(canvas);
    DrawImageEntity(view_, dc, image, kDrawNormal, 0);
    image.values = {400, 100, 600, 250};
    // Here the draw mode does the dimming, not the layer, and the second area lies beside the
    // first so that both can be read from one canvas.
    DrawImageEntity(view_, dc, image, kDrawDimmed, 0);
    EXPECT_EQ(canvas.pixelColor(At(200, 175).x, At(200, 175).y), QColor(255, 0, 0));
    // 80 % red at 40 % over white.
    const QColor faded = canvas.pixelColor(At(500, 175).x, At(500, 175).y);
    // 80 % of 255 is 204, so red is 81.6 + 153 = 234.6, and green and blue are 153. The tolerance
    // allows for rounding to whole colour steps.
    EXPECT_NEAR(faded.red(), 0.4 * 204 + 0.6 * 255, 1.5);
    EXPECT_NEAR(faded.green(), 0.6 * 255, 1.5);
    EXPECT_NEAR(faded.blue(), 0.6 * 255, 1.5);
}

// Polygons of four line types, fills of each figure and the four hatch patterns.
std::vector<EntityRecord> SampleAreas()
{
    // Both pixel tests below run over this list, so an entity added here must pass each of them.
    // It mixes closed and open outlines and turns the hatchings by different angles.
    const double end = 100.0 * std::acos(-1.0) / 180.0;
    return {
        PolygonEntity(0, {0, 0, 300, 40, 250, 300, 10, 200, 0, 0}),
        PolygonEntity(61, {0, 0, 300, 40, 250, 300, 10, 200, 0, 0}),
        PolygonEntity(74, {0, 0, 300, 40, 250, 300, 10, 200, 0, 0}),
        PolygonEntity(13, {0, 0, 300, 40, 250, 300, 10, 200}),
        Fill({50, 51, 52}, {300, 300, 150}, 1),
        Fill(VertexCodes(4), {0, 0, 500, 30, 450, 400, 20, 350}, 4),
        Fill({0, 2, 3, 4, 5, 10, 20, 10, 20},
             {300, 100, 200, 500, 100, float(300 + 200 * std::cos(end)), float(100 + 200 * std::sin(end)),
              300, 100},
             3),
        Hatching(0, 40, 30, 0, 0, 0, 500, 400),
        Hatching(1, 40, 30, 30, 0, 0, 500, 400),
        Hatching(2, 40, 30, 60, 0, 0, 500, 400),
        Hatching(3, 40, 60, 15, 0, 0, 500, 400),
    };
}

TEST_F(AreaPaintersTest, PaintedTwiceUnderNotXorTheAreasLeaveTheImageAsItWas)
{
    const std::vector<EntityRecord> entities = SampleAreas();
    QImage original = Canvas();
    // Every seventh row gets changing colours, so restoring the image can't succeed by simply
    // painting white.
    for (int y = 0; y < original.height(); y += 7)
        for (int x = 0; x < original.width(); ++x) original.setPixel(x, y, qRgb(x % 256, y % 256, 90));
    for (const EntityRecord& entity : entities) {
        // QImage shares its data until one copy is written to, so painting on the canvas leaves
        // the original untouched for the comparison.
        QImage canvas = original;
        QtDeviceContext dc(canvas);
        // This operation stores NOT (pen XOR pixel), which undoes itself. With pen 0101 and pixel
        // 0011 the first pass gives 1001 and the second 0011 again. It works only if both passes
        // touch the same pixels equally often.
        dc.SetRop2(RasterOp::NotXorPen);
        DispatchPainterOf(entity.kind)(view_, dc, entity, kDrawNormal, 0);
        EXPECT_NE(canvas, original) << entity.kind << " " << entity.penCode << " " << entity.subkind;
        DispatchPainterOf(entity.kind)(view_, dc, entity, kDrawNormal, 0);
        EXPECT_EQ(canvas, original) << entity.kind << " " << entity.penCode << " " << entity.subkind;
        // The painter must leave the caller's raster operation in place, otherwise the second pass
        // would overwrite instead of restore.
        EXPECT_EQ(dc.GetRop2(), RasterOp::NotXorPen);
    }
}

TEST_F(AreaPaintersTest, BothDeviceFlagsGiveTheSamePixels)
{
    // The view scrolled by (30, 40): its prepared context shifts logical
    // points; with device flag 1 the painter shifts them itself.
    QImage scratch = Canvas();
    QtDeviceContext preparedForConversion(scratch, {30, 40});
    // Replaces the context from SetUp, whose origin is (-10, -20). The conversion has to use the
    // same (30, 40) as the context painted into directly, or the two pictures would be shifted
    // against each other.
    view_.m_preparedDc = &preparedForConversion;
    for (const EntityRecord& entity : SampleAreas()) {
        QImage throughPrepared = Canvas(), converted = Canvas();
        QtDeviceContext prepared(throughPrepared, {30, 40});
        QtDeviceContext plain(converted);
        DispatchPainterOf(entity.kind)(view_, prepared, entity, kDrawNormal, 0);
        DispatchPainterOf(entity.kind)(view_, plain, entity, kDrawNormal, 1);
        EXPECT_EQ(throughPrepared, converted)
            << entity.kind << " " << entity.penCode << " " << entity.subkind;
        // Two blank canvases would be equal as well, so this makes sure that something was
        // painted.
        EXPECT_NE(converted, Canvas());
    }
}

// Hatch patterns, fills, polygons and images side by side, kept as the test
// artefact area-painters.png.
TEST_F(AreaPaintersTest, ASheetOfAreasRendersWhereItShould)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage canvas = Canvas();
    QtDeviceContext dc(canvas);
    view_.m_layerStates[1] = 1;
    // The entity is taken by value, so setting the layer doesn't change the caller's copy, and the
    // picture below can be painted again on another layer.
    const auto paint = [&](EntityRecord e, int layer = 0) {
        e.layer = std::int16_t(layer);
        DispatchPainterOf(e.kind)(view_, dc, e, kDrawNormal, 0);
    };
    // Row one: the four patterns in 180 x 150 boxes, the last turned by 30 degrees.
    for (int pattern = 0; pattern < 4; ++pattern) {
        // The boxes start at x = 0, 200, 400 and 600 and are 180 wide, which leaves gaps of 20.
        const float x = float(pattern * 200);
        paint(Hatching(pattern, 30, 40, pattern == 3 ? 30.0f : 0.0f, x, 450, x + 180, 600));
    }
    // Row two: a disc, a fill with an arc, a thick and a dotted polygon.
    paint(Fill({50, 51, 52}, {80, 330, 70}, 1));
    const double end = 100.0 * std::acos(-1.0) / 180.0;
    paint(Fill({0, 2, 3, 4, 5, 10, 20, 10, 20},
               {200, 280, 120, 320, 280, float(200 + 120 * std::cos(end)), float(280 + 120 * std::sin(end)),
                200, 280},
               3));
    paint(PolygonEntity(61, {400, 260, 560, 260, 560, 400, 480, 330, 400, 400, 400, 260}));
    paint(PolygonEntity(12, {600, 260, 780, 400, 780, 260}));
    // Row three: an image as it is, and on a dimmed layer.
    EntityRecord picture = Image(WriteRedPicture(dir));
    picture.values = {0, 20, 200, 200};
    paint(picture);
    picture.values = {250, 20, 450, 200};
    paint(picture, 1);
    // A hatching with an arc edge (an arch) over a fill of the same outline.
    EntityRecord arch = Hatching(2, 25, 25, 45, 500, 20, 780, 200);
    // Two figures replace the four vertices: the vertex (500, 20), and an arc with centre (640,
    // 20) and radius 140 that ends at (780, 20). Codes and values must keep the same length, 14
    // each.
    arch.codes = {2, 0, 0, 60, 61, 62, 63, 10, 20, 0, 2, 3, 4, 5};
    // The header's upper bound is 160, the height of the arc: 20 + 140.
    arch.values = {25, 25, 45, 500, 20, 780, 160, 500, 20, 640, 20, 140, 780, 20};
    paint(arch);

    EXPECT_TRUE(canvas.save(TestArtefactPath("area-painters.png")));

    const auto pixel = [&](int x, int y) { return canvas.pixelColor(At(x, y).x, At(x, y).y); };
    const QColor own(20, 90, 200);
    EXPECT_EQ(pixel(80, 330), own);                           // inside the disc
    // The disc has its centre at x = 80 and radius 70, so its left edge is at x = 10, five pixels
    // from this point.
    EXPECT_EQ(pixel(5, 330), QColor(Qt::white));              // beside it
    // The offset (60, 40) is about 72 from the centre, within the radius of 120, at an angle of
    // about 34 of the 100 degrees.
    EXPECT_EQ(pixel(200 + 60, 280 + 40), own);                // inside the sector
    EXPECT_EQ(pixel(480, 260), own);                          // on the thick polygon's bottom edge
    EXPECT_EQ(pixel(480, 300), QColor(Qt::white));            // below its notch
    EXPECT_EQ(pixel(100, 110), QColor(255, 0, 0));            // the picture
    EXPECT_EQ(pixel(40 + 200, 450 + 75), QColor(Qt::white));  // between two horizontal lines
    EXPECT_EQ(pixel(200 + 90, 450 + 60), own);                // a horizontal line, y = 450 + 60
    // The vertical lines follow the second spacing, 40. With the first, 30, there would be lines
    // at x = 30 and 60 but none here.
    EXPECT_EQ(pixel(40, 450 + 75), own);                      // a vertical line, x = 40
    // The arch ends at y = 160, so this point is 50 above its top.
    EXPECT_EQ(pixel(640, 210), QColor(Qt::white));            // above the arch
}

}  // namespace
