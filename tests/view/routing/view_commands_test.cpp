// The view's own commands (zoom, fit-all, range zoom, floors, layers, grid,
// CAD drawing, module) and the status bar's cursor position, as the window
// routes them.
#include "view/view_fixture.h"

#include "document/protection.h"
#include "model/global_settings.h"
#include "platform/cp932.h"
#include "resources/command_ids.h"
#include "support/drawing_builder.h"
#include "support/test_artefacts.h"
#include "view/state/shared_tool_state.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr QRgb kRedPixel = 0xFFFF0000;

class ViewCommandsTest : public ViewFixture {
protected:
    // A red frame of four lines, the plan the fit-all tests frame.
    void AddFrame(float left, float bottom, float right, float top)
    {
        AddLine(left, bottom, right, bottom, kRed);
        AddLine(right, bottom, right, top, kRed);
        AddLine(right, top, left, top, kRed);
        AddLine(left, top, left, bottom, kRed);
    }
};

TEST_F(ViewCommandsTest, ZoomCommandsResetTheToolAndStepAboutTheWindowsMiddle)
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

TEST_F(ViewCommandsTest, FitAllFramesTheDrawingInTheMiddleOfTheWindowWhateverTheZoomBefore)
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
TEST_F(ViewCommandsTest, FitAllFramesThePlanPastElementsOutsideTheDrawingArea)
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
        AddFrame(100000, 60000, 103000, 62000);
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

// Long Japanese notes count by the cells they are laid out in: fit-all
// frames the plan and the note that reaches past it as drawn, with no empty
// band beside them. The window is kept as fit_all_long_texts.png.
TEST_F(ViewCommandsTest, FitAllFramesLongTextsByWhatTheyDraw)
{
    Run(kCmdGrid);
    AddFrame(100000, 60000, 120000, 68000);
    const std::string note = Utf8ToCp932("北側斜線制限により屋根勾配を変更すること");  // 40 bytes
    DrawingBuilder draw(Doc().m_entities);
    draw.Text(101000, 66000, 400, 400, 0, note);
    // Forty cells of 200 from 114000: it ends 2000 past the plan.
    draw.Text(114000, 61000, 400, 400, 0, note);
    Run(kCmdViewBase);
    Run(kCmdViewFitAll);
    const IntSize client = View().ClientSize();
    // The drawing reaches from 100000 to the second note's end at 122000,
    // and a module around it, which fills the window's width.
    const double pixelsPerMm = std::min(client.cx / (22000.0 + 1820.0), client.cy / (8000.0 + 1820.0));
    const IntPoint left = DevicePoint(100000, 60000), right = DevicePoint(122000, 60000);
    EXPECT_NEAR(right.x - left.x, 22000 * pixelsPerMm, 3);
    EXPECT_NEAR((left.x + right.x) / 2, client.cx / 2, 2);
    const QImage shown = View().BackBuffer().copy(0, 0, client.cx, client.cy);
    EXPECT_TRUE(shown.save(TestArtefactPath("fit_all_long_texts.png")));
    // The second note's glyphs fill its cells, within a few per cent.
    const IntPoint noteTop = DevicePoint(114000, 61400), noteBase = DevicePoint(114000, 61000);
    int inkLeft = client.cx, inkRight = 0;
    for (int y = noteTop.y; y <= noteBase.y; ++y) {
        for (int x = 0; x < client.cx; ++x) {
            if (shown.pixel(x, y) != qRgb(0, 0, 0)) continue;
            inkLeft = std::min(inkLeft, x);
            inkRight = std::max(inkRight, x);
        }
    }
    EXPECT_LE(inkRight, right.x + 2);
    EXPECT_GE(inkRight - inkLeft, 0.9 * (right.x - noteTop.x));
}

// Capitals in a proportional face run past their cells (forty "W" 300 high
// paint some 12,600 wide, twice their cells): fit-all frames a note and a
// leader text of them at the right of a plan to their last glyphs. The
// window is kept as fit_all_proportional_face.png.
TEST_F(ViewCommandsTest, FitAllHoldsTheLastGlyphOfTextsInAProportionalFace)
{
    Run(kCmdGrid);
    AddFrame(100000, 60000, 110000, 68000);
    const std::string capitals(40, 'W');
    DrawingBuilder draw(Doc().m_entities);
    draw.fontName = "DejaVu Sans";
    draw.Text(108000, 66000, 300, 300, 0, capitals);
    draw.LeaderText(108000, 62000, 300, 300, 0, capitals, {107500, 61800}, {106000, 61000});
    Run(kCmdViewBase);
    Run(kCmdViewFitAll);
    const IntSize client = View().ClientSize();
    const QImage shown = View().BackBuffer().copy(0, 0, client.cx, client.cy);
    EXPECT_TRUE(shown.save(TestArtefactPath("fit_all_proportional_face.png")));
    // Each text's ink, along the rows of its glyphs: it runs past its cells'
    // end (108000 + 40 cells of 150) and stops short of the window's edge.
    const IntPoint cellsEnd = DevicePoint(114000, 60000);
    for (const float base : {66000.0f, 62000.0f}) {
        SCOPED_TRACE(base);
        const int top = DevicePoint(108000, base + 300).y, bottom = DevicePoint(108000, base).y;
        int inkRight = -1;
        for (int y = std::max(top, 0); y <= std::min(bottom, client.cy - 1); ++y) {
            for (int x = 0; x < client.cx; ++x) {
                if (shown.pixel(x, y) == qRgb(0, 0, 0)) inkRight = std::max(inkRight, x);
            }
        }
        EXPECT_GT(inkRight, cellsEnd.x + (cellsEnd.x - DevicePoint(108000, 0).x) / 2);
        EXPECT_LT(inkRight, client.cx - 2);
    }
}

TEST_F(ViewCommandsTest, RangeZoomArmsTheBandAndShowsItsCheckMark)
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

TEST_F(ViewCommandsTest, EveryCommandIsBoundOnce)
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

TEST_F(ViewCommandsTest, FloorLayerAndGridCommandsCheckTheirButtons)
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

TEST_F(ViewCommandsTest, TheCadDrawingCommandResetsTheToolAndSwitchesTheMode)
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

TEST_F(ViewCommandsTest, LayerDialogOkChangesViewAndDrawingAndMarksItModified)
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

TEST_F(ViewCommandsTest, ModuleValueOkSetsTheModuleEverywhereAndMarksTheDrawingModified)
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

TEST_F(ViewCommandsTest, TheStatusBarFollowsTheCursorInMillimetresFromTheUserOrigin)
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
