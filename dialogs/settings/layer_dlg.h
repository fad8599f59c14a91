// CLayerDlg "レイヤ設定": how each of the drawing's 20 layers and the floor
// below the current floor are shown, by two ticks each, "表示" and "通常色"
// (layer_display_ticks.h). "通常色" can be changed only while its row's
// "表示" is ticked, and keeps its tick while it cannot.
#pragma once

#include "view/state/view_dialogs.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <optional>

class QCheckBox;

class CLayerDlg : public QDialog {
    Q_OBJECT
public:
    // The ticks are taken from the states here, as the dialog opens.
    CLayerDlg(const LayerDisplayStates& states, QWidget* parent = nullptr);

    // The states rebuilt from the ticks, then the dialog ends with OK.
    void accept() override;

    // Layer 1..20.
    QCheckBox* ShowBox(int layer) const { return show_[layer - 1]; }
    QCheckBox* NormalColourBox(int layer) const { return normalColour_[layer - 1]; }
    QCheckBox* LowerFloorShowBox() const { return lowerFloorShow_; }
    QCheckBox* LowerFloorNormalColourBox() const { return lowerFloorNormalColour_; }

    std::array<std::int8_t, kLayerCount> m_layerStates{};  // index 0 is layer 1
    std::int16_t m_lowerFloorMode = 0;
    std::array<bool, 10> m_showLow{};  // layers 1-10
    std::array<bool, 10> m_normalLow{};
    bool m_lowerFloorShow = false;
    bool m_lowerFloorNormal = false;
    std::array<bool, 10> m_showHigh{};  // layers 11-20
    std::array<bool, 10> m_normalHigh{};

private:
    // Dialog data exchange: the tick members into the check boxes, and back.
    void ValuesToControls();
    void ValuesFromControls();
    bool& ShowTick(int index) { return index < 10 ? m_showLow[index] : m_showHigh[index - 10]; }
    bool& NormalTick(int index) { return index < 10 ? m_normalLow[index] : m_normalHigh[index - 10]; }

    std::array<QCheckBox*, kLayerCount> show_{};
    std::array<QCheckBox*, kLayerCount> normalColour_{};
    QCheckBox* lowerFloorShow_ = nullptr;
    QCheckBox* lowerFloorNormalColour_ = nullptr;
};

// Runs the dialog modally: the states on OK.
std::optional<LayerDisplayStates> RunLayerDlg(const LayerDisplayStates& states, QWidget* parent);
