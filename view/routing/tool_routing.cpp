// The routing of the mouse, the keys, undo and the context menus to the
// current drawing tool. Mouse points reach the tools in logical units; while
// the view runs its own band (view_band.cpp) the buttons and moves go to it
// instead.
#include "document/area_table_switch.h"
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "resources/command_ids.h"
#include "view/routing/general_tool_selection.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/quendol_view.h"
#include "view/window/tool_commands.h"
#include "view/window/view_tool.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace {

// The key-state flags of a mouse message: the buttons held after it and the
// Shift and Ctrl keys.
unsigned MouseFlags(const QMouseEvent& event)
{
    unsigned flags = 0;
    const Qt::MouseButtons buttons = event.buttons();
    if (buttons & Qt::LeftButton) flags |= MouseKeys::kLeftButton;
    if (buttons & Qt::RightButton) flags |= MouseKeys::kRightButton;
    if (buttons & Qt::MiddleButton) flags |= MouseKeys::kMiddleButton;
    if (event.modifiers() & Qt::ShiftModifier) flags |= MouseKeys::kShift;
    if (event.modifiers() & Qt::ControlModifier) flags |= MouseKeys::kControl;
    return flags;
}

IntPoint WindowPoint(const QMouseEvent& event)
{
    return {int(std::floor(event.position().x())), int(std::floor(event.position().y()))};
}

constexpr std::int32_t kSelectAllTools[] = {kToolSelect, kToolMove};

}  // namespace

std::vector<CommandBinding> CQuendolView::ToolCommandBindings()
{
    const auto toTool = [this](void (ViewTool::*slot)(CQuendolView&)) {
        return [this, slot] {
            if (ViewTool* tool = CurrentTool()) (tool->*slot)(*this);
        };
    };
    std::vector<CommandBinding> bindings = {
        {kCmdReturnKey, toTool(&ViewTool::OnReturnKey), {}},
        {kCmdTabKey, toTool(&ViewTool::OnTabKey), {}},
        {kCmdDeleteKey, toTool(&ViewTool::OnDeleteKey), {}},
        {kCmdSelectAll, toTool(&ViewTool::OnSelectAll),
         [](CommandUi& ui) {
             ui.enabled = std::ranges::find(kSelectAllTools, g_currentToolId) != std::end(kSelectAllTools);
         }},
        {kCmdSelectAllKey, toTool(&ViewTool::OnSelectAll), {}},
        {kCmdEditUndo, [this] { OnEditUndo(); }, {}},
        {kCmdNumericCancel, [this] { OnToolCancel(); }, {}},
        {kCmdRegisterCancel, [this] { OnToolCancel(); }, {}},
        {kCmdToolGeneral, [this] { OnGeneralTools(); },
         [](CommandUi& ui) { ui.checked = IsGeneralToolCurrent(g_currentToolId); }},
        {kCmdNumericInput, [this] { OnNumericInput(); }, EnabledWithDialog(dialogs_.numericInput)},
    };
    for (const ToolCommand& command : ToolCommands()) {
        bindings.push_back({command.commandId, [this, &command] { OnToolCommand(command); },
                            [&command](CommandUi& ui) {
                                ui.checked = IsToolCommandChecked(command, g_currentToolId, g_roomToolMode);
                            }});
    }
    return bindings;
}

void CQuendolView::OnEditUndo()
{
    ViewTool* tool = CurrentTool();
    if (!tool) return;
    tool->OnEditUndo(*this);
    FollowAreaTableAfterUndo(document_.m_entities);
}

void CQuendolView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // The view takes the focus before the tool sees the press, so that a
    // field of the operation box that had it takes its value first.
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton) {
        OnLButtonDown(DeviceToLogical(event->position()), MouseFlags(*event));
    } else if (event->button() == Qt::RightButton) {
        OnRButtonDown(WindowPoint(*event), MouseFlags(*event));
    }
}

void CQuendolView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(DeviceToLogical(event->position()), MouseFlags(*event));
}

void CQuendolView::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton) {
        // The double click takes the place of the second button-down, in
        // every mouse mode: the view does not hold the mouse for it.
        if (ViewTool* tool = CurrentTool())
            tool->OnLButtonDblClk(*this, MouseFlags(*event), DeviceToLogical(event->position()));
    } else if (event->button() == Qt::RightButton) {
        // A quick second right click steps back once more, as the first did.
        OnRButtonDown(WindowPoint(*event), MouseFlags(*event));
    }
}

void CQuendolView::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    UpdateBandCursor();
    OnMouseMove(DeviceToLogical(event->position()), MouseFlags(*event));
}

void CQuendolView::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    const MenuPopup* menu = ToolContextMenu(g_currentToolId, g_toolSubMode, g_clickCount, g_editActive);
    if (menu && neighbours_.showContextMenu)
        neighbours_.showContextMenu(*menu, {event->globalPos().x(), event->globalPos().y()});
}

void CQuendolView::OnLButtonDown(IntPoint logical, unsigned flags)
{
    mouseCaptured_ = true;
    if (m_mouseMode == 1) {
        StartBand(logical);
    } else if (m_mouseMode == 0) {
        if (ViewTool* tool = CurrentTool()) tool->OnLButtonDown(*this, flags, logical);
    }
}

void CQuendolView::OnLButtonUp(IntPoint logical, unsigned flags)
{
    if (!mouseCaptured_) return;
    if (m_bandPurpose == kBandAreaTable) {
        PlaceAreaTable(logical);
        EndBandCommand();
        // Only with the select tool does the release go on to the tool.
        if (g_currentToolId != kToolSelect) {
            mouseCaptured_ = false;
            return;
        }
    }
    if (m_mouseMode == 0) {
        if (ViewTool* tool = CurrentTool()) tool->OnLButtonUp(*this, flags, logical);
    } else {
        BandButtonUp();
    }
    mouseCaptured_ = false;
}

void CQuendolView::OnRButtonDown(IntPoint device, unsigned flags)
{
    if (m_mouseMode == 2 && m_bandPurpose == kBandImageSave) {
        WipeBand();
        m_mouseMode = 0;
        EndBandCommand();
        return;
    }
    // The point as the message brings it: tools take a right click as a
    // step back or a cancel and do not use its position.
    if (ViewTool* tool = CurrentTool()) tool->OnRButtonDown(*this, flags, device);
}

void CQuendolView::OnMouseMove(IntPoint logical, unsigned flags)
{
    if (m_bandPurpose == kBandAreaTable) return;
    if (m_mouseMode == 0) {
        if (ViewTool* tool = CurrentTool()) {
            tool->m_rubberColour = m_feedbackColour;
            tool->m_markerColour = m_highlightColour;
            tool->m_spareColour = m_backgroundColour;
            tool->OnMouseMove(*this, flags, logical);
        }
    } else if (m_mouseMode == 2) {
        DragBand(logical);
    }
    ShowCursorPosition(logical);
}

void CQuendolView::ShowCursorPosition(IntPoint logical)
{
    if (!neighbours_.showCursorPosition) return;
    const CursorPositionText text = FormatCursorPosition(LogicalToWorld(logical.x, logical.y));
    neighbours_.showCursorPosition(text.x, text.y);
}
