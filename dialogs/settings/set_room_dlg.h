// CSetRoomDlg "部屋属性設定": the room presets' colour slot, pattern, label
// options and room type, the room colour palette and the room-name font.
// Every change of a preset goes into g_roomPresetList at once; OK writes the
// list to "roominfo" (a failed write is reported and keeps the dialog open),
// Cancel puts the list back as it was when the dialog opened. The palette and
// custom colours are the caller's to keep whatever the result; the font is
// set in g_fontName as soon as it is chosen.
#pragma once

#include "dialogs/room_preset_panel.h"
#include "dialogs/settings/room_swatches.h"
#include "formats/settings/settings_commands.h"

#include <QDialog>

#include <array>
#include <vector>

class QComboBox;
class UserServices;

class CSetRoomDlg : public QDialog {
    Q_OBJECT
public:
    CSetRoomDlg(const RoomColourSettings& colours, UserServices& services, QWidget* parent = nullptr);

    void accept() override;
    void reject() override;

    QListWidget* PresetList() const { return panel_.list; }
    QWidget* Swatches() const { return swatches_; }
    // The swatches' rectangles in the coordinates of Swatches().
    QRect ColourSwatchRect(int slot) const { return colourRects_[std::size_t(slot)]; }
    QRect PatternSwatchRect(int pattern) const { return patternRects_[std::size_t(pattern)]; }
    QWidget* Sample() const { return panel_.sampleView; }
    QCheckBox* DrawNameCheck() const { return panel_.checkName; }
    QRadioButton* SizeRadio(int mode) const { return panel_.sizeRadios[std::size_t(mode)]; }
    QComboBox* RoomTypeCombo() const { return roomType_; }
    QComboBox* FontCombo() const { return fontCombo_; }

    // Swatch events, in the coordinates of Swatches().
    void OnLButtonDown(QPoint point);
    void OnLButtonUp(QPoint point);
    void OnMButtonDblClk(QPoint point);
    void PaintSwatches(QPainter& painter) const;
    void PaintSample(QPainter& painter, const QRect& frame) const;

    RoomColourSettings m_colours;  // palette and custom colours as edited
    RoomPreset m_sample;           // the preset shown

private:
    void OnSelchangeList(int row);
    void OnCheckName(bool ticked);
    void OnSizeMode(int mode);
    void OnSelchangeRoomType(int entry);
    void OnSelchangeFont(int entry);
    // The controls show m_sample; with no preset they are disabled.
    void ShowSample();
    // m_sample into the list at m_presetPos, and the sample drawn again.
    void StoreSample();

    UserServices& services_;
    std::vector<RoomPreset> opening_;  // the list when the dialog opened
    std::vector<std::string> fonts_;   // CP932, as the font combo lists them
    int m_presetPos = 0;
    SwatchHit m_press{SwatchKind::Colour, 0};
    std::array<QRect, kRoomColourSwatchCount> colourRects_;
    std::array<QRect, kRoomPatternCount> patternRects_;
    RoomPresetPanel panel_;
    QWidget* swatches_;
    QComboBox* roomType_;
    QComboBox* fontCombo_;
};

// Runs the dialog modally on the colours, which keep its edits whatever the
// result.
void RunSetRoomDlg(RoomColourSettings& colours, UserServices& services, QWidget* parent);
