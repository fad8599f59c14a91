/*
 * The picker's choices are written straight to global settings and passed on to the tool selection
 * and to the host's callbacks. m_toolKind mirrors the chosen tool so that a later mode choice
 * knows which tool it belongs to; Open therefore has to run before ChooseMode, unless ChooseTool
 * has. The callbacks are optional, and an unset one is skipped.
 */
#include "dialogs/panels/general_tool_picking.h"

#include "model/global_settings.h"
#include "resources/command_ids.h"
#include "tools/framework/general_tool_modes.h"
#include "view/routing/general_tool_selection.h"

namespace {

constexpr int kMoveToolKind = 9;
constexpr int kImageToolKind = 11;  // its one mode has no box

// An index outside the pen table falls back to pen 0, so the result can be used as a subscript
// unchecked.
std::size_t PenOf(std::int32_t index)
{
    return index >= 0 && std::size_t(index) < kPenCount ? std::size_t(index) : 0;
}

}  // namespace

int GeneralToolPicking::Open()
{
    m_toolKind = g_generalToolIndex;
    SelectGeneralTool(m_toolKind, g_generalToolMode);
    SelectSubMode(g_generalToolMode);
    return g_generalToolMode;
}

void GeneralToolPicking::ChooseTool(int toolKind)
{
    g_generalToolIndex = std::int16_t(toolKind);
    // A new tool starts in its first mode, since the old row number belongs to another tool's
    // list.
    g_generalToolMode = 0;
    m_toolKind = toolKind;
    if (host_.sendCommand) host_.sendCommand(kCmdHideTextBox);
    SelectGeneralTool(toolKind, 0);
    SelectSubMode(0);
}

void GeneralToolPicking::ChooseMode(int row)
{
    // A negative row leaves the current mode in force.
    if (row < 0) return;
    g_generalToolMode = std::int16_t(row);
    if (m_toolKind == kMoveToolKind && host_.sendCommand) host_.sendCommand(kCmdHideTextBox);
    SelectGeneralTool(m_toolKind, row);
    SelectSubMode(row);
}

void GeneralToolPicking::SelectSubMode(int mode)
{
    const auto modes = GeneralToolModes(m_toolKind);
    // A row the tool does not have leaves the box and prompt as they were.
    if (mode < 0 || std::size_t(mode) >= modes.size()) return;
    const GeneralToolMode& row = modes[std::size_t(mode)];
    if (host_.showOperationBox) host_.showOperationBox(m_toolKind == kImageToolKind ? 0 : row.boxKind);
    if (host_.showPrompt) host_.showPrompt(row.prompt);
}

void GeneralToolPicking::ChooseLineStyle(int index)
{
    if (index >= 0) g_lineStyle = index;
}

void GeneralToolPicking::SetSnap(bool on)
{
    g_snapEnabled = on ? 1 : 0;
}

std::optional<COLORREF> GeneralToolPicking::ChoosePen(int index)
{
    // The empty result tells the caller that no pen was chosen and the colour is unchanged.
    if (index < 0) return std::nullopt;
    g_penIndex = std::int32_t(PenOf(index));
    return TakeCurrentPenColour();
}

void GeneralToolPicking::TakePenColour(COLORREF colour)
{
    g_penColour = colour;
    // Storing the colour in the pen's slot too makes it return when that pen is picked again.
    g_penColours[PenOf(g_penIndex)] = colour;
}

COLORREF GeneralToolPicking::TakeCurrentPenColour()
{
    g_penColour = g_penColours[PenOf(g_penIndex)];
    return g_penColour;
}
