// The repaint of what an edit changed (area_repaint.h) against the repaint
// of the whole window: on random drawings of every kind, edited as the
// tools edit them (records taken out one by one and by marking, replaced,
// rewritten in place, added, each step undone and done again and made
// final), the window repainted where the changes were leaves every pixel a
// whole repaint leaves, at random zooms and scrolls and in any number of
// bands. A part repainted wipes the inverting figures on the window within
// it alone.
#include "tools/framework/recording_tool.h"
#include "view/random_drawing.h"
#include "view/view_fixture.h"

#include "platform/qt/qt_device_context.h"
#include "platform/qt/qt_image_bands.h"
#include "support/image_pixels.h"
#include "view/repaint/area_repaint.h"
#include "view/state/shared_tool_state.h"

#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

class ChangeRepaintTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        picture_ = (Folder() / "picture.png").string();
        QImage picture(12, 9, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 20, y * 25, 90));
        ASSERT_TRUE(picture.save(QString::fromStdString(picture_)));
        View().m_gridOn = 1;
        ResetSharedToolState();
    }
    void TearDown() override
    {
        ForceImageBandCount(0);
        ResetSharedToolState();
        ViewFixture::TearDown();
    }

    EntityList& List() { return Doc().m_entities; }

    // A record of the drawing, among the last few hundred or anywhere; never
    // the module record.
    EntityRecord* AnyRecord(Random& random)
    {
        const int back = random.Chance(0.5) ? random.Int(0, 200) : random.Int(0, 2000);
        EntityRecord* e = List().last();
        for (int i = 0; i < back && e->prev && e->prev->prev; ++i) e = e->prev;
        return e->kind == EK_MODULE ? nullptr : e;
    }

    // One edit as a tool makes it, the previous step made final first where
    // the tool does so.
    void Edit(Random& random)
    {
        SnapPointList& snaps = Doc().m_snapPoints;
        switch (random.Int(0, 5)) {
            case 0:  // a delete of one record, or of an owner with its members
                List().CommitOperation(snaps);
                if (EntityRecord* e = AnyRecord(random)) {
                    if (random.Chance(0.5)) {
                        List().MoveSingleToUndo(e);
                    } else {
                        List().MoveToUndo(e->parent ? e->parent : e);
                    }
                }
                return;
            case 1: {  // a replacement of a few, as a move or an attribute dialog makes it
                List().CommitOperation(snaps);
                for (int i = random.Int(1, 3); i > 0; --i) {
                    if (EntityRecord* e = AnyRecord(random)) e->state = ES_MARKED_FOR_REMOVAL;
                }
                List().CollectMarked();
                EntityRecord* last = List().last();
                drawing_->AddRandom(random, random.Int(1, 3));
                List().MarkReplacement(last->next);
                return;
            }
            case 2:
            case 3:  // Undo and its redo
                List().Undo(services_);
                return;
            case 4:  // values rewritten in place, as the polyline tool moves a line's end
                if (EntityRecord* e = AnyRecord(random); e && !e->parent && e->kind == EK_LINE) {
                    e->values[2] += random.Uniform(-3000, 3000);
                    List().NoteRewritten(*e);
                }
                return;
            default:
                List().CommitOperation(snaps);
                drawing_->AddRandom(random, random.Int(1, 2));
                return;
        }
    }

    // The window at a random zoom about a random record, painted whole.
    void Look(Random& random)
    {
        const EntityRecord* e = AnyRecord(random);
        const float mmPerPixel = random.OneOf(std::array<float, 4>{2.0f, 6.0f, 15.0f, 40.0f});
        const float x =
            e && e->values.size() >= 2 ? e->values[0] : random.Uniform(0, RandomPaintedDrawing::kArea);
        const float y =
            e && e->values.size() >= 2 ? e->values[1] : random.Uniform(0, RandomPaintedDrawing::kArea);
        Show(1.0f / mmPerPixel, x - kDrawingOriginX, y - kDrawingOriginY);
    }

    std::string picture_;
    std::unique_ptr<RandomPaintedDrawing> drawing_;
};

TEST_F(ChangeRepaintTest, RepaintingTheChangesLeavesThePixelsOfAWholeRepaint)
{
    Random random(47);
    drawing_ = std::make_unique<RandomPaintedDrawing>(Doc(), picture_);
    drawing_->AddRandom(random, 400);
    int parts = 0;
    for (int view = 0; view < 12; ++view) {
        ForceImageBandCount(random.Int(1, 6));
        Look(random);
        for (int edit = 0; edit < 15; ++edit) {
            Edit(random);
            const std::uint64_t repaints = View().RepaintCount();
            RepaintChanges(View());
            parts += View().RepaintCount() == repaints;
            const QImage changed = View().BackBuffer().copy();
            View().InvalidateView();
            ASSERT_EQ(DifferingPixels(changed, View().BackBuffer()), "")
                << "view " << view << ", edit " << edit;
        }
    }
    // Most repaints were of parts: the comparison is of them.
    EXPECT_GT(parts, 120);
}

// A part repainted wipes what was drawn inverting within it, and leaves the
// rest; while a figure of the tools' shared feedback is on the screen and no
// tool takes it off, the changes repaint the whole window, which wipes it all.
TEST_F(ChangeRepaintTest, APartWipesTheInvertingFiguresWithinItAlone)
{
    Show(1.0f / 10.0f);
    const QImage clean = View().BackBuffer().copy();
    const auto invertRow = [&](int row) {
        const std::unique_ptr<QtDeviceContext> dc = View().ClientDc();
        dc->SetRop2(RasterOp::Not);
        dc->MoveTo({0, row});
        dc->LineTo({View().ClientSize().cx, row});
    };
    invertRow(100);
    invertRow(300);
    const IntPoint scroll = View().GetScrollPosition();
    View().RepaintRect({scroll.x + 50, scroll.y + 50, scroll.x + 400, scroll.y + 150});
    const QImage& shown = View().BackBuffer();
    EXPECT_EQ(shown.pixel(200, 100), clean.pixel(200, 100));  // wiped within the part
    EXPECT_NE(shown.pixel(600, 100), clean.pixel(600, 100));  // kept beside it
    EXPECT_NE(shown.pixel(200, 300), clean.pixel(200, 300));  // and below it

    View().InvalidateView();
    invertRow(300);
    AddLine(kDrawingOriginX, kDrawingOriginY, kDrawingOriginX + 500, kDrawingOriginY, RGB(255, 0, 0));
    g_snapMarkerKind = 1;
    const std::uint64_t repaints = View().RepaintCount();
    RepaintChanges(View());
    EXPECT_EQ(View().RepaintCount(), repaints + 1);
    EXPECT_EQ(View().BackBuffer().pixel(200, 300), clean.pixel(200, 300));
}

}  // namespace
