/*
 * Ties each tool command to its picker kind, tool id, room mode and first prompt in one constant
 * table, and answers routing questions about tools. The functions read no global state: the caller
 * passes in the current tool, its mode and the click count.
 */
#include "view/window/tool_commands.h"

#include "resources/command_ids.h"
#include "view/state/tool_ids.h"

namespace {

constexpr ToolCommand kToolCommands[] = {
    {kCmdToolSelect, kPickerNone, kToolSelect, 0, "図形を選んで移動・変形を行います。(Ｗクリックで属性変更)"},
    {kCmdToolRoomRect, 1, kToolRoom, 0, "矩形の部屋を作図します。開始位置をクリックしてください。"},
    {kCmdToolRoomLines, 1, kToolRoom, 1, "直線で部屋を作図します。開始位置をクリックしてください。"},
    {kCmdToolPillar, 2, kToolPillar, 0, "柱を作図します。任意位置をクリックしてください。"},
    {kCmdToolWall, kPickerWall, kToolWall, 0, "壁を作図します。任意位置をクリックしてください。"},
    {kCmdToolFitting, 3, kToolFitting, kKeepRoomToolMode,
     "建具を作図します。開始位置をクリックしてください。"},
    {kCmdToolStairs, 4, kToolStairs, kKeepRoomToolMode, "階段を作図します。開始位置をクリックしてください。"},
    {kCmdToolEquipment, 5, kToolEquipment, kKeepRoomToolMode,
     "設備を作図します。配置位置をクリックしてください。"},
    {kCmdToolParts, 6, kToolParts, 0, "部品データを作図します。データを選択してください。"},
    {kCmdToolDelete, kPickerDelete, kToolDelete, 0, "削除対象の図形を選択してください。"},
};

// Circles and arcs by radius; the three-point circle of mode 2 takes no
// number (one typed there would reach its clicks as a point).
constexpr std::int32_t kCircleNumericModes[] = {0, 3};
constexpr std::int32_t kCircleModeAfterTwoClicks = 4;
constexpr std::int32_t kPolygonNumericMode = 2;

}  // namespace

bool PickerKindHasWindow(int pickerKind)
{
    // Kinds 1 to 6 and 8 pass; 7 lies inside the range and so needs its own test, while 0 and 9
    // fall outside it.
    return pickerKind >= 1 && pickerKind <= kPickerGeneralTools && pickerKind != kPickerDelete;
}

std::optional<int> PickerKindOfTool(std::int32_t toolId)
{
    // The id is returned unchanged, so these tool ids must keep the same numbers as their picker
    // kinds.
    if (toolId >= kToolSelect && toolId <= kToolDelete) return toolId;  // the floor-plan tools' own kinds
    if (toolId >= kToolPoint && toolId <= kToolImage) return kPickerGeneralTools;
    if (toolId == kToolWall) return kPickerWall;
    return std::nullopt;
}

std::span<const ToolCommand> ToolCommands()
{
    return kToolCommands;
}

bool IsToolCommandChecked(const ToolCommand& command, std::int32_t currentToolId, std::int16_t roomToolMode)
{
    if (currentToolId != command.toolId) return false;
    // Two commands share kToolRoom, so only there does the mode decide; elsewhere it is ignored,
    // and kKeepRoomToolMode is never compared.
    return command.toolId != kToolRoom || roomToolMode == command.roomToolMode;
}

const MenuPopup* ToolContextMenu(std::int32_t toolId, std::int32_t subMode, std::int32_t clickCount,
                                 std::int16_t editActive)
{
    // Tested before the click count, so the select tool's menu depends on editActive alone.
    if (toolId == kToolSelect) return editActive ? &kPartsRegistrationMenu : nullptr;
    if (clickCount == 0) return nullptr;
    if (toolId == kToolCircle) {
        for (const std::int32_t mode : kCircleNumericModes)
            if (subMode == mode) return &kNumericMenu;
        // In mode 4, one click gives null and two give the numeric menu.
        return subMode == kCircleModeAfterTwoClicks && clickCount >= 2 ? &kNumericMenu : nullptr;
    }
    if (toolId == kToolPolygon && subMode == kPolygonNumericMode) return &kNumericMenu;
    return nullptr;
}
