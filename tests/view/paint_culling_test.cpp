// The repaint that passes over the entities whose ink cannot reach the
// window (place_index.h) against the repaint of every entity: random drawings
// of every kind the painters know, painted into a small image at random zooms
// and scrolls, must come out pixel for pixel the same, on both routes by which
// painters reach the device (device flag 1 on a plain context, device flag 0
// on a scrolled one), while the drawing grows, shrinks and is rewritten, and
// with undo and redo; so must the repaint painted in bands on several threads
// at once.
#include "document/document_fixture.h"
#include "platform/qt/qt_device_context.h"
#include "platform/qt/qt_image_bands.h"
#include "support/drawing_builder.h"
#include "view/view_state.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr float kArea = 24000.0f;  // the drawing lies in a square of this side
constexpr int kWidth = 240;
constexpr int kHeight = 160;

// "和室" in CP932, and a mix of full- and half-width characters.
const std::string kWashitsu = "\x98\x61\x8E\xBA";
const std::string kMixed = "\x8E\xFB\x94\x5B W1200";

class Random {
public:
    explicit Random(unsigned seed) : engine_(seed) {}
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(engine_); }
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(engine_); }
    template <typename T, std::size_t N>
    T OneOf(const std::array<T, N>& items)
    {
        return items[std::size_t(Int(0, int(N) - 1))];
    }

private:
    std::mt19937 engine_;
};

bool HasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
    return false;
}

class PaintCullingTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        picture_ = (Folder() / "picture.png").string();
        QImage picture(12, 9, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 20, y * 25, 90));
        ASSERT_TRUE(picture.save(QString::fromStdString(picture_)));
        view_.m_extentX = kCanvasWidth;
        view_.m_extentY = kCanvasHeight;
        view_.m_drawing = &Doc().m_entities;
        view_.m_snapPoints = &Doc().m_snapPoints;
    }

    EntityList& List() { return Doc().m_entities; }

    // Some records of random kinds, states, pens and colours.
    void AddRandom(Random& random, int count)
    {
        for (int i = 0; i < count; ++i) {
            EntityRecord* const before = List().last();
            AddOne(random);
            for (EntityRecord* e = before ? before->next : List().first(); e; e = e->next) {
                if (random.Chance(0.25)) e->state = random.OneOf(std::array<std::int16_t, 3>{1, 3, 4});
            }
        }
    }

    void AddOne(Random& random)
    {
        DrawingBuilder b(List());
        b.floor = std::int16_t(random.Chance(0.1) ? 1 : 0);
        b.layer = std::int16_t(random.Int(0, 2));
        const float x = random.Uniform(-2000, kArea), y = random.Uniform(-2000, kArea);
        // Now and then a figure far larger than the window.
        const float s = random.Chance(0.1) ? random.Uniform(3000, 20000) : random.Uniform(50, 3000);
        const auto around = [&](int n) {
            std::vector<float> values;
            for (int k = 0; k < n; ++k) {
                values.push_back(x + random.Uniform(-s, s));
                values.push_back(y + random.Uniform(-s, s));
            }
            return values;
        };
        const auto pen = [&](EntityRecord* e) {
            if (!e) return;
            e->penCode = random.OneOf(std::array<std::int16_t, 8>{0, 1, 11, 21, 32, 51, 62, 73});
            e->colour = RGB(random.Int(0, 255), random.Int(0, 255), random.Int(0, 255));
            Doc().m_snapPoints.RegisterEntity(*e);
        };
        const std::int16_t floor = b.floor, layer = b.layer;
        switch (random.Int(0, 24)) {
            case 0:
                return pen(b.Point(x, y));
            case 1:
            case 2:
                return pen(b.Line(x, y, x + random.Uniform(-s, s), y + random.Uniform(-s, s)));
            case 3:
                if (random.Chance(0.3))
                    return pen(
                        b.Line(x, y, x, y, random.Chance(0.5) ? EK_HORIZONTAL_LINE : EK_VERTICAL_LINE));
                // Now and then with its values in another order than its
                // snap points take them.
                if (random.Chance(0.3)) return pen(b.Add(EK_CIRCLE, 0, {s, x, y}, {40, 10, 20}));
                return pen(b.Circle(x, y, s));
            case 4:
                return pen(b.Arc(x, y, s, random.Uniform(0, 360), random.Uniform(0, 360),
                                 std::int16_t(random.Chance(0.5) ? 1 : -1)));
            case 5:
            case 6: {
                const float height = random.Uniform(50, 900);
                const float width = random.Chance(0.2) ? 0.0f : random.Uniform(30, 900);
                const float angle = random.Chance(0.4) ? 0.0f : random.Uniform(-180, 180);
                const std::string text = random.OneOf(std::array<std::string, 3>{kWashitsu, kMixed, "Ag"});
                EntityRecord* t = b.Text(x, y, height, width, angle, text);
                t->subkind = std::int16_t(random.Chance(0.2) ? 1 : 0);
                return pen(t);
            }
            case 7: {
                const std::int16_t shape = std::int16_t(random.Int(0, 1));
                std::vector<float> values = {x, y, random.Uniform(100, 500), random.Uniform(100, 500),
                                             random.Uniform(-30, 30)};
                for (float v : around(shape == 0 ? 2 : 3)) values.push_back(v);
                EntityRecord* t =
                    b.Add(EK_LEADER_TEXT, std::int16_t(shape * 10 + random.Int(0, 4)), values, {}, kMixed);
                return pen(t);
            }
            case 8:
            case 9: {
                // Small ones: a fill covers what the list painted before it.
                const float r = std::min(s, 1500.0f);
                std::vector<BoundaryFigureSpec> figures;
                if (random.Chance(0.2)) {
                    figures.push_back(CircleFigure(x, y, r));
                } else {
                    const int n = random.Int(3, 6);
                    for (int k = 0; k < n; ++k) {
                        const float a = 6.2831853f * float(k) / float(n);
                        const float px = x + r * std::cos(a), py = y + r * std::sin(a);
                        figures.push_back(random.Chance(0.3)
                                              ? ArcFigure(std::int16_t(random.Int(0, 1)), x, y, r, px, py)
                                              : VertexFigure(px, py));
                    }
                }
                return pen(random.Chance(0.5) ? b.Fill(figures)
                                              : b.Hatch(figures, x - r, y - r, x + r, y + r));
            }
            case 10: {
                const float w = std::min(s, 2000.0f);
                EntityRecord* image = b.Image(x, y, x + w, y + w * 0.75f);
                image->text = picture_;
                return pen(image);
            }
            case 11:
            case 12: {
                const std::int16_t kind = random.OneOf(
                    std::array<std::int16_t, 4>{EK_POLYGON, EK_FREE_CURVE, EK_SPLINE, EK_STAIRS_A});
                return pen(b.Add(kind, 0, around(random.Int(2, 7))));
            }
            case 13: {
                // A room's outline band of any room type, in any width.
                std::vector<float> ring = around(random.Int(3, 5));
                ring.push_back(ring[0]);
                ring.push_back(ring[1]);
                EntityRecord* band = b.Add(EK_WIDE_LINE, std::int16_t(random.Int(0, 3)), ring);
                band->widthValue = random.Uniform(0, 400);
                return pen(band);
            }
            case 14:
            case 15: {
                // A room with its band and label: rectangles (tatami rooms
                // among them) and polygons, either way round.
                const float w = random.Uniform(900, 4000), h = random.Uniform(900, 4000);
                std::vector<float> values = {x, y, x, y + h, x + w, y + h, x + w, y, x, y};
                std::int16_t kind = EK_ROOM_RECT;
                if (random.Chance(0.3)) {
                    kind = EK_ROOM_POLYGON;
                    values = {x,         y,       x, y + h, x + w, y + h + random.Uniform(-900, 900),
                              x + w / 2, y - 600, x, y};
                }
                if (random.Chance(0.3)) {
                    // Counter-clockwise: the pairs the other way round.
                    std::vector<float> reversed;
                    for (std::size_t k = values.size(); k >= 2; k -= 2) {
                        reversed.push_back(values[k - 2]);
                        reversed.push_back(values[k - 1]);
                    }
                    values = reversed;
                }
                const std::vector<std::int16_t> codes(values.size(), 10);
                const std::int16_t fill = std::int16_t(100 * random.Int(0, 7));
                const std::int16_t type = std::int16_t(random.Int(0, 3));
                Doc().AddRoom(kWashitsu, {kind, 0, fill, type, floor, layer, std::int16_t(values.size())},
                              RGB(0, 0, 128), RGB(random.Int(0, 255), 200, 160), random.Uniform(60, 300),
                              2400, w * h / 1e6f, x + w / 3, y + h / 2, random.Uniform(150, 600), codes,
                              values);
                return;
            }
            case 16:
            case 17: {
                std::vector<float> values = around(random.Int(2, 4));
                Doc().AddEntity({EK_WALL, 0, 0, 0, floor, layer, std::int16_t(values.size())}, RGB(0, 0, 128),
                                2400, values, random.Uniform(60, 400));
                return;
            }
            case 18:
            case 19: {
                // Doors and windows, those of sub-kinds 5 and 6 showing only markers.
                const std::int16_t kind = std::int16_t(random.Int(EK_FITTING_SWING, EK_FITTING_FRAME));
                const std::int16_t subkind =
                    std::int16_t(random.Chance(0.2) ? random.Int(5, 6) : random.Int(0, 3));
                const float length = random.Uniform(10, 1800);
                const std::vector<float> values = random.Chance(0.5)
                                                      ? std::vector<float>{x, y, x + length, y}
                                                      : std::vector<float>{x, y, x, y + length};
                Doc().AddEntity({kind, subkind, std::int16_t(random.Int(0, 1)),
                                 std::int16_t(random.Int(0, 1)), floor, layer, 4},
                                0, 2400, values, 150);
                return;
            }
            case 20: {
                const std::vector<float> values = {x, y, random.Uniform(100, 900)};
                Doc().AddEntity({EK_PILLAR, std::int16_t(random.Int(0, 4)), 0, 0, floor, layer, 3}, 0, 2400,
                                values, 150);
                return;
            }
            case 21: {
                // A dimension with its lines and texts, of any subkind: a
                // chain, a line, a perimeter or radius, an angle with its arc,
                // an area (no end marks).
                const float y1 = y + random.Uniform(-s, s);
                std::vector<std::int16_t> codes = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                                   20, 21, 22, 40, 41, 50, 51, 60, 61};
                std::vector<float> values = {0,         200, 0,     11140, float(random.Int(0, 999)),
                                             300,       300, 300,   100,   100,
                                             100,       x,   y,     x,     y1,
                                             x + s / 2, y1,  x + s, y1};
                const std::int16_t subkind =
                    random.OneOf(std::array<std::int16_t, 8>{0, 1, 2, 3, 4, 6, 7, 8});
                if (subkind == 6 || subkind == 7) {
                    for (const std::int16_t code : {23, 24, 25, 26, 27}) codes.push_back(code);
                    for (const float v :
                         {x + random.Uniform(-s, s), y + random.Uniform(-s, s), random.Uniform(0, s),
                          random.Uniform(0, 360), random.Uniform(0, 360)})
                        values.push_back(v);
                }
                List().AddEntity({EK_DIMENSION, subkind, 0, 3, floor, layer, std::int16_t(values.size())},
                                 codes, RGB(0, 128, 0), values);
                return;
            }
            case 22:
                // A curve out to far beyond the drawing, or a text of a
                // thousand characters: reaches that no cell of the index holds.
                if (random.Chance(0.5))
                    return pen(b.Add(EK_FREE_CURVE, 0,
                                     {x, y, random.Chance(0.5) ? 1e13f : -1e13f, y + random.Uniform(-s, s)}));
                return pen(b.Text(x, y, random.Uniform(50, 300), random.Uniform(30, 300), 0,
                                  std::string(1000, 'A')));
            default:
                return pen(b.Line(x, y, x + random.Uniform(-s, s), y + random.Uniform(-s, s)));
        }
    }

    // A window of kWidth x kHeight at a random scale about a point or snap
    // point of a random record (or anywhere), and the display states of
    // floors and layers.
    void Look(Random& random)
    {
        const float mmPerPixel = random.OneOf(std::array<float, 6>{1.5f, 4.0f, 10.0f, 25.0f, 60.0f, 150.0f});
        std::vector<std::pair<float, float>> places;
        for (const EntityRecord* e = List().first(); e; e = e->next) {
            if (e->values.size() >= 2) places.push_back({e->values[0], e->values[1]});
            if (e->state != ES_SELECTED) continue;
            for (const SnapPoint* p : Doc().m_snapPoints.PointsOf(e)) places.push_back({p->x, p->y});
        }
        float cx = random.Uniform(-4000, kArea), cy = random.Uniform(-4000, kArea);
        if (!places.empty() && random.Chance(0.9)) {
            const auto& place = places[std::size_t(random.Int(0, int(places.size()) - 1))];
            cx = place.first;
            cy = place.second;
        }
        ShowAt(cx - random.Uniform(0, kWidth * mmPerPixel), cy - random.Uniform(0, kHeight * mmPerPixel),
               mmPerPixel);
        view_.m_currentFloor = random.Chance(0.8) ? 0 : 1;
        view_.m_currentLayer = random.Int(0, 2);
        view_.m_otherFloorMode = std::int16_t(random.Int(0, 2));
        for (auto& state : view_.m_layerStates)
            state = std::int8_t(random.Chance(0.8) ? 2 : random.Int(0, 1));
    }

    // The window's lower left corner at world (left, bottom).
    void ShowAt(float left, float bottom, float mmPerPixel)
    {
        const float top = bottom + kHeight * mmPerPixel;
        view_.SetTransform({100.0f / mmPerPixel, 100.0f, int(left / mmPerPixel),
                            int(top / mmPerPixel) - kCanvasHeight, kCanvasHeight});
        view_.m_visibleRect = {left, bottom, left + kWidth * mmPerPixel, top};
    }

    // The picture of the drawing, painted as the full repaint paints it
    // (device flag 1) or as a scrolled invalidation does (device flag 0), in
    // `bands` bands on as many threads.
    QImage Paint(bool cull, bool scrolled, int bands = 1)
    {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        view_.m_cullPainting = cull;
        view_.PreparePlaceIndex();
        const auto paint = [&](IntPoint scroll) {
            PaintImageInBands(image, scroll, bands, [&](QtDeviceContext& dc) { view_.DrawDrawing(dc); });
        };
        if (scrolled) {
            // The logical canvas moved by the scroll position under the window.
            const IntPoint scroll{37, 23};
            const ViewTransform t = view_.Transform();
            view_.SetTransform({t.scale, t.zoom, t.originX - scroll.x, t.originY + scroll.y, t.extentY});
            view_.m_redrawMode = 0;
            paint(scroll);
            view_.SetTransform(t);
        } else {
            view_.m_redrawMode = 1;
            paint({});
        }
        return image;
    }

    // The culled repaint as the plain walk's, and painted in bands unless
    // `inBands` is off.
    void ExpectSamePictures(Random& random, int views, bool inBands = true)
    {
        for (int i = 0; i < views; ++i) {
            Look(random);
            const bool scrolled = random.Chance(0.3);
            const QImage all = Paint(false, scrolled);
            const QImage culled = Paint(true, scrolled);
            ASSERT_EQ(Differing(all, culled), 0) << "view " << i << " at " << view_.m_zoom / view_.m_scale
                                                 << " mm per pixel, scrolled " << scrolled;
            // Painted in bands at once.
            const int bands = random.Int(2, 8);
            if (!inBands) continue;
            ASSERT_EQ(Differing(culled, Paint(true, scrolled, bands)), 0)
                << "view " << i << " at " << view_.m_zoom / view_.m_scale << " mm per pixel, scrolled "
                << scrolled << ", " << bands << " bands";
        }
    }

    static int Differing(const QImage& a, const QImage& b)
    {
        int differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
        return differing;
    }

    std::string picture_;
    ViewState view_;
};

TEST_F(PaintCullingTest, SamePictureAsPaintingEveryEntity)
{
    Random random(20261212);
    AddRandom(random, 300);
    ExpectSamePictures(random, 120);
    // Records appended are caught up; the picture stays the same.
    AddRandom(random, 150);
    ExpectSamePictures(random, 40);
}

TEST_F(PaintCullingTest, FollowsRecordsTakenOutRewrittenAndTheWallWidth)
{
    Random random(7);
    AddRandom(random, 250);
    ExpectSamePictures(random, 10);

    // Every other record of points alone moved in place, as a tool that
    // rewrites values does.
    const std::array<std::int16_t, 6> kPointKinds = {EK_POINT,      EK_LINE, EK_POLYGON,
                                                     EK_FREE_CURVE, EK_WALL, EK_WIDE_LINE};
    int k = 0;
    for (EntityRecord* e = List().first(); e; e = e->next) {
        if (++k % 2 || std::find(kPointKinds.begin(), kPointKinds.end(), e->kind) == kPointKinds.end())
            continue;
        for (std::size_t v = 0; v + 1 < e->values.size(); v += 2) {
            e->values[v] += 3000.0f;
            e->values[v + 1] -= 2000.0f;
        }
        List().NoteRewritten(*e);
    }
    ExpectSamePictures(random, 20);

    // Openings are cut as wide as the wall width set now.
    g_wallWidth = 900.0f;
    ExpectSamePictures(random, 20);

    // The last records taken out with undo, and put back with its redo.
    List().CommitOperation(Doc().m_snapPoints);
    AddRandom(random, 40);
    List().Undo(services_);
    ExpectSamePictures(random, 20);
    List().Undo(services_);
    ExpectSamePictures(random, 20);
}

TEST_F(PaintCullingTest, ManyRecordsAppendedInAnyOrder)
{
    // Enough appended after the first look for the index to be built anew on
    // the way; the drawing made in no order of place, then in rows. Its many
    // walls turn sharply: their outlines' corners reach bands far from their
    // centre lines.
    Random random(31);
    AddRandom(random, 200);
    ExpectSamePictures(random, 10);
    for (int round = 0; round < 3; ++round) {
        AddRandom(random, 1700);
        ExpectSamePictures(random, 15);
    }
    DrawingBuilder b(List());
    for (int i = 0; i < 3000; ++i)
        b.Line(float(i % 60) * 400.0f, float(i / 60) * 400.0f, float(i % 60) * 400.0f + 300.0f,
               float(i / 60) * 400.0f + 200.0f);
    ExpectSamePictures(random, 20);
}

TEST_F(PaintCullingTest, AWallsMitredSpikeShowsInTheBandItReaches)
{
    // Sharp corners of a wall about 3 pixels wide: their spikes reach about
    // eleven widths from the corner, into bands the wall's points are far
    // from. The window is moved up a pixel at a time over the spikes.
    const std::vector<float> corners = {3769, 12235, 417, -5984, 2454, 6199, 6656, -3218};
    Doc().AddEntity({EK_WALL, 0, 0, 0, 0, 0, std::int16_t(corners.size())}, RGB(0, 0, 128), 2400, corners,
                    393.55f);
    for (int row = 0; row < 48; ++row) {
        ShowAt(-6000.0f, -6000.0f + 150.0f * float(row), 150.0f);
        const QImage one = Paint(false, false);
        for (const int bands : {2, 5, 8})
            ASSERT_EQ(Differing(one, Paint(false, false, bands)), 0)
                << "row " << row << ", " << bands << " bands";
    }
}

TEST_F(PaintCullingTest, DimensionEndMarksShowBesideTheirTips)
{
    // The largest dots and reversed arrows at the ends of a horizontal
    // dimension reach out beyond its ends: a window that begins a few pixels
    // beyond an end shows the dot or a barb.
    const std::vector<std::int16_t> codes = {10, 11, 12, 13, 14, 15, 16, 17, 18,
                                             19, 20, 21, 22, 40, 41, 50, 51};
    const float mmPerPixel = 10.0f;
    for (const float markCode : {44404.0f, 11140.0f}) {
        List().Clear();
        List().AddEntity({EK_DIMENSION, 1, 0, 3, 0, 0, 17}, codes, RGB(0, 128, 0),
                         std::vector<float>{0, 200, 0, 0, markCode, 300, 300, 300, 100, 100, 100, 5000, 5000,
                                            5000, 5000, 9000, 5000});
        for (const float pixels : {3.0f, 8.0f, 12.0f}) {
            for (const float tipX : {5000.0f, 9000.0f}) {
                const float left =
                    tipX == 5000.0f ? tipX - (pixels + kWidth) * mmPerPixel : tipX + pixels * mmPerPixel;
                ShowAt(left, 5000.0f - kHeight * mmPerPixel / 2, mmPerPixel);
                const QImage all = Paint(false, false);
                if (pixels == 3.0f) EXPECT_TRUE(HasInk(all)) << "mark " << markCode << " at " << tipX;
                EXPECT_EQ(Paint(true, false), all) << "mark " << markCode << " at " << tipX << ", " << pixels;
            }
        }
    }
}

TEST_F(PaintCullingTest, SelectedCircleShowsItsMarkersWhereItsSnapPointsAre)
{
    // Values in another order than the snap points take them: the markers
    // lie far from the circle drawn.
    DrawingBuilder b(List());
    EntityRecord* circle = b.Add(EK_CIRCLE, 0, {500, 8000, 3000}, {40, 10, 20});
    Doc().m_snapPoints.RegisterEntity(*circle);
    circle->state = ES_SELECTED;
    for (const SnapPoint* p : Doc().m_snapPoints.PointsOf(circle)) {
        ShowAt(p->x - 100, p->y - 100, 2.0f);
        const QImage all = Paint(false, false);
        QImage blank(all.size(), all.format());
        blank.fill(Qt::white);
        EXPECT_NE(all, blank);  // the marker
        EXPECT_EQ(Paint(true, false), all);
    }
}

}  // namespace
