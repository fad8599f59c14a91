// The room picker "部屋作図": the list of room presets and how the chosen
// preset's label is drawn. Choosing a row sets g_currentRoomPreset; the
// check box and the radios change that preset in g_roomPresetList at once
// (the presets file is not written here).
#pragma once

#include "dialogs/panels/floating_picker.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QListWidget;
class QRadioButton;
struct RoomPreset;

class CPopRoomDlg : public FloatingPicker {
    Q_OBJECT
public:
    explicit CPopRoomDlg(QWidget* parent);

    // Shows the flags of the preset at g_currentRoomPreset; a size mode
    // outside 0..2 is set to 0 in the list. Without such a preset the
    // controls are cleared and disabled.
    void RefreshPresetControls();

    QListWidget* PresetList() const { return m_presetList; }
    QCheckBox* DrawNameCheck() const { return m_drawNameCheck; }
    QRadioButton* SizeModeRadio(int mode) const { return m_sizeModeRadios.at(std::size_t(mode)); }

private:
    void OnSelectionChange(int row);
    void OnDrawNameCheck(bool ticked);
    void OnSizeMode(int mode);
    // The chosen preset, or null when g_currentRoomPreset names none.
    const RoomPreset* ChosenPreset() const;

    QListWidget* m_presetList;                        // control 1042
    QCheckBox* m_drawNameCheck;                       // control 1049
    std::array<QRadioButton*, 3> m_sizeModeRadios{};  // controls 1050..1052
    QButtonGroup* m_sizeModes;
};
