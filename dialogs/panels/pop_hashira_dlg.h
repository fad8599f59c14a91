// The pillar picker "柱作図": five push-like buttons, one per pillar kind,
// each showing the kind's plan symbol and its name from g_pillarNames.
// Pressing one sets g_pillarKind at once.
#pragma once

#include "dialogs/panels/floating_picker.h"

#include <QPixmap>

#include <array>

class QButtonGroup;
class QToolButton;

class PopHashiraDlg : public FloatingPicker {
    Q_OBJECT
public:
    static constexpr int kKindCount = 5;

    explicit PopHashiraDlg(QWidget* parent);

    // Paints the picture of button `kind` (0..4) and shows it at once.
    void DrawPillarButton(int kind);

    QToolButton* KindButton(int kind) const { return m_buttons.at(std::size_t(kind)); }

private:
    std::array<QToolButton*, kKindCount> m_buttons{};  // controls 1221..1225
    std::array<QPixmap, kKindCount> m_pictures;
    QButtonGroup* m_kinds;
};

// The picture of a pillar kind in the button picture's pixel coordinates:
// the kind's symbol in black on white and its name written twice, white one
// pixel down and right of the black, as an engraving.
void PaintPillarPicture(QPainter& painter, QSize size, int kind, const QString& name);
