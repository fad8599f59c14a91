// The select tool's drag previews: inverting figures that follow the cursor
// and leave the view as it was when they are wiped, and show what the
// commit adds.
#include "tools/editing/select_tool_fixture.h"

#include "model/snap/snap_point_list.h"
#include "tools/editing/drag_offset.h"

namespace {

class SelectToolPreviewTest : public SelectToolFixture {
protected:
    // Wipes the preview on show, as the next move would before drawing anew.
    void WipePreview()
    {
        switch (Tool().m_dragMode) {
            case 0:
                Tool().DrawMovePreview(View(), Tool().m_current);
                break;
            case 1:
                Tool().DrawGripPreview(View(), Tool().m_current);
                break;
            default:
                Tool().DrawEdgeDragPreview(View(), Tool().m_current);
                break;
        }
    }
    // The pixels that differ from white.
    static int Inked(const QImage& image)
    {
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) inked += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
        return inked;
    }
    void Blank()
    {
        const std::unique_ptr<QtDeviceContext> dc = View().ClientDc();
        dc->FillRect(dc->GetClipBox(), {BrushStyle::Solid, RGB(255, 255, 255)});
    }
};

TEST_F(SelectToolPreviewTest, EveryKindsMovePreviewFollowsTheCursorAndWipesClean)
{
    Run(kCmdSelectAllKey);
    const QImage before = View().BackBuffer().copy();
    const QPoint grab = At(7000, 0);
    Press(grab);
    ASSERT_EQ(Tool().m_state, 2);
    EXPECT_TRUE(View().BackBuffer() == before);

    // The first move leaves the selection where it was: wiping its figure at
    // the cursor restores the view.
    MoveHeld(grab + QPoint(37, 21));
    const QImage first = View().BackBuffer().copy();
    EXPECT_FALSE(first == before);
    WipePreview();
    EXPECT_TRUE(View().BackBuffer() == before);
    Tool().DrawMovePreview(View(), Tool().m_current);
    EXPECT_TRUE(View().BackBuffer() == first);

    // A move to the point on show draws nothing; the next one moves the figure.
    MoveHeld(grab + QPoint(37, 21));
    EXPECT_TRUE(View().BackBuffer() == first);
    for (const QPoint step : {QPoint(60, -40), QPoint(-25, 90), QPoint(140, 3)}) {
        MoveHeld(grab + step);
        EXPECT_FALSE(View().BackBuffer() == first);
    }
    WipePreview();
    EXPECT_TRUE(View().BackBuffer() == before);
}

TEST_F(SelectToolPreviewTest, GripAndEdgePreviewsWipeClean)
{
    struct Case {
        const char* name;
        QPoint pick, grip;
        int dragMode;
    };
    const Case cases[] = {
        {"a line's end", At(7000, 0), At(8190, 0), 1},
        {"a circle's quadrant", At(4550, 2275), At(5005, 1820), 1},
        {"an arc's start", At(6370 + 322, 1820 + 322), At(6825, 1820), 1},
        {"an image's corner", At(10500, -1400), At(10920, -910), 1},
        {"a room's corner", At(1000, 1000), At(3640, 0), 1},
        {"a room's edge", At(1000, 1000), At(3640, 1365), 2},
        {"a placed part's corner", At(5000, -1820), At(5460, -1820), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(c.pick);
        const QImage before = View().BackBuffer().copy();
        Press(c.grip);
        ASSERT_EQ(Tool().m_state, 2);
        EXPECT_EQ(Tool().m_dragMode, c.dragMode);
        for (const QPoint step : {QPoint(30, 12), QPoint(55, -20), QPoint(-40, 33)}) {
            MoveHeld(c.grip + step);
            EXPECT_FALSE(View().BackBuffer() == before);
        }
        WipePreview();
        EXPECT_TRUE(View().BackBuffer() == before);
        // Back where it was: a click, which edits nothing.
        Release(c.grip);
    }
}

TEST_F(SelectToolPreviewTest, TheLastPreviewShowsWhatTheMoveAdds)
{
    View().m_gridOn = 0;
    View().InvalidateView();
    // A circle, an arc, a text, a polygon and a spline.
    Drag(At(4000, 1300), At(8500, 4800));
    ASSERT_EQ(Selected().size(), 5u);
    const QPoint grab = At(4550, 4100);  // on the polygon's left side
    const QPoint drop = grab + QPoint(123, 57);
    // Nothing to snap to near where the selection goes: the commit moves by
    // the raw offset.
    Press(grab);
    ASSERT_EQ(Tool().m_state, 2);
    MoveHeld(drop);
    const WorldPoint a = View().LogicalToWorld(Tool().m_dragStart.x, Tool().m_dragStart.y);
    const WorldPoint b = View().LogicalToWorld(Tool().m_current.x, Tool().m_current.y);
    const Point2 raw{b.x - a.x, b.y - a.y};
    DragSnap snap;
    snap.reach = kSelectClickUnits / View().m_scale * View().m_zoom;
    ASSERT_EQ(SnapMoveOffset(List(), Doc().m_snapPoints, raw, snap), raw);

    // The preview on show, alone on a blank view.
    Blank();
    Tool().DrawMovePreview(View(), Tool().m_current);
    const QImage previewed = View().BackBuffer().copy();
    ASSERT_GT(Inked(previewed), 0);
    Release(drop);

    // The new entities at rest, as the preview draws them.
    EntityRecord* firstNew = List().operationStart();
    ASSERT_NE(firstNew, nullptr);
    for (EntityRecord* e = firstNew; e; e = e->next) e->state = ES_SELECTED;
    Blank();
    Tool().m_dragStart = Tool().m_current;
    Tool().m_previewShown = 1;
    Tool().DrawMovePreview(View(), Tool().m_current);
    EXPECT_TRUE(View().BackBuffer() == previewed);
}

}  // namespace
