/*
 * Paints the icon afresh for each requested size, the tile first and the plan over it, and gathers
 * six such pixmaps into one QIcon.
 */
#include "app/app_icon.h"

#include "app/floor_plan_motif.h"

#include <QLinearGradient>
#include <QPainter>

QPixmap DrawAppIcon(int size)
{
    QPixmap pixmap(size, size);
    // A new pixmap has undefined contents; the clearing keeps the corners outside the rounded tile
    // transparent.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    // Half a pixel in from the edges, so that the one-pixel border covers whole pixels: at size 48
    // the tile runs from 0.5 to 47.5.
    const QRectF tile(0.5, 0.5, size - 1.0, size - 1.0);
    QLinearGradient gradient(tile.topLeft(), tile.bottomRight());
    gradient.setColorAt(0.0, QColor(0x3a, 0x78, 0xc2));
    gradient.setColorAt(1.0, QColor(0x16, 0x34, 0x5e));
    painter.setPen(QPen(QColor(0x10, 0x28, 0x4a), 1.0));
    painter.setBrush(gradient);
    painter.drawRoundedRect(tile, size * 0.18, size * 0.18);

    const double margin = size * 0.14;
    PaintFloorPlanMotif(painter, tile.adjusted(margin, margin, -margin, -margin), Qt::white);
    return pixmap;
}

QIcon AppIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) icon.addPixmap(DrawAppIcon(size));
    return icon;
}
