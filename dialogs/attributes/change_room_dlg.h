// CChengeRoomDlg "部屋作図属性変更" (the class is spelled so): a room's preset,
// its label options, fill pattern and colour. The sample and the pattern
// swatches answer a press and release on the same target; a click on the
// sample opens the colour dialog on the dialog's own custom colours.
#pragma once

#include "dialogs/attributes/attribute_dialog.h"
#include "dialogs/room_preset_panel.h"
#include "dialogs/settings/room_swatches.h"
#include "formats/settings/settings_commands.h"
#include "tools/framework/entity_recreation.h"

#include <array>
#include <optional>

struct RoomAttributes {
    int presetPos = 0;  // position in g_roomPresetList
    int fillPattern = 0;
    int drawName = 0;
    int sizeMode = 0;
    COLORREF colour = 0;
};

// The room's attr digits and colour, and the position of the first preset
// whose index is its subkind (the first preset when none has it).
RoomAttributes RoomAttributesOf(const EntityRecord& room);
// The room drawn again with the preset at the fields' position: its subkind
// the preset's index, its pen code the preset's room type, area and label
// anew, the label at `oldLabel`'s anchor or else at the outline's centroid.
// Nothing when the list has no preset at that position.
std::optional<Recreation> RoomAttributeRecreation(const EntityRecord& old, const RoomAttributes& fields,
                                                  const EntityRecord* oldLabel);
// The room's label text: its first text child.
const EntityRecord* RoomLabelOf(const EntityRecord& room);

class CChengeRoomDlg : public AttributeDialog {
    Q_OBJECT
public:
    CChengeRoomDlg(const RoomAttributes& fields, const RoomColourSettings& colours, UserServices& services,
                   QWidget* parent = nullptr);

    const RoomAttributes& Fields() const { return fields_; }
    QListWidget* PresetList() const { return panel_.list; }
    QCheckBox* DrawNameCheck() const { return panel_.checkName; }
    QRadioButton* SizeRadio(int mode) const { return panel_.sizeRadios.at(std::size_t(mode)); }
    QWidget* Sample() const { return panel_.sampleView; }
    // The targets' rectangles in the dialog's coordinates.
    QRect SampleRect() const;
    QRect PatternSwatchRect(int pattern) const;
    // The preset shown, with the room's pattern and label options.
    const RoomPreset& ShownSample() const { return m_sample; }
    const CustomColours& OwnCustomColours() const { return m_colours.customColours; }

    // Presses and releases in the dialog's coordinates.
    void OnLButtonDown(QPoint point);
    void OnLButtonUp(QPoint point);

protected:
    bool TakeFields() override { return true; }

private:
    SwatchHit HitTest(QPoint point) const;
    void OnSelchangeList(int row);
    void ShowOptions();
    void PaintSample(QPainter& painter, const QRect& frame) const;

    RoomAttributes fields_;
    RoomColourSettings m_colours;  // the dialog's own copies
    RoomPreset m_sample;
    SwatchHit m_press;
    std::array<QRect, kRoomPatternCount> patternRects_;
    QWidget* swatches_;
    RoomPresetPanel panel_;
};
