// The tools' inverting feedback on the view's back buffer: every figure shows
// when drawn and is gone, pixel for pixel, when drawn again.
#include "tools/framework/recording_tool.h"
#include "view/view_fixture.h"

#include "platform/qt/qt_device_context.h"
#include "support/test_artefacts.h"
#include "tools/framework/inverting_draw.h"
#include "tools/framework/xor_label.h"
#include "view/painters/entity_dispatch.h"
#include "view/state/tool_ids.h"
#include "view/window/in_place_text_box.h"

#include <cmath>
#include <functional>

namespace {

// Draws the tools' feedback straight onto the view's back buffer and compares whole images before
// and after. The figures invert what lies under them, so an identical second call is what removes
// them, and the comparisons allow no tolerance. The tests bypass the mouse: they fill the tool's
// points and the global flags (click count, band, marker and preview shown) themselves, then call
// the drawing method or Deactivate. Those flags decide what a call wipes, so they have to agree
// with what is on the buffer at that moment.
class FeedbackDrawingTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        ResetSharedToolState();
        tool_ = std::make_unique<RecordingTool>(kToolLine);
        g_currentToolId = kToolLine;
        // The colours the view copies in before every mouse move.
        tool_->m_rubberColour = View().m_feedbackColour;
        tool_->m_markerColour = View().m_highlightColour;
        tool_->m_spareColour = View().m_backgroundColour;
        // Something under the figures, so that inverting shows on more than white.
        AddLine(kDrawingOriginX - 2000.0f, kDrawingOriginY - 800.0f, kDrawingOriginX + 2000.0f,
                kDrawingOriginY + 900.0f, RGB(0, 128, 0));
        // Brings the line into the back buffer before a test takes its first copy for comparison.
        View().FullRedraw();
    }
    void TearDown() override
    {
        // The tool goes first, while the shared state and the view it worked on still exist.
        tool_.reset();
        ResetSharedToolState();
        ViewFixture::TearDown();
    }

    // A logical point d pixels right of and below the window's middle.
    IntPoint Logical(int dx, int dy)
    {
        // Logical points include the scroll position; half the client size alone would miss the
        // middle of a scrolled view.
        const IntPoint scroll = View().GetScrollPosition();
        const IntSize client = View().ClientSize();
        return {scroll.x + client.cx / 2 + dx, scroll.y + client.cy / 2 + dy};
    }
    WorldPoint World(int dx, int dy)
    {
        const IntPoint p = Logical(dx, dy);
        return View().LogicalToWorld(p.x, p.y);
    }
    // Stores vertex i in world coordinates, as the tool keeps its clicked points; g_clickCount is
    // left to the caller.
    void Click(int i, int dx, int dy)
    {
        const WorldPoint w = World(dx, dy);
        tool_->m_x[i] = w.x;
        tool_->m_y[i] = w.y;
    }

    std::unique_ptr<RecordingTool> tool_;
};

TEST_F(FeedbackDrawingTest, EveryFigureShowsOnceAndIsGoneWhenDrawnAgain)
{
    struct Case {
        const char* name;
        std::function<void()> draw;
    };
    CDrawTool& t = *tool_;
    CQuendolView& v = View();
    // The bands with their flag cleared: one call draws the band from the
    // anchor to the current point, which the same call wipes again.
    const auto band = [&](auto drawBand) {
        // drawBand is copied because the parameter is gone by the time the case runs; what is
        // captured by reference lives until the end of the test.
        return [&, drawBand] {
            // Set anew before each of the two calls, since drawing moves m_current and raises the
            // flag; otherwise the second call would not repeat the first.
            g_rubberBandShown = 0;
            t.m_anchor = Logical(-40, -30);
            t.m_current = Logical(55, 25);
            drawBand();
        };
    };
    // Wraps a figure that needs a device context. The figure is copied into the returned function,
    // and each run makes an InvertingDraw of its own that ends with the call.
    const auto onDc = [&](std::function<void(DeviceContext&)> figure) {
        return [&v, figure] {
            InvertingDraw draw(v, PenStyle::Solid, RGB(255, 0, 0));
            figure(draw.Dc());
        };
    };
    // Each entry sets the state it depends on itself, because it runs twice and follows whatever
    // the entries before it left in the tool.
    const Case cases[] = {
        {"rubber rectangle", band([&] { t.DrawRubberBandRect(v, {}, 1); })},
        {"marker rectangle", band([&] { t.DrawRubberBandRect(v, {}, 0); })},
        {"rubber line", band([&] { t.DrawRubberBandLine(v, {}); })},
        {"orthogonal line", band([&] { t.DrawOrthoRubberLine(v, {}); })},
        {"clicked polyline",
         [&] {
             Click(0, -50, 0);
             Click(1, 0, -40);
             Click(2, 60, 30);
             g_clickCount = 3;
             t.DrawClickedPolyline(v);
         }},
        {"segment length",
         [&] {
             Click(0, -50, 0);
             // One click gives the length a starting point; with a count of 0 nothing would be
             // drawn and the case would fail.
             g_clickCount = 1;
             const WorldPoint c = World(70, -3);
             t.ShowSegmentLength(c.x, c.y, v);
         }},
        {"label", [&] { CDrawTool::DrawXorLabel(v, 30, 40, "1820.5"); }},
        {"grid marker",
         [&] {
             t.m_markerPoint = Logical(5, 5);
             t.DrawMarker(v, MarkerShape::GridSquare);
         }},
        {"snap marker",
         [&] {
             t.m_markerPoint = Logical(5, 5);
             t.DrawMarker(v, MarkerShape::SnapSquare);
         }},
        {"intersection marker",
         [&] {
             t.m_markerPoint = Logical(5, 5);
             t.DrawMarker(v, MarkerShape::IntersectionCircle);
         }},
        {"cross", onDc([&](DeviceContext& dc) { t.DrawCrossMarker(dc, 100, 100); })},
        {"circle by centre", onDc([&](DeviceContext& dc) { t.DrawCircleByCentre(dc, 200, 150, 230, 170); })},
        {"circle by diameter",
         onDc([&](DeviceContext& dc) { t.DrawCircleByDiameter(dc, 200, 150, 260, 190); })},
        {"symbol at the cursor",
         [&] {
             t.m_symbol.Build(0, 1, 0, 0, 0.0f, 0.0f);  // a washbasin: lines and circles
             t.DrawSymbolPreview(v, Logical(-20, 10));
         }},
        {"turned symbol",
         [&] {
             t.m_symbol.Build(0, 1, 0, 0, 0.0f, 0.0f);
             Click(0, 10, 10);
             t.DrawSymbolPreviewRotated(v, 30.0f);
         }},
    };
    for (const Case& c : cases) {
        // A deep copy, as the buffer goes on being painted. Taken afresh for each case, so a trace
        // left by one figure does not fail the ones after it.
        const QImage before = View().BackBuffer().copy();
        c.draw();
        EXPECT_NE(View().BackBuffer(), before) << c.name << " drew nothing";
        c.draw();
        EXPECT_EQ(View().BackBuffer(), before) << c.name << " left a trace";
    }
}

TEST_F(FeedbackDrawingTest, ABandAfterAClickRunsToThePointAtOnceAndFollowsIt)
{
    CDrawTool& t = *tool_;
    const QImage before = View().BackBuffer().copy();
    t.m_anchor = t.m_current = Logical(0, 0);
    // At 0 the flag says that no band is on screen, so the first call only draws and has nothing
    // to wipe.
    g_rubberBandShown = 0;
    t.DrawRubberBandLine(View(), Logical(80, 80));
    EXPECT_EQ(g_rubberBandShown, 1);
    EXPECT_EQ(t.m_current, Logical(80, 80));
    EXPECT_NE(View().BackBuffer(), before);

    t.DrawRubberBandLine(View(), Logical(80, 20));
    const QImage first = View().BackBuffer().copy();
    EXPECT_NE(first, before);
    // The same point again wipes and redraws the one line.
    t.DrawRubberBandLine(View(), Logical(80, 20));
    EXPECT_EQ(View().BackBuffer(), first);
    t.DrawRubberBandLine(View(), Logical(-60, 40));
    EXPECT_EQ(t.m_current, Logical(-60, 40));

    // Cleared and called once at its end: the band last drawn is wiped.
    g_rubberBandShown = 0;
    // With the flag at 0 the call inverts just once, from the anchor to the point given. Given the
    // end of the band on screen, that single inversion removes it; with the flag at 1 it would
    // wipe and redraw.
    t.DrawRubberBandLine(View(), t.m_current);
    EXPECT_EQ(View().BackBuffer(), before);
}

TEST_F(FeedbackDrawingTest, TheOrthogonalBandRemembersItsDirection)
{
    CDrawTool& t = *tool_;
    t.m_anchor = t.m_current = Logical(0, 0);
    // The first band after a click takes its direction from the cursor.
    g_rubberBandShown = 0;
    // The cursor is 5 across and 60 down from the anchor; the larger distance is the vertical one,
    // which gives direction 0.
    t.DrawOrthoRubberLine(View(), Logical(5, 60));
    EXPECT_EQ(t.m_orthoDirection, 0);
    t.DrawOrthoRubberLine(View(), Logical(5, 5));
    // Equal distances give 1, and one pixel more downwards, (5, 6), turns it back to 0.
    EXPECT_EQ(t.m_orthoDirection, 1);
    t.DrawOrthoRubberLine(View(), Logical(5, 6));
    EXPECT_EQ(t.m_orthoDirection, 0);
    // In this mode the distances no longer decide: the same (5, 60) that gave 0 above now gives 1.
    t.m_orthoMode = 1;
    t.DrawOrthoRubberLine(View(), Logical(5, 60));
    EXPECT_EQ(t.m_orthoDirection, 1);
}

TEST_F(FeedbackDrawingTest, TheSegmentLengthLabelShowsNothingForAnAlmostZeroLength)
{
    CDrawTool& t = *tool_;
    const QImage before = View().BackBuffer().copy();
    t.m_x[0] = 1000.0f;
    t.m_y[0] = 2000.0f;
    g_clickCount = 1;
    // The point is 0.04 mm from the clicked one, too short for a label.
    t.ShowSegmentLength(1000.04f, 2000.0f, View());
    EXPECT_EQ(View().BackBuffer(), before);
    // The old vertex is still in m_x[0], 2000 mm away, but with a count of 0 it is not measured
    // from.
    g_clickCount = 0;
    t.ShowSegmentLength(3000.0f, 2000.0f, View());
    EXPECT_EQ(View().BackBuffer(), before);
}

TEST_F(FeedbackDrawingTest, TheLengthLabelHoldsItsGlyphsWholeAtEveryPixelRatio)
{
    const IntPoint at{30, 40};
    // The label of the length, and one wider than the box.
    for (const auto& [ratio, text] : std::initializer_list<std::pair<double, const char*>>{
             {1.0, "2730"}, {1.5, "2730"}, {2.0, "2730"}, {1.0, "123456789.5"}, {2.0, "123456789.5"}}) {
        SCOPED_TRACE(std::to_string(ratio) + " " + text);
        const XorLabel label = MakeXorLabel(at, text, ratio);
        // The 60 x 15 box, or larger about the text's bottom centre (25, 15).
        EXPECT_EQ(label.place.bottom, at.y + 15);
        EXPECT_LE(label.place.top, at.y);
        EXPECT_LE(label.place.left, at.x);
        EXPECT_GE(label.place.right, at.x + 60);
        const QImage& image = label.image;
        // Drawn in the device's own pixels, not stretched to them.
        EXPECT_NEAR(image.width(), label.place.Width() * ratio, 1.0);
        EXPECT_NEAR(image.height(), label.place.Height() * ratio, 1.0);
        int ink = 0, onBorder = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Black is the label's ground and changes nothing when inverted onto a surface; a
                // pixel of another colour counts as ink.
                if (image.pixel(x, y) == qRgb(0, 0, 0)) continue;
                ++ink;
                onBorder += x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1;
            }
        EXPECT_GT(ink, 0);
        // Ink on the outermost pixels would mean that a glyph may have been cut off by the label's
        // edge.
        EXPECT_EQ(onBorder, 0);

        // On a device of that ratio: the text's pixels inverted within the
        // label, and a second time restored.
        QImage surface(int(std::ceil(150 * ratio)), int(std::ceil(80 * ratio)), QImage::Format_RGB32);
        surface.setDevicePixelRatio(ratio);
        surface.fill(Qt::white);
        {
            // The line at y 60 runs below the label, whose bottom is 55, and has to stay
            // untouched. The scope ends the painting before the image is copied.
            QtDeviceContext dc(surface);
            dc.SelectPen(MakePen(PenStyle::Solid, 1, RGB(255, 0, 0)));
            dc.MoveTo({10, 60});
            dc.LineTo({140, 60});
        }
        const QImage before = surface.copy();
        {
            QtDeviceContext dc(surface);
            InvertXorLabel(dc, ratio, at, text);
        }
        // The label's place in device pixels, rounded outwards. A 60 x 15 label at ratio 1.5
        // covers rows 60 to 82.
        const QRect pixels = QRectF(label.place.left * ratio, label.place.top * ratio,
                                    label.place.Width() * ratio, label.place.Height() * ratio)
                                 .toAlignedRect();
        int changed = 0, outside = 0;
        for (int y = 0; y < surface.height(); ++y)
            for (int x = 0; x < surface.width(); ++x) {
                if (surface.pixel(x, y) == before.pixel(x, y)) continue;
                ++changed;
                // One pixel is taken off each side because the label's border carries no ink, so
                // in that example changes may only fall in rows 61 to 81.
                outside += !pixels.adjusted(1, 1, -1, -1).contains(x, y);
            }
        // Equal counts mean that each ink pixel changed exactly one device pixel; a stretched
        // label would change a different number.
        EXPECT_EQ(changed, ink);
        EXPECT_EQ(outside, 0);
        // Saved while the label is still on the surface, before the second inversion removes it;
        // ratio 1.5 gives 150 in the file name.
        EXPECT_TRUE(surface.save(
            TestArtefactPath(QString("length_label_%1_%2.png").arg(int(ratio * 100)).arg(text))));
        {
            QtDeviceContext dc(surface);
            InvertXorLabel(dc, ratio, at, text);
        }
        EXPECT_EQ(surface, before);
    }
}

TEST_F(FeedbackDrawingTest, SteppingBackWipesTheBandAndTheLastEdge)
{
    CDrawTool& t = *tool_;
    const QImage before = View().BackBuffer().copy();
    // Three clicked points with their edges drawn, and the band to the cursor.
    Click(0, -60, 0);
    Click(1, 0, -40);
    Click(2, 50, 20);
    g_clickCount = 3;
    t.DrawClickedPolyline(View());
    // The band starts at the third point as the view converts it back from world coordinates, the
    // same conversion the anchor is checked with after the step back.
    t.m_anchor = t.m_current = View().WorldToLogical(t.m_x[2], t.m_y[2]);
    g_rubberBandShown = 1;
    t.DrawRubberBandLine(View(), Logical(90, 60));

    t.RemoveLastVertex(View());
    EXPECT_EQ(g_clickCount, 2);
    // The cleared flag keeps the next step from inverting a band that is no longer there, which
    // would draw it instead.
    EXPECT_EQ(g_rubberBandShown, 0);
    // The anchor moves to the point that is now last, so that the next band starts from it.
    EXPECT_EQ(t.m_anchor, View().WorldToLogical(t.m_x[1], t.m_y[1]));
    EXPECT_EQ(t.m_current, t.m_anchor);
    // No band since: the next step back wipes only the edge.
    t.RemoveLastVertex(View());
    EXPECT_EQ(g_clickCount, 1);
    // The first step took the band and the edge between points 1 and 2, the second the edge
    // between 0 and 1. A single point has no edge, so the buffer is already as before.
    EXPECT_EQ(View().BackBuffer(), before);

    t.RemoveLastVertex(View());
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(View().BackBuffer(), before);
}

TEST_F(FeedbackDrawingTest, DeactivateWipesTheMarkerInTheShapeItWasDrawnIn)
{
    for (const MarkerShape shape :
         {MarkerShape::GridSquare, MarkerShape::SnapSquare, MarkerShape::IntersectionCircle}) {
        const QImage before = View().BackBuffer().copy();
        // Set on each turn, because Deactivate puts the marker point back to (0, 0).
        tool_->m_markerPoint = Logical(12, -7);
        tool_->DrawMarker(View(), shape);
        // Both squares go with kind 3 here, so the kind alone does not tell Deactivate which of
        // them was drawn.
        g_snapMarkerKind = shape == MarkerShape::IntersectionCircle ? 14 : 3;
        tool_->Deactivate(View());
        EXPECT_EQ(View().BackBuffer(), before) << int(shape);
        EXPECT_EQ(g_snapMarkerKind, 0);
    }
}

TEST_F(FeedbackDrawingTest, DeactivateWipesThePreviewOnlyWithTheMarker)
{
    CDrawTool& t = *tool_;
    t.m_symbol.Build(0, 3, 0, 0, 0.0f, 0.0f);
    const QImage before = View().BackBuffer().copy();

    // The preview at the cursor with the marker: both go.
    t.m_markerPoint = Logical(-30, 20);
    t.DrawMarker(View(), MarkerShape::GridSquare);
    t.DrawSymbolPreview(View(), t.m_markerPoint);
    // The marker kind and the preview flag together tell Deactivate that both figures are on
    // screen.
    g_snapMarkerKind = 1;
    g_previewShown = 1;
    t.Deactivate(View());
    EXPECT_EQ(View().BackBuffer(), before);
    EXPECT_EQ(g_previewShown, 0);
    EXPECT_EQ(t.m_markerPoint, (IntPoint{0, 0}));

    // A turned preview after the first click without a marker stays: the
    // tool's own cancel wipes it.
    Click(0, 0, 0);
    g_clickCount = 1;
    // Keeps the angle the preview is drawn at, since only the same figure at the same angle can
    // wipe it.
    t.m_previewAngle = 40.0f;
    t.DrawSymbolPreviewRotated(View(), 40.0f);
    const QImage withPreview = View().BackBuffer().copy();
    g_previewShown = 1;
    t.Deactivate(View());
    EXPECT_EQ(View().BackBuffer(), withPreview);
    // The flag stays up along with the preview, so that the later cancel still finds something to
    // wipe.
    EXPECT_EQ(g_previewShown, 1);
}

TEST_F(FeedbackDrawingTest, DeactivateDeselectsAndHidesTheTextBox)
{
    EntityRecord* highlighted = AddLine(1000.0f, 1000.0f, 2000.0f, 1000.0f, 0);
    EntityRecord* selected = AddLine(1000.0f, 1200.0f, 2000.0f, 1200.0f, 0);
    EntityRecord* reference = AddLine(1000.0f, 1400.0f, 2000.0f, 1400.0f, 0);
    highlighted->state = ES_HIGHLIGHTED;
    selected->state = ES_SELECTED;
    reference->state = ES_REFERENCE;
    // A real size first, so that the empty geometry checked below can only come from Deactivate.
    View().TextEdit()->setGeometry(10, 10, 100, 20);
    g_editActive = 1;

    tool_->Deactivate(View());
    EXPECT_EQ(highlighted->state, ES_NORMAL);
    EXPECT_EQ(selected->state, ES_NORMAL);
    // Only the highlighted and selected states are cleared; a reference element keeps its mark
    // when the tool is left.
    EXPECT_EQ(reference->state, ES_REFERENCE);
    EXPECT_TRUE(View().TextEdit()->geometry().isEmpty());
    EXPECT_FALSE(View().TextEdit()->isEnabled());
    // Hiding the box does not end the edit: the flag stays 1, so it must not be read as the box
    // being visible.
    EXPECT_EQ(g_editActive, 1);
}

}  // namespace
