/*
 * Shows the shared room presets in a list and lets the user change how the chosen one's label is
 * drawn. The dialog holds no settings of its own: g_currentRoomPreset says which preset is chosen,
 * and its flags live in g_roomPresetList. A new row sets the index and then refreshes the check
 * box and radios from the preset. A click on one of those goes the other way, copying the preset,
 * changing one field and storing it through SetRoomPreset.
 */
#include "dialogs/panels/pop_room_dlg.h"

#include "formats/settings/room_presets_file.h"
#include "model/global_settings.h"
#include "platform/cp932.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr const char* kSizeModeTexts[] = {"サイズ作図なし", "サイズ作図のみ", "サイズ+帖作図"};

}  // namespace

CPopRoomDlg::CPopRoomDlg(QWidget* parent)
    : FloatingPicker("部屋作図", EnterKey::Ignored, parent),
      m_presetList(new QListWidget),
      m_drawNameCheck(new QCheckBox("部屋名を作図")),
      m_sizeModes(new QButtonGroup(this))
{
    m_presetList->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_presetList);
    layout->addWidget(m_drawNameCheck);
    for (int mode = 0; mode < int(m_sizeModeRadios.size()); ++mode) {
        auto* radio = new QRadioButton(kSizeModeTexts[mode]);
        m_sizeModeRadios[std::size_t(mode)] = radio;
        // The button id is the size mode itself, so OnSizeMode can store the id it receives
        // unchanged.
        m_sizeModes->addButton(radio, mode);
        layout->addWidget(radio);
    }
    connect(m_presetList, &QListWidget::currentRowChanged, this, &CPopRoomDlg::OnSelectionChange);
    connect(m_drawNameCheck, &QCheckBox::clicked, this, &CPopRoomDlg::OnDrawNameCheck);
    connect(m_sizeModes, &QButtonGroup::idClicked, this, &CPopRoomDlg::OnSizeMode);

    Place();
    {
        // Filling and selecting the list is not the user's choice.
        const QSignalBlocker quiet(m_presetList);
        m_presetList->clear();
        for (const RoomPreset& preset : g_roomPresetList.Presets())
            m_presetList->addItem(QString::fromStdString(Cp932ToUtf8(preset.name)));
        // With the list's signals blocked, OnSelectionChange does not run for this row, which is
        // why the controls are refreshed explicitly below.
        if (ChosenPreset() != nullptr) m_presetList->setCurrentRow(g_currentRoomPreset);
    }
    RefreshPresetControls();
}

const RoomPreset* CPopRoomDlg::ChosenPreset() const
{
    // The negative test must come first: cast to size_t, -1 would become a huge number. With three
    // presets, indexes 0 to 2 pass and 3 gives null.
    if (g_currentRoomPreset < 0 || std::size_t(g_currentRoomPreset) >= g_roomPresetList.Count())
        return nullptr;
    return &g_roomPresetList.At(std::size_t(g_currentRoomPreset));
}

void CPopRoomDlg::RefreshPresetControls()
{
    const RoomPreset* chosen = ChosenPreset();
    // An empty presets list (its file could not be written) or an index
    // beyond it leaves nothing to show or change.
    m_drawNameCheck->setEnabled(chosen != nullptr);
    for (QRadioButton* radio : m_sizeModeRadios) radio->setEnabled(chosen != nullptr);
    if (chosen == nullptr) {
        m_drawNameCheck->setChecked(false);
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted while all the radios are cleared.
        m_sizeModes->setExclusive(false);
        for (QRadioButton* radio : m_sizeModeRadios) radio->setChecked(false);
        m_sizeModes->setExclusive(true);
        return;
    }
    RoomPreset preset = *chosen;
    // The mode indexes the radios below, so it is brought into range first. A stored 5, for
    // example, becomes 0 both in the list and on the screen.
    if (preset.sizeMode < 0 || preset.sizeMode > 2) {
        preset.sizeMode = 0;
        SetRoomPreset(g_currentRoomPreset, preset);
    }
    // Setting a button from code emits no click signal, so showing a preset does not write it back
    // through the click handlers.
    m_sizeModeRadios[std::size_t(preset.sizeMode)]->setChecked(true);
    m_drawNameCheck->setChecked(preset.drawName != 0);
}

void CPopRoomDlg::OnSelectionChange(int row)
{
    if (row < 0) return;  // the list lost its selection: the chosen preset stays
    g_currentRoomPreset = row;
    RefreshPresetControls();
}

void CPopRoomDlg::OnDrawNameCheck(bool ticked)
{
    const RoomPreset* chosen = ChosenPreset();
    // A tick that matches the stored flag writes nothing; any nonzero drawName counts as ticked.
    if (chosen == nullptr || (chosen->drawName != 0) == ticked) return;
    RoomPreset preset = *chosen;
    preset.drawName = ticked ? 1 : 0;
    SetRoomPreset(g_currentRoomPreset, preset);
}

void CPopRoomDlg::OnSizeMode(int mode)
{
    const RoomPreset* chosen = ChosenPreset();
    if (chosen == nullptr || chosen->sizeMode == mode) return;
    RoomPreset preset = *chosen;
    preset.sizeMode = std::int16_t(mode);
    SetRoomPreset(g_currentRoomPreset, preset);
}
