// The view's commands: redraw, zoom and base view, fit all, range zoom,
// floors, layers, grid, layer display states, the module value, the
// CAD-drawing switch and the hiding of the text box, and the bindings of the
// tool routing. Every command that changes what the view shows first resets
// the current tool.
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "platform/qt/qt_device_context.h"
#include "resources/command_ids.h"
#include "resources/command_texts.h"
#include "view/painters/entity_dispatch.h"
#include "view/state/shared_tool_state.h"
#include "view/window/in_place_text_box.h"
#include "view/window/quendol_view.h"

#include <algorithm>

namespace {

constexpr int kLayersPerRow = 10;
constexpr std::int16_t kGeneralTextTool = 5;
constexpr std::int16_t kGeneralMoveTool = 9;

}  // namespace

std::vector<CommandBinding> CQuendolView::CommandBindings()
{
    std::vector<CommandBinding> bindings = {
        {kCmdViewRedraw, [this] { OnViewRedraw(); }, {}},
        {kCmdViewBase, [this] { OnViewBase(); }, {}},
        {kCmdViewFitAll, [this] { OnViewFitAll(); }, {}},
        {kCmdViewRangeZoom, [this] { OnViewRangeZoom(); }, [this](CommandUi& ui) { OnUpdateRangeZoom(ui); }},
        {kCmdLayerSettings, [this] { OnLayerSettings(); }, EnabledWithDialog(dialogs_.layerSettings)},
        {kCmdGrid, [this] { OnGrid(); }, [this](CommandUi& ui) { ui.checked = m_gridOn != 0; }},
        {kCmdGridPitch, [this] { OnGridPitch(); }, {}},
        {kCmdModuleValue, [this] { OnModuleValue(); }, EnabledWithDialog(dialogs_.moduleValue)},
        {kCmdFilePrint, [this] { OnFilePrint(); }, {}},
        {kCmdFilePrintPreview, [this] { OnFilePrintPreview(); }, {}},
        {kCmdFilePrintSetup, [this] { OnFilePrintSetup(); }, {}},
        {kCmdCadDrawing, [this] { OnCadDrawing(); },
         [](CommandUi& ui) { ui.checked = g_cadDrawingMode != 0; }},
        {kCmdEditCopy, [this] { OnEditCopy(); }, {}},
        // An export of the drawing gives up what the view waits for, as the
        // other exports do.
        {kCmdSaveEmf,
         [this] {
             GiveUpViewCommand();
             OnSaveEmf();
         },
         {}},
        {kCmdSaveImage, [this] { OnSaveImage(); }, {}},
        {kCmdAreaTable, [this] { OnAreaTable(); }, [](CommandUi& ui) { ui.checked = g_areaTableShown != 0; }},
        {kCmdRegisterParts, [this] { OnRegisterParts(); }, EnabledWithDialog(dialogs_.partsRegistration)},
        {kCmdHideTextBox, [this] { OnHideTextBox(); }, {}},
    };
    for (const int id : {kCmdViewZoomIn, kCmdZoomInKey, kCmdZoomInAltKey})
        bindings.push_back({id, [this] { OnViewZoom(ZoomDirection::In); }, {}});
    for (const int id : {kCmdViewZoomOut, kCmdZoomOutKey, kCmdZoomOutAltKey})
        bindings.push_back({id, [this] { OnViewZoom(ZoomDirection::Out); }, {}});
    for (std::int32_t floor = 0; floor < kFloorCount; ++floor) {
        bindings.push_back({kCmdFloor1 + floor, [this, floor] { OnFloor(floor); },
                            [this, floor](CommandUi& ui) { ui.checked = m_currentFloor == floor; }});
    }
    for (std::int32_t layer = 0; layer < std::int32_t(kLayerCount); ++layer) {
        const int id = layer < kLayersPerRow ? kCmdLayer1 + layer : kCmdLayer11 + layer - kLayersPerRow;
        bindings.push_back({id, [this, layer] { OnLayer(layer); },
                            [this, layer](CommandUi& ui) { ui.checked = m_currentLayer == layer; }});
    }
    for (CommandBinding& binding : ToolCommandBindings()) bindings.push_back(std::move(binding));
    return bindings;
}

void CQuendolView::OnViewRedraw()
{
    // The snap marker at the cursor does not survive the repaint.
    g_snapMarkerKind = 0;
    FullRedraw();
}

void CQuendolView::OnViewBase()
{
    ResetCurrentTool();
    renderOnScroll_ = false;
    m_originX = 0;
    m_originY = 0;
    ScrollToPosition({m_extentX / 2, m_extentY / 2});
    renderOnScroll_ = true;
    m_zoom = kBaseZoom;
    m_scale = kBaseScale;
    FullRedraw();
}

void CQuendolView::OnViewZoom(ZoomDirection direction)
{
    ResetCurrentTool();
    // The anchor is the middle of the window in logical units.
    const IntPoint scroll = GetScrollPosition();
    const IntSize client = ClientSize();
    const IntPoint anchor{scroll.x + client.cx / 2, scroll.y + client.cy / 2};
    const auto zoomed = ZoomStep(Transform(), g_moduleSize, direction, anchor);
    if (!zoomed) return;
    SetTransform(*zoomed);
    FullRedraw();
}

void CQuendolView::ZoomToRect(BandFit fit)
{
    const GridSnap snap = [this](WorldPoint p) {
        SnapToGrid(p.x, p.y, p.x, p.y);
        return p;
    };
    const auto zoomed = ::ZoomToRect(Transform(), m_bandRect, ClientSize(), g_moduleSize, snap, fit);
    if (!zoomed) return;
    SetTransform(*zoomed);
    FullRedraw();
}

void CQuendolView::OnViewFitAll()
{
    ResetCurrentTool();
    const auto extents = FitAllExtents(document_.m_entities, g_moduleSize);
    if (!extents) return;
    // The band is taken at the base scale and position, and the window is
    // scrolled to put its middle in the middle of the window: the zoom keeps
    // the band's centre where it is in the window, so the drawing comes out
    // centred whatever the zoom before and the size of the window. (Taking
    // the band at the current zoom with a scroll fixed for a 1022 x 698
    // window left a drawing zoomed elsewhere outside the window.) The whole
    // band fits: the range zoom's rule, by the band's larger side, cut off
    // the top and bottom of a drawing less wide than the window.
    SetTransform({kBaseScale, m_zoom, 0, 0, m_extentY});
    const IntPoint anchor = WorldToLogical(extents->minX, extents->minY);
    const IntPoint corner = WorldToLogical(extents->maxX, extents->maxY);
    m_bandRect = {anchor.x, anchor.y, corner.x, corner.y};
    const IntPoint middle =
        WorldToLogical((extents->minX + extents->maxX) / 2, (extents->minY + extents->maxY) / 2);
    const IntSize client = ClientSize();
    renderOnScroll_ = false;
    ScrollToPosition({middle.x - client.cx / 2, middle.y - client.cy / 2});
    renderOnScroll_ = true;
    ZoomToRect(BandFit::Whole);
}

void CQuendolView::OnViewRangeZoom()
{
    ResetCurrentTool();
    const bool arm = m_mouseMode == 0;
    // A band given up here ends as one given up with the right button: an
    // image band left armed, the next range zoom would save an image. The
    // wait for the area-table click goes too: the clicks are the band's.
    GiveUpViewCommand();
    if (!arm) return;
    m_mouseMode = 1;
    // The message window says what the next clicks do, not the tool.
    ShowCommandPrompt(TextsOfCommand(kCmdViewRangeZoom).prompt);
}

void CQuendolView::OnUpdateRangeZoom(CommandUi& ui) const
{
    ui.checked = (m_mouseMode == 1 || m_mouseMode == 2) && m_bandPurpose == kBandZoom;
}

void CQuendolView::OnFloor(std::int32_t floor)
{
    ResetCurrentTool();
    m_currentFloor = floor;
    FullRedraw();
}

void CQuendolView::OnLayer(std::int32_t layer)
{
    ResetCurrentTool();
    m_currentLayer = layer;
    ApplyCurrentLayer();
}

void CQuendolView::ApplyCurrentLayer()
{
    document_.m_currentLayer = m_currentLayer;
    FullRedraw();
}

void CQuendolView::OnGrid()
{
    ResetCurrentTool();
    m_gridOn = m_gridOn == 0 ? 1 : 0;
    FullRedraw();
}

void CQuendolView::OnGridPitch()
{
    FullRedraw();
    ResetCurrentTool();
}

void CQuendolView::OnLayerSettings()
{
    if (!dialogs_.layerSettings) return;
    const auto states = dialogs_.layerSettings({m_layerStates, m_otherFloorMode});
    if (!states) return;
    m_layerStates = states->layerStates;
    m_otherFloorMode = states->otherFloorMode;
    std::copy(m_layerStates.begin(), m_layerStates.end(), document_.m_layerFlags.begin());
    document_.m_otherFloorMode = m_otherFloorMode;
    // The states are saved with the drawing: closing it must ask to save.
    document_.SetModifiedFlag();
    g_snapMarkerKind = 0;
    FullRedraw();
}

void CQuendolView::OnModuleValue()
{
    if (!dialogs_.moduleValue) return;
    const auto module = dialogs_.moduleValue(document_.m_settings.module, g_moduleSize);
    if (!module) return;
    g_moduleSize = *module;
    EntityRecord* first = document_.m_entities.first();
    if (first && first->kind == EK_MODULE && first->values.size() >= 3) first->values[2] = *module;
    document_.m_settings.module = *module;
    // The module record is saved with the drawing: closing it must ask to save.
    document_.SetModifiedFlag();
    if (neighbours_.fillGridCombo) neighbours_.fillGridCombo();
    InvalidateView();
}

void CQuendolView::OnCadDrawing()
{
    GiveUpViewCommand();
    ResetCurrentTool();
    // The document has every view shown again (DocumentNeighbours).
    document_.ToggleCadDrawing();
}

void CQuendolView::OnHideTextBox()
{
    // The picker makes the new tool current without telling the old one: its
    // operation ends here as at a tool switch, so that its marker, its
    // figures and the picks it shows highlighted do not stay on the screen.
    EndToolOperation();
    bool deselected = false;
    std::unique_ptr<QtDeviceContext> dc;
    for (EntityRecord* e = document_.m_entities.first(); e; e = e->next) {
        if (e->state != ES_HIGHLIGHTED && e->state != ES_SELECTED) continue;
        if (!dc) dc = ClientDc();
        e->state = ES_NORMAL;
        DrawEntityAnyKind(*this, *dc, e, kDrawNormal);
        deselected = true;
    }
    // The text tool keeps the box it types into. A box still on screen
    // though Enter no longer adds its text (a leader began anew) goes too.
    const bool boxInUse = g_editActive || (m_textEdit && m_textEdit->IsPlaced());
    if (boxInUse && g_generalToolIndex != kGeneralTextTool && m_textEdit) {
        m_textEdit->Hide();
        g_editActive = 0;
    }
    // Under the move tool the window is painted again as a whole after a
    // deselection.
    if (g_generalToolIndex == kGeneralMoveTool && deselected) InvalidateView();
}
