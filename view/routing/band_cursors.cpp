#include "view/routing/band_cursors.h"

#include "view/window/quendol_view.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kSize = 32;
constexpr int kHot = 10;  // the cross hair's centre, the hot spot
constexpr int kArm = 9;

// Draws a path of lines in black with a white rim, so that it shows on the
// drawing's white and on its lines alike.
template <typename Draw>
void Rimmed(QPainter& painter, Draw draw)
{
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap));
    draw();
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap));
    draw();
}

// The task's sign, right of and below the cross hair.
void DrawSign(QPainter& painter, int resource)
{
    const QRect box(16, 16, 13, 11);
    switch (resource) {
        case kCursorAreaTable:  // a table of three rows and two columns
            Rimmed(painter, [&] {
                painter.drawRect(box);
                painter.drawLine(box.left(), box.top() + 4, box.right(), box.top() + 4);
                painter.drawLine(box.left(), box.top() + 8, box.right(), box.top() + 8);
                painter.drawLine(box.left() + 6, box.top(), box.left() + 6, box.bottom());
            });
            break;
        case kCursorImageBandDrag:  // the band's far corner
            Rimmed(painter, [&] {
                painter.drawLine(box.right(), box.top(), box.right(), box.bottom());
                painter.drawLine(box.left(), box.bottom(), box.right(), box.bottom());
            });
            break;
        case kCursorImageBandStart:  // the band's first corner
            Rimmed(painter, [&] {
                painter.drawLine(box.left(), box.top(), box.right(), box.top());
                painter.drawLine(box.left(), box.top(), box.left(), box.bottom());
            });
            break;
        default:
            break;
    }
}

QCursor MakeCursor(int resource)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        Rimmed(painter, [&] {
            painter.drawLine(kHot - kArm, kHot, kHot + kArm, kHot);
            painter.drawLine(kHot, kHot - kArm, kHot, kHot + kArm);
        });
        DrawSign(painter, resource);
    }
    return QCursor(pixmap, kHot, kHot);
}

}  // namespace

int BandCursorResource(int bandPurpose, int mouseMode)
{
    if (bandPurpose == kBandAreaTable) return kCursorAreaTable;
    if (bandPurpose == kBandImageSave && mouseMode == 1) return kCursorImageBandStart;
    if (bandPurpose == kBandImageSave && mouseMode == 2) return kCursorImageBandDrag;
    return 0;
}

QCursor BandCursor(int resource)
{
    static const QCursor areaTable = MakeCursor(kCursorAreaTable);
    static const QCursor drag = MakeCursor(kCursorImageBandDrag);
    static const QCursor start = MakeCursor(kCursorImageBandStart);
    switch (resource) {
        case kCursorAreaTable:
            return areaTable;
        case kCursorImageBandDrag:
            return drag;
        case kCursorImageBandStart:
            return start;
        default:
            return QCursor();
    }
}
