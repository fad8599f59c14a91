// The dialogs that the view's commands run. Each is a function that runs its
// dialog modally and returns what the user confirmed; a dialog that the
// program does not have yet is left empty, and its command then does nothing.
#pragma once

#include "view/view_state.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// How the layers and the floor below are shown (view_state.h gives the values).
struct LayerDisplayStates {
    std::array<std::int8_t, kLayerCount> layerStates{};
    std::int16_t otherFloorMode = 0;
    friend bool operator==(const LayerDisplayStates&, const LayerDisplayStates&) = default;
};

struct ViewDialogs {
    // "レイヤ設定": the states on OK.
    std::function<std::optional<LayerDisplayStates>(const LayerDisplayStates&)> layerSettings;
    // "モジュール値設定": edits the settings record's module, showing the
    // drawing's module beside it; the edited value on OK.
    std::function<std::optional<float>(float settingsModule, float drawingModule)> moduleValue;
    // "数値入力": the number typed on OK; the label kind as NumericInputKind
    // gives it (view/numeric_input.h).
    std::function<std::optional<float>(std::int16_t labelKind)> numericInput;
};
