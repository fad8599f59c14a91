/*
 * Builds the preset list, label options and framed sample shared by the room dialogs, and hands
 * them back as a struct of plain pointers. The widgets belong to their Qt parents, so copying or
 * dropping the struct destroys nothing. No signals of the list, tick or radios are connected here;
 * the caller does that, and sets the options with ShowLabelOptions.
 */
#include "dialogs/room_preset_panel.h"

#include "formats/settings/room_presets_file.h"
#include "platform/cp932.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

RoomPresetPanel BuildRoomPresetPanel(QWidget& owner, const RoomPresetPanelLook& look,
                                     RoomSamplePaint paintSample, PaintedArea::Mouse sampleMouse)
{
    RoomPresetPanel panel;
    panel.list = new QListWidget(&owner);
    // The names are read once, so a later change to g_roomPresetList does not reach this list by
    // itself.
    for (const RoomPreset& preset : g_roomPresetList.Presets())
        panel.list->addItem(QString::fromStdString(Cp932ToUtf8(preset.name)));
    panel.listGroup = new QGroupBox(QString::fromUtf8(" 部屋リスト "), &owner);
    (new QVBoxLayout(panel.listGroup))->addWidget(panel.list);

    panel.nameGroup = new QGroupBox(QString::fromUtf8(look.nameTitle), &owner);
    auto* nameColumn = new QVBoxLayout(panel.nameGroup);
    panel.checkName = new QCheckBox(QString::fromUtf8("部屋名を作図する"), panel.nameGroup);
    nameColumn->addWidget(panel.checkName);
    panel.sizeGroup = new QButtonGroup(&owner);
    const char* const sizeTexts[] = {"サイズを作図しない", "サイズのみ作図する", "サイズ+帖を作図"};
    for (int mode = 0; mode < 3; ++mode) {
        auto* radio = new QRadioButton(QString::fromUtf8(sizeTexts[mode]), panel.nameGroup);
        // The id equals the size mode and the index in sizeRadios, which ShowLabelOptions relies
        // on.
        panel.sizeGroup->addButton(radio, mode);
        nameColumn->addWidget(radio);
        panel.sizeRadios[std::size_t(mode)] = radio;
    }

    const QSize size = look.sampleSize;
    // The closure holds its own copy of the size and the paint function, because it runs after
    // this function has returned.
    panel.sampleView = new PaintedArea(
        size,
        [size, paint = std::move(paintSample)](QPainter& painter) {
            const QRect frame(QPoint(0, 0), size);
            painter.setPen(QPen(Qt::darkGray, 0));
            painter.drawRect(frame.adjusted(0, 0, -1, -1));
            // The sample gets the area within the one-pixel frame: 98 by 78 for a size of 100 by
            // 80. The dark grey pen is still set when it starts.
            paint(painter, frame.adjusted(1, 1, -1, -1));
        },
        std::move(sampleMouse), &owner);
    panel.sampleGroup = new QGroupBox(QString::fromUtf8(look.sampleTitle), &owner);
    (new QVBoxLayout(panel.sampleGroup))->addWidget(panel.sampleView, 0, Qt::AlignCenter);
    return panel;
}

void ShowLabelOptions(const RoomPresetPanel& panel, int drawName, int sizeMode)
{
    panel.checkName->setChecked(drawName != 0);
    // In an exclusive group, unchecking the marked radio has no effect. Going from mode 0 to 2,
    // radio 0 keeps its mark until radio 2 is checked.
    for (int mode = 0; mode < 3; ++mode) panel.sizeRadios[std::size_t(mode)]->setChecked(mode == sizeMode);
}
