#include "view/view_fixture.h"

#include "document/protection.h"
#include "model/global_settings.h"
#include "platform/qt/qt_device_context.h"
#include "platform/recording_device_context.h"
#include "resources/command_ids.h"
#include "support/drawing_builder.h"
#include "support/test_artefacts.h"
#include "view/painters/entity_dispatch.h"
#include "view/state/shared_tool_state.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr QRgb kRedPixel = 0xFFFF0000;
constexpr QRgb kDimmedPixel = 0xFFC0C0C0;

class QuendolViewTest : public ViewFixture {};

TEST_F(QuendolViewTest, ZoomCommandsResetTheToolAndStepAboutTheWindowsMiddle)
{
    const IntSize client = View().ClientSize();
    const IntPoint middle{7253 + client.cx / 2, 3626 + client.cy / 2};
    const WorldPoint underMiddle = View().LogicalToWorld(middle.x, middle.y);
    Run(kCmdZoomInKey);
    EXPECT_EQ(toolResets_, 1);
    EXPECT_EQ(View().PixelsPerModule(), 48);
    const IntPoint back = View().WorldToLogical(underMiddle.x, underMiddle.y);
    EXPECT_LE(std::abs(back.x - middle.x), 1);
    EXPECT_LE(std::abs(back.y - middle.y), 1);

    for (const int id : {kCmdViewZoomIn, kCmdZoomInAltKey}) Run(id);
    EXPECT_EQ(View().PixelsPerModule(), 58);
    for (const int id : {kCmdViewZoomOut, kCmdZoomOutKey, kCmdZoomOutAltKey}) Run(id);
    EXPECT_LT(View().PixelsPerModule(), 44);

    // A refused zoom has reset the tool all the same.
    View().m_scale = 300.0f / 910.0f * 100.0f;
    const ViewTransform before = View().Transform();
    toolResets_ = 0;
    Run(kCmdViewZoomIn);
    EXPECT_EQ(View().Transform(), before);
    EXPECT_EQ(toolResets_, 1);

    Run(kCmdViewBase);
    EXPECT_EQ(View().Transform(), ViewTransform{});
    EXPECT_EQ(View().GetScrollPosition(), (IntPoint{7253, 3626}));
}

TEST_F(QuendolViewTest, FitAllFramesTheDrawingInTheMiddleOfTheWindowWhateverTheZoomBefore)
{
    const ViewTransform before = View().Transform();
    Run(kCmdViewFitAll);  // only the module record: nothing happens
    EXPECT_EQ(View().Transform(), before);
    EXPECT_EQ(toolResets_, 1);

    AddLine(100000, 60000, 103000, 62000, kRed);
    Run(kCmdGrid);  // band corners unsnapped
    const IntSize client = View().ClientSize();
    for (int zoomsBefore : {0, 6}) {
        SCOPED_TRACE(zoomsBefore);
        Run(kCmdViewBase);
        View().ScrollToPosition({100, 5000});
        for (int i = 0; i < zoomsBefore; ++i) Run(kCmdViewZoomIn);
        Run(kCmdViewFitAll);
        const IntPoint a = DevicePoint(100000, 60000), b = DevicePoint(103000, 62000);
        // The drawing and a module around it (4820 by 3820 mm) fit the
        // window whole: here its height fills the window.
        const double pixelsPerMm = std::min(client.cx / 4820.0, client.cy / 3820.0);
        EXPECT_NEAR(b.x - a.x, 3000 * pixelsPerMm, 3);
        EXPECT_NEAR(a.y - b.y, 2000 * pixelsPerMm, 3);
        EXPECT_NEAR((a.x + b.x) / 2, client.cx / 2, 2);
        EXPECT_NEAR((a.y + b.y) / 2, client.cy / 2, 2);
    }
}

// A drawing opened from a file may keep elements far outside the drawing
// area (a point at 1e13, one far below its lower left): fit-all frames the
// plan as it would without them.
TEST_F(QuendolViewTest, FitAllFramesThePlanPastElementsOutsideTheDrawingArea)
{
    const struct {
        const char* name;
        float x, y;
    } cases[] = {{"point_at_1e13", 1e13f, 0}, {"point_past_the_lower_left", -2e7f, -2e7f}};
    Run(kCmdGrid);  // band corners unsnapped
    const IntSize client = View().ClientSize();
    const double pixelsPerMm = std::min(client.cx / 4820.0, client.cy / 3820.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Doc().m_entities.Clear();
        DrawingBuilder(Doc().m_entities).Module();
        AddLine(100000, 60000, 103000, 60000, kRed);
        AddLine(103000, 60000, 103000, 62000, kRed);
        AddLine(103000, 62000, 100000, 62000, kRed);
        AddLine(100000, 62000, 100000, 60000, kRed);
        DrawingBuilder(Doc().m_entities).AddStored(EK_POINT, 0, {c.x, c.y}, {10, 20});
        Run(kCmdViewBase);
        Run(kCmdViewFitAll);
        const IntPoint a = DevicePoint(100000, 60000), b = DevicePoint(103000, 62000);
        EXPECT_NEAR(b.x - a.x, 3000 * pixelsPerMm, 3);
        EXPECT_NEAR(a.y - b.y, 2000 * pixelsPerMm, 3);
        EXPECT_NEAR((a.x + b.x) / 2, client.cx / 2, 2);
        EXPECT_NEAR((a.y + b.y) / 2, client.cy / 2, 2);
        const QImage shown = View().BackBuffer().copy(0, 0, client.cx, client.cy);
        EXPECT_EQ(shown.pixel((a.x + b.x) / 2, a.y), kRedPixel);
        EXPECT_TRUE(shown.save(TestArtefactPath(QString("fit_all_%1.png").arg(c.name))));
    }
}

TEST_F(QuendolViewTest, RangeZoomArmsTheBandAndShowsItsCheckMark)
{
    Run(kCmdViewRangeZoom);
    EXPECT_EQ(View().m_mouseMode, 1);
    EXPECT_TRUE(Update(kCmdViewRangeZoom).checked);
    View().m_bandPurpose = kBandImageSave;
    EXPECT_FALSE(Update(kCmdViewRangeZoom).checked);
    View().m_bandPurpose = kBandZoom;
    Run(kCmdViewRangeZoom);
    EXPECT_EQ(View().m_mouseMode, 0);
    EXPECT_FALSE(Update(kCmdViewRangeZoom).checked);
    EXPECT_EQ(toolResets_, 2);
}

TEST_F(QuendolViewTest, EveryCommandIsBoundOnce)
{
    std::multiset<int> ids;
    for (const CommandBinding& b : View().CommandBindings()) {
        ids.insert(b.commandId);
        EXPECT_TRUE(b.handler) << b.commandId;
    }
    std::multiset<int> expected = {
        kCmdViewRedraw, kCmdViewBase, kCmdViewFitAll, kCmdViewZoomIn, kCmdViewZoomOut, kCmdViewRangeZoom,
        kCmdZoomInKey, kCmdZoomInAltKey, kCmdZoomOutKey, kCmdZoomOutAltKey, kCmdLayerSettings, kCmdGrid,
        kCmdGridPitch, kCmdModuleValue, kCmdFilePrint, kCmdFilePrintPreview, kCmdFilePrintSetup,
        kCmdCadDrawing, kCmdEditCopy, kCmdSaveEmf, kCmdSaveImage, kCmdAreaTable, kCmdRegisterParts,
        kCmdHideTextBox,
        // The tool routing: keys, undo, the context menus' cancel, the tool commands.
        kCmdReturnKey, kCmdTabKey, kCmdDeleteKey, kCmdSelectAll, kCmdSelectAllKey, kCmdEditUndo,
        kCmdNumericCancel, kCmdRegisterCancel, kCmdNumericInput};
    for (int id = kCmdToolSelect; id <= kCmdToolDelete; ++id) expected.insert(id);
    for (int i = 0; i < 3; ++i) expected.insert(32795 + i);
    for (int i = 0; i < 10; ++i) expected.insert({32798 + i, 32851 + i});
    EXPECT_EQ(ids, expected);
}

TEST_F(QuendolViewTest, FloorLayerAndGridCommandsCheckTheirButtons)
{
    Run(kCmdFloor1 + 2);
    EXPECT_EQ(View().m_currentFloor, 2);
    EXPECT_TRUE(Update(kCmdFloor1 + 2).checked);
    EXPECT_FALSE(Update(kCmdFloor1).checked);

    Run(kCmdLayer11 + 1);  // layer 12
    EXPECT_EQ(View().m_currentLayer, 11);
    EXPECT_EQ(Doc().m_currentLayer, 11);
    EXPECT_TRUE(Update(kCmdLayer11 + 1).checked);
    EXPECT_FALSE(Update(kCmdLayer1 + 1).checked);

    EXPECT_TRUE(Update(kCmdGrid).checked);
    Run(kCmdGrid);
    EXPECT_EQ(View().m_gridOn, 0);
    EXPECT_FALSE(Update(kCmdGrid).checked);
    EXPECT_EQ(toolResets_, 3);

    Run(kCmdGridPitch);
    EXPECT_EQ(toolResets_, 4);
}

TEST_F(QuendolViewTest, TheCadDrawingCommandResetsTheToolAndSwitchesTheMode)
{
    AddRectRoom(0, 0, 3640, 2730);
    int updates = 0;
    Doc().Neighbours().updateAllViews = [&] { ++updates; };
    Run(kCmdCadDrawing);
    EXPECT_EQ(toolResets_, 1);
    EXPECT_EQ(g_cadDrawingMode, 1);
    EXPECT_TRUE(Update(kCmdCadDrawing).checked);
    EXPECT_EQ(updates, 1);
    Run(kCmdCadDrawing);
    EXPECT_EQ(g_cadDrawingMode, 0);
    EXPECT_FALSE(Update(kCmdCadDrawing).checked);

    // A protected drawing keeps its bands and plan mode, and is told once.
    const std::vector<EntityRecord*> drawing = Elements();
    Doc().m_protection = kPasswordProtected;
    Run(kCmdCadDrawing);
    EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{*ProtectionRefusal(kPasswordProtected)});
    EXPECT_EQ(g_cadDrawingMode, 0);
    EXPECT_FALSE(Update(kCmdCadDrawing).checked);
    EXPECT_EQ(Elements(), drawing);
    EXPECT_EQ(updates, 2);
}

TEST_F(QuendolViewTest, LayerDialogOkChangesViewAndDrawingAndMarksItModified)
{
    LayerDisplayStates shown;
    View().Dialogs().layerSettings =
        [&](const LayerDisplayStates& states) -> std::optional<LayerDisplayStates> {
        shown = states;
        LayerDisplayStates edited = states;
        edited.layerStates[4] = 2;
        edited.otherFloorMode = 0;
        return edited;
    };
    g_snapMarkerKind = 3;
    Run(kCmdLayerSettings);
    EXPECT_EQ(shown.layerStates[4], 1);
    EXPECT_EQ(shown.otherFloorMode, 1);
    EXPECT_EQ(View().m_layerStates[4], 2);
    EXPECT_EQ(Doc().m_layerFlags[4], 2);
    EXPECT_EQ(Doc().m_otherFloorMode, 0);
    EXPECT_EQ(g_snapMarkerKind, 0);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(toolResets_, 0);  // the dialog leaves the tool alone

    Doc().SetModifiedFlag(false);
    View().Dialogs().layerSettings = [](const LayerDisplayStates&) { return std::nullopt; };
    Run(kCmdLayerSettings);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(View().m_layerStates[4], 2);
}

TEST_F(QuendolViewTest, ModuleValueOkSetsTheModuleEverywhereAndMarksTheDrawingModified)
{
    Doc().m_settings.module = 1200.0f;
    float offered = 0, current = 0;
    View().Dialogs().moduleValue = [&](float settingsModule, float drawingModule) -> std::optional<float> {
        offered = settingsModule;
        current = drawingModule;
        return 1000.0f;
    };
    gridComboFills_ = 0;
    Run(kCmdModuleValue);
    EXPECT_EQ(offered, 1200.0f);
    EXPECT_EQ(current, 910.0f);
    EXPECT_EQ(g_moduleSize, 1000.0f);
    EXPECT_EQ(Doc().m_entities.first()->values[2], 1000.0f);
    EXPECT_EQ(Doc().m_settings.module, 1000.0f);
    EXPECT_EQ(gridComboFills_, 1);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(View().PixelsPerModule(), 48);  // zooming steps from the new module
    EXPECT_EQ(toolResets_, 0);
}

TEST_F(QuendolViewTest, APrintAt600DotsPerInchIsAtOneToOneHundred)
{
    // 1000 mm at 1:100 are 10 mm of paper: 236.2 pixels at 600 dpi.
    AddLine(kDrawingOriginX, kDrawingOriginY, kDrawingOriginX + 1000, kDrawingOriginY, kRed);
    const ViewTransform screen = View().Transform();
    RecordingDeviceContext printer({4960, 7016}, true, 600);
    View().OnDraw(printer);

    std::vector<RecordedPrimitive> lines;
    for (const RecordedPrimitive& p : printer.primitives)
        if (p.pen.colour == kRed) lines.push_back(p);
    // Printed lines are stroked paths.
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].kind, RecordedPrimitive::Kind::StrokePath);
    ASSERT_EQ(lines[0].figures.size(), 1u);
    const std::vector<IntPoint>& ends = lines[0].figures[0];
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_NEAR(std::abs(ends[1].x - ends[0].x), 236, 1);
    // The window's upper-left corner is the page's: the line starts where it
    // lies from that corner on the screen, 100 times smaller.
    const IntPoint onScreen = DevicePoint(kDrawingOriginX, kDrawingOriginY);
    EXPECT_NEAR(ends[0].x, onScreen.x / kBaseScale * 600 / 25.4, 2);
    EXPECT_EQ(lines.size(), printer.primitives.size());  // no grid on paper
    EXPECT_EQ(View().Transform(), screen);
    EXPECT_FLOAT_EQ(View().m_printerPixelsPerMm, 600 / 25.4f);
    EXPECT_EQ(View().m_drawTarget, 2);
}

TEST_F(QuendolViewTest, NoGridWhileCopyingOrWithTheGridOff)
{
    for (const bool copying : {false, true}) {
        View().m_copying = copying ? 1 : 0;
        RecordingDeviceContext dc(IntSize{1000, 500});
        dc.SetViewportOrg({-7253, -3626});
        View().OnDraw(dc);
        EXPECT_EQ(dc.primitives.empty(), copying);
    }
    View().m_copying = 0;
    Run(kCmdGrid);
    RecordingDeviceContext dc(IntSize{1000, 500});
    View().OnDraw(dc);
    EXPECT_TRUE(dc.primitives.empty());
}

TEST_F(QuendolViewTest, ThePaintPassKeepsTheWorldRectangleOfTheWindow)
{
    Run(kCmdViewZoomIn);
    View().ScrollToPosition({7000, 3000});
    View().FullRedraw();
    const IntSize client = View().ClientSize();
    const WorldPoint corner = View().LogicalToWorld(7000, 3000);
    const WorldPoint far = View().LogicalToWorld(7000 + client.cx, 3000 + client.cy);
    const VisibleRect& r = View().m_visibleRect;
    EXPECT_FLOAT_EQ(r.left, corner.x);
    EXPECT_FLOAT_EQ(r.top, corner.y);
    EXPECT_NEAR(r.right, far.x, 0.01);
    EXPECT_NEAR(r.bottom, far.y, 0.01);
}

// The share of pixels of `colour` along the row of a horizontal line.
double ShareOnRow(const QImage& image, IntPoint from, IntPoint to, QRgb colour)
{
    int hits = 0;
    for (int x = from.x; x < to.x; ++x) hits += image.pixel(x, from.y) == colour;
    return double(hits) / std::max(1, to.x - from.x);
}

class QuendolViewPixelTest : public ViewFixture {
protected:
    double Share(QRgb colour)
    {
        return ShareOnRow(View().BackBuffer(), DevicePoint(160400, 68700), DevicePoint(163000, 68700),
                          colour);
    }
};

TEST_F(QuendolViewPixelTest, TheLineLandsInTheBackBufferWhereTheConversionsPutIt)
{
    OpenDrawingWithLine(kRed);
    const IntSize client = View().ClientSize();
    const QImage& buffer = View().BackBuffer();
    EXPECT_EQ(buffer.format(), QImage::Format_RGB32);
    EXPECT_EQ(buffer.size(), QSize(client.cx, client.cy));

    Run(kCmdViewZoomIn);
    Run(kCmdViewZoomIn);
    View().ScrollToPosition({7253 + 100, 3626 - 60});
    const IntPoint from = DevicePoint(160400, 68700), to = DevicePoint(163000, 68700);
    ASSERT_GE(from.x, 0);
    ASSERT_LT(to.x, client.cx);
    ASSERT_GT(to.x - from.x, 100);
    EXPECT_EQ(ShareOnRow(buffer, from, to, kRedPixel), 1.0);
    EXPECT_NE(buffer.pixel(to.x, to.y), kRedPixel);  // the last pixel is left out
    EXPECT_NE(buffer.pixel(from.x, from.y - 1), kRedPixel);
    EXPECT_NE(buffer.pixel(from.x, from.y + 1), kRedPixel);
}

TEST_F(QuendolViewPixelTest, ToolsDrawOneEntityOnTheClientContextWhereTheRepaintWould)
{
    OpenDrawingWithLine(kRed);
    Run(kCmdGrid);  // grid off: a white window
    const EntityRecord* line = Doc().m_entities.last();
    DrawEntityAnyKind(View(), *View().ClientDc(), line, kDrawWipe);
    EXPECT_EQ(Share(kRedPixel), 0.0);
    EXPECT_EQ(Share(0xFFFFFFFF), 1.0);
    DrawEntityAnyKind(View(), *View().ClientDc(), line, kDrawSelected);
    EXPECT_EQ(Share(0xFFFF00FF), 1.0);  // the selection colour, magenta
}

TEST_F(QuendolViewPixelTest, FloorsHideTheLineAsTheirDisplayModesSay)
{
    OpenDrawingWithLine(kRed);
    EXPECT_EQ(Share(kRedPixel), 1.0);
    Run(kCmdFloor1 + 1);  // floor 1: floor 0 dimmed (other-floor mode 1)
    EXPECT_EQ(Share(kDimmedPixel), 1.0);
    View().Dialogs().layerSettings = [](LayerDisplayStates s) -> std::optional<LayerDisplayStates> {
        s.otherFloorMode = 0;
        return s;
    };
    Run(kCmdLayerSettings);  // floor 0 hidden from floor 1
    EXPECT_LT(Share(kDimmedPixel), 0.1);
    EXPECT_EQ(Share(kRedPixel), 0.0);
    Run(kCmdFloor1 + 2);
    EXPECT_EQ(Share(kRedPixel), 0.0);
    Run(kCmdFloor1);
    EXPECT_EQ(Share(kRedPixel), 1.0);
}

TEST_F(QuendolViewPixelTest, LayersHideTheLineAsTheirDisplayStatesSay)
{
    OpenDrawingWithLine(kRed, 0, 3);
    EXPECT_EQ(Share(kDimmedPixel), 1.0);  // layer 3 shown dimmed while layer 0 is current
    Run(kCmdLayer1 + 3);
    EXPECT_EQ(Share(kRedPixel), 1.0);
    Run(kCmdLayer1);
    View().Dialogs().layerSettings = [](LayerDisplayStates s) -> std::optional<LayerDisplayStates> {
        s.layerStates[3] = 2;
        return s;
    };
    Run(kCmdLayerSettings);
    EXPECT_EQ(Share(kRedPixel), 1.0);
    View().Dialogs().layerSettings = [](LayerDisplayStates s) -> std::optional<LayerDisplayStates> {
        s.layerStates[3] = 0;
        return s;
    };
    Run(kCmdLayerSettings);
    EXPECT_EQ(Share(kRedPixel), 0.0);
    EXPECT_LT(Share(kDimmedPixel), 0.1);
}

TEST_F(QuendolViewTest, TheStatusBarFollowsTheCursorInMillimetresFromTheUserOrigin)
{
    // The user origin lies at logical (7744, 3953).
    const QPointF at(7744 - 7253 + 0.5, 3953 - 3626 + 0.5);
    QMouseEvent move(QEvent::MouseMove, at, View().viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(View().viewport(), &move);
    EXPECT_EQ(cursor_.first, "X :      0");
    EXPECT_EQ(cursor_.second, "Y :      0");
}

}  // namespace
