/*
 * Offers the pillar kinds as a column of checkable buttons, each with a painted symbol and the
 * kind's name. Pressing a button stores its kind in g_pillarKind, the same setting that decides
 * which button is checked when the picker is built. The pictures are painted once at construction,
 * and a single one can be redrawn by its kind.
 */
#include "dialogs/panels/pop_hashira_dlg.h"

#include "model/global_settings.h"
#include "platform/cp932.h"

#include <QApplication>
#include <QButtonGroup>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Each button's picture: the symbol on the left, the name from x = 28.
constexpr QSize kPictureSize(124, 22);

// GDI boxes have exclusive right and bottom edges; QPainter's outlined
// rectangle covers one pixel more, hence the -1.
QRect GdiBox(int left, int top, int right, int bottom)
{
    // GdiBox(7, 5, 19, 17) gives an 11 by 11 rectangle whose outline covers x 7 to 18 and y 5 to
    // 16, the corners the diagonals of kind 1 run between.
    return QRect(left, top, right - left - 1, bottom - top - 1);
}

}  // namespace

void PaintPillarPicture(QPainter& painter, QSize size, int kind, const QString& name)
{
    // A pen of width 0 is cosmetic: it stays one pixel wide at any scale of the painter.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    const QRect box = GdiBox(7, 5, 19, 17);
    // The first point is repeated because a polyline does not close itself. The square is centred
    // on 12.5, 10.5, as are both circles.
    const QPolygon square({QPoint(9, 7), QPoint(16, 7), QPoint(16, 14), QPoint(9, 14), QPoint(9, 7)});
    switch (kind) {
        case 0:
            painter.drawRect(box);
            break;
        case 1:
            painter.drawRect(box);
            painter.drawLine(7, 5, 18, 16);
            painter.drawLine(18, 5, 7, 16);
            break;
        case 2:
            painter.drawEllipse(box);
            break;
        case 3:
            painter.drawEllipse(box);
            painter.drawPolyline(square);
            break;
        case 4:
            painter.drawEllipse(GdiBox(5, 3, 21, 19));
            painter.drawPolyline(square);
            painter.drawLine(9, 7, 16, 14);
            painter.drawLine(16, 7, 9, 14);
            break;
        // An unknown kind gets no symbol, but its name is still drawn.
        default:
            break;
    }
    const QRect text(28, 5, size.width() - 28, size.height() - 5);
    painter.setFont(QApplication::font());
    // The white copy, one pixel right and down, must come first so that the black text lies over
    // it.
    painter.setPen(Qt::white);
    painter.drawText(text.translated(1, 1), Qt::AlignLeft | Qt::AlignTop, name);
    painter.setPen(Qt::black);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, name);
}

PopHashiraDlg::PopHashiraDlg(QWidget* parent)
    : FloatingPicker("柱作図", EnterKey::Hides, parent), m_kinds(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    for (int kind = 0; kind < kKindCount; ++kind) {
        auto* button = new QToolButton;
        button->setCheckable(true);
        button->setIconSize(kPictureSize);
        m_buttons[std::size_t(kind)] = button;
        m_kinds->addButton(button, kind);
        layout->addWidget(button);
    }
    // Only a click emits idClicked, so the setChecked calls below leave the setting alone.
    connect(m_kinds, &QButtonGroup::idClicked, this, [](int kind) { g_pillarKind = std::int16_t(kind); });

    Place();
    for (int kind = 0; kind < kKindCount; ++kind) {
        DrawPillarButton(kind);
        // A g_pillarKind outside the range leaves all buttons unchecked.
        m_buttons[std::size_t(kind)]->setChecked(kind == g_pillarKind);
    }
}

void PopHashiraDlg::DrawPillarButton(int kind)
{
    if (kind < 0 || kind >= kKindCount) return;
    const qreal ratio = devicePixelRatioF();
    QPixmap& picture = m_pictures[std::size_t(kind)];
    // The pixmap is sized in device pixels, 186 by 33 at a ratio of 1.5, while the painting code
    // keeps its 124 by 22 coordinates.
    picture = QPixmap(kPictureSize * ratio);
    picture.setDevicePixelRatio(ratio);
    // The picture's ground is the button's own face, so that the pressed
    // button of the current kind shows as pressed.
    picture.fill(Qt::transparent);
    {
        // The block ends the painter before the picture is copied into the icon.
        QPainter painter(&picture);
        PaintPillarPicture(painter, kPictureSize, kind,
                           QString::fromStdString(Cp932ToUtf8(g_pillarNames[std::size_t(kind)])));
    }
    QToolButton* button = m_buttons[std::size_t(kind)];
    button->setIcon(QIcon(picture));
    button->update();
}
