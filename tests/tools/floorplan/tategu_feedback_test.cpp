// The door and window tool's previews and grid marker on the view's back
// buffer: each drawn once and erased exactly, redrawn only when the
// direction or the grid point changes, following a picker change and a
// repaint; and the commit with a protected drawing and its undo.
#include "tools/floorplan/tategu_fixture.h"

#include "document/protection.h"
#include "resources/command_ids.h"
#include "tools/floorplan/tategu_prompts.h"

#include <cmath>
#include <numbers>

namespace {

class TateguFeedbackTest : public TateguToolFixture {
protected:
    // The start (0, 0) and end (1800, 0) of a three-click variant held.
    void HoldOpening(std::int16_t index)
    {
        g_fittingIndex = index;
        MoveAndClick(0, 0);
        MoveAndClick(1800, 0);
    }
    // The middle of a counter-clockwise arc.
    static Point2 ArcMiddle(const PreviewArc& a)
    {
        const double from = std::atan2(a.from.y - a.centre.y, a.from.x - a.centre.x);
        double sweep = std::atan2(a.to.y - a.centre.y, a.to.x - a.centre.x) - from;
        if (sweep < 0.0) sweep += 2.0 * std::numbers::pi;
        return {a.centre.x + a.radius * std::cos(from + sweep / 2),
                a.centre.y + a.radius * std::sin(from + sweep / 2)};
    }
    // Whether a pixel within two of the world point differs from `before`
    // (the arcs are drawn as short chords).
    bool ChangedNear(const QImage& before, Point2 world)
    {
        const IntPoint d = DevicePoint(float(world.x), float(world.y));
        const QImage now = Snapshot();

        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (before.pixel(d.x + dx, d.y + dy) != now.pixel(d.x + dx, d.y + dy)) return true;
        return false;
    }
    // Cursors far out beside the candidates c0 .. c3.
    static constexpr Point2 kNear[4] = {{0, 2000}, {0, -2000}, {1800, -2000}, {1800, 2000}};
};

TEST_F(TateguFeedbackTest, EveryPreviewIsDrawnForItsDirectionAndErasedPixelForPixel)
{
    const QImage idle = Snapshot();
    for (std::uint16_t index = 0; index < kFittingVariantCount; ++index) {
        if (PlacementOf(FittingVariantOf(index)) != FittingPlacement::ThreeClicks) continue;
        SCOPED_TRACE(::testing::Message() << "index " << index);
        HoldOpening(std::int16_t(index));
        ASSERT_EQ(Snapshot(), idle);
        const bool fourWays =
            MakeFittingPreview(FittingVariantOf(index), std::vector<float>{0, 0, 1800, 0}, 3, g_wallWidth)
                .has_value();
        for (int direction = 0; direction < 4; ++direction) {
            const Point2 cursor = kNear[direction];
            Move(float(cursor.x), float(cursor.y));
            const int expected = fourWays ? direction : direction == 1 || direction == 2 ? 1 : 0;
            EXPECT_EQ(Tool().m_orientation, expected);
            EXPECT_NE(Snapshot(), idle);
            // Each arc shows where it runs: through its middle, not round the
            // rest of its circle.
            const std::vector<float> held = {WX(0), WY(0), WX(1800), WY(0)};
            const PreviewFigure figure =
                *MakeFittingPreview(FittingVariantOf(index), held, expected, g_wallWidth);
            for (const PreviewArc& arc : figure.arcs) EXPECT_TRUE(ChangedNear(idle, ArcMiddle(arc)));
        }
        RightClick(0, 0);
        EXPECT_EQ(Snapshot(), idle);
        RightClick(0, 0);
    }
}

TEST_F(TateguFeedbackTest, AMoveThatChangesNeitherDirectionNorGridPointDrawsNothing)
{
    View().m_gridOn = 1;
    Show(0.1f);
    HoldOpening(0);
    Move(10, 1000);
    const QImage shown = Snapshot();
    Move(30, 1100);  // the same direction, the same grid point (0, 910)
    EXPECT_EQ(Snapshot(), shown);
    Move(30, 1400);  // another grid point, (0, 1820): the first move only erases the marker
    const QImage markerGone = Snapshot();
    EXPECT_NE(markerGone, shown);
    Move(40, 1410);
    EXPECT_NE(Snapshot(), markerGone);
    EXPECT_EQ(g_snapMarkerKind, 1);
}

TEST_F(TateguFeedbackTest, APickerChangeErasesTheOldPreviewAndKeepsOrDropsThePoints)
{
    const QImage idle = Snapshot();
    HoldOpening(0);
    Move(0, 2000);
    // Another variant placed by three clicks: the points stay, the new
    // variant's preview replaces the old one.
    g_fittingIndex = 1;
    Move(0, 1990);
    EXPECT_EQ(g_clickCount, 2);
    EXPECT_EQ(Tool().m_orientation, 0);
    const QImage twoLeaves = Snapshot();
    g_fittingIndex = 0;
    Move(0, 1980);
    g_fittingIndex = 1;
    Move(0, 1970);
    EXPECT_EQ(Snapshot(), twoLeaves);
    RightClick(0, 0);
    EXPECT_EQ(Snapshot(), idle);

    // A variant placed otherwise: the operation is dropped.
    MoveAndClick(1800, 0);
    Move(0, -2000);
    prompts_.clear();
    g_fittingIndex = 13;
    Move(0, -1990);
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(LastPrompt(), kFittingStartPrompt);
    EXPECT_EQ(Snapshot(), idle);
    // From the opening's path back to a door.
    MoveAndClick(0, 0);
    MoveAndClick(1000, 0);
    Move(1000, 1000);
    g_fittingIndex = 4;
    Move(1000, 990);
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(Snapshot(), idle);
}

TEST_F(TateguFeedbackTest, AfterARepaintTheFiguresAreDrawnAfreshAtTheNextMove)
{
    HoldOpening(0);
    Move(0, 2000);
    View().FullRedraw();
    const QImage repainted = Snapshot();
    Move(0, 1990);  // the same direction, drawn again on the new paint
    EXPECT_NE(Snapshot(), repainted);
    RightClick(0, 0);
    EXPECT_EQ(Snapshot(), repainted);

    // A zoom moves the rubber line's start with the drawing.
    Move(600, 300);
    Run(kCmdViewZoomIn);
    const QImage zoomed = Snapshot();
    Move(600, 300);
    EXPECT_EQ(Tool().m_anchor, View().WorldToLogical(WX(0), WY(0)));
    RightClick(0, 0);
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(Snapshot(), zoomed);

    // The opening's path comes back at once, as the side click erases it.
    g_fittingIndex = 13;
    MoveAndClick(0, 0);
    MoveAndClick(300, 0);
    MoveAndClick(300, 300);
    View().FullRedraw();
    const QImage withoutPath = Snapshot();
    RightClick(0, 0);
    RightClick(0, 0);
    RightClick(0, 0);
    EXPECT_EQ(Snapshot(), withoutPath);
}

TEST_F(TateguFeedbackTest, AProtectedDrawingRefusesTheFittingOnceAndTheToolGoesIdle)
{
    Doc().m_protection = kWriteProhibited;
    const std::size_t before = Elements().size();
    HoldOpening(0);
    MoveAndClick(0, 2000);
    EXPECT_EQ(services_.Messages().size(), 1u);
    EXPECT_EQ(Elements().size(), before);
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(Tool().m_orientation, -1);
}

TEST_F(TateguFeedbackTest, OneUndoTakesAFittingBackWithItsChildren)
{
    const std::size_t before = Elements().size();
    HoldOpening(9);
    MoveAndClick(0, -2000);
    ASSERT_EQ(Fittings().size(), 1u);
    ASSERT_GT(Elements().size(), before + 1);
    Run(kCmdEditUndo);
    EXPECT_EQ(Elements().size(), before);
}

}  // namespace
