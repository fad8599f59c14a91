// The dialogs that the view's commands run. Each is a function that runs its
// dialog modally and returns what the user confirmed; a dialog that the
// program does not have yet is left empty, and its command is disabled until
// one is installed.
#pragma once

#include "resources/command_binding.h"
#include "view/state/view_state.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

// How the layers and the floor below are shown (view_state.h gives the values).
struct LayerDisplayStates {
    std::array<std::int8_t, kLayerCount> layerStates{};
    std::int16_t otherFloorMode = 0;
    friend bool operator==(const LayerDisplayStates&, const LayerDisplayStates&) = default;
};

// Where and how the selection is registered as a part file.
struct PartsRegistrationChoice {
    std::filesystem::path folder;
    std::int32_t format = 0;  // 0 DXF, 1 TRL, 2 JWW
};
// The distances of a door or window on a room edge ("建具距離指定"), in mm.
struct FittingDistances {
    float startDistance = 0.0f;
    float length = 0.0f;
};
// The distances of an opening laid along a room's walls.
struct OpeningDistances {
    float startDistance = 0.0f;
    float lengthFromEndWall = 0.0f;
    std::int32_t wallsSpanned = 0;
};

struct ViewDialogs {
    // "レイヤ設定": the states on OK.
    std::function<std::optional<LayerDisplayStates>(const LayerDisplayStates&)> layerSettings;
    // "モジュール値設定": edits the settings record's module, showing the
    // drawing's module beside it; the edited value on OK.
    std::function<std::optional<float>(float settingsModule, float drawingModule)> moduleValue;
    // "部品データ登録場所指定": starts in the parts folder with format 0; the
    // folder and format chosen on OK.
    std::function<std::optional<PartsRegistrationChoice>(const std::filesystem::path& partsFolder)>
        partsRegistration;
    // "数値入力": the number typed on OK; the label kind as NumericInputKind
    // gives it (view/routing/numeric_input.h).
    std::function<std::optional<float>(std::int16_t labelKind)> numericInput;
    // The door and window tool's distance dialogs, run from a double click on
    // a room edge: the distances on OK.
    std::function<std::optional<FittingDistances>()> fittingDistances;
    std::function<std::optional<OpeningDistances>()> openingDistances;
};

// The update of a command that opens `dialog`: enabled while the dialog is
// installed, disabled (like every command without a binding) while not.
template <class Dialog>
CommandUpdate EnabledWithDialog(const Dialog& dialog)
{
    return [&dialog](CommandUi& ui) { ui.enabled = bool(dialog); };
}
