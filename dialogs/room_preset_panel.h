// The controls the two room dialogs show a room preset with: the presets by
// name, the name tick with the three size radios, and the sample in its dark
// grey frame. Each dialog lays them out among its own controls and answers
// them itself.
#pragma once

#include "dialogs/painted_area.h"

#include <QSize>

#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QListWidget;
class QRadioButton;

struct RoomPresetPanel {
    QGroupBox* listGroup = nullptr;  // " 部屋リスト ", holding the list
    QListWidget* list = nullptr;
    QGroupBox* nameGroup = nullptr;  // the tick above the radios
    QCheckBox* checkName = nullptr;
    std::array<QRadioButton*, 3> sizeRadios{};  // size modes 0..2
    QButtonGroup* sizeGroup = nullptr;          // the radios by their size mode
    QGroupBox* sampleGroup = nullptr;           // the sample, centred
    PaintedArea* sampleView = nullptr;
};

// What tells the two dialogs' panels apart: their titles and sample size.
struct RoomPresetPanelLook {
    const char* nameTitle;
    const char* sampleTitle;
    QSize sampleSize;
};

// Paints the sample into the rectangle inside its frame.
using RoomSamplePaint = std::function<void(QPainter& painter, const QRect& frame)>;

// The panel's controls, owned by `owner`, the list holding the names of
// g_roomPresetList in list order. The sample answers the mouse through
// `sampleMouse`.
RoomPresetPanel BuildRoomPresetPanel(QWidget& owner, const RoomPresetPanelLook& look,
                                     RoomSamplePaint paintSample, PaintedArea::Mouse sampleMouse);

// The tick and the radios set to a preset's label options. A size mode
// outside 0..2 marks no radio where the group lets none be marked.
void ShowLabelOptions(const RoomPresetPanel& panel, int drawName, int sizeMode);
