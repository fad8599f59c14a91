// The dialogs that the document's commands run. Each is a function that runs
// its dialog modally and returns what the user confirmed; a dialog that the
// program does not have yet is left empty, and its command then does nothing.
#pragma once

#include "document/plan_info.h"
#include "formats/settings/settings_commands.h"
#include "formats/settings/settings_file.h"

#include <filesystem>
#include <functional>
#include <optional>

struct DocumentDialogs {
    // "図面情報": the fields on OK, nothing on Cancel.
    std::function<std::optional<PlanInfoFields>(const PlanInfoFields&)> planInfo;
    // "部屋属性設定": edits the room presets itself (rewriting or reloading
    // "roominfo") and the colours in place; the colours count whatever the result.
    std::function<void(RoomColourSettings&)> roomAttributes;
    // "柱・壁属性設定": the values on OK.
    std::function<std::optional<PillarWallSettings>(const PillarWallSettings&)> pillarWall;
    // "部品データ設定": the folder on OK.
    std::function<std::optional<std::filesystem::path>(const std::filesystem::path&)> partsFolder;
    // "ペン番号設定": the edited copy of the record on OK.
    std::function<std::optional<SettingsRecord>(const SettingsRecord&)> penSettings;
    // "設備ペイント色初期設定": edits g_equipPaintColour1 and 2 directly; true on OK.
    std::function<bool()> equipmentColours;
};
