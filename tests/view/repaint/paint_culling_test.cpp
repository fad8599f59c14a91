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
#include "view/random_drawing.h"
#include "view/state/view_state.h"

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

constexpr float kArea = RandomPaintedDrawing::kArea;
constexpr int kWidth = 240;
constexpr int kHeight = 160;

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

    void AddRandom(Random& random, int count)
    {
        RandomPaintedDrawing(Doc(), picture_).AddRandom(random, count);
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
                if (pixels == 3.0f) {
                    EXPECT_TRUE(HasInk(all)) << "mark " << markCode << " at " << tipX;
                }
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
