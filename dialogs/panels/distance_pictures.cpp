// Drawn in the picture's own pixels: walls grey, the fitting black, the
// distances as blue arrows with their short names.
#include "dialogs/panels/distance_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

const QColor kWall(150, 150, 150);
const QColor kFitting(0, 0, 0);
const QColor kMeasure(0, 0, 200);

QImage BlankPicture()
{
    QImage image(kDistancePictureSize, kDistancePictureSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void Wall(QPainter& p, QRectF band)
{
    p.fillRect(band, kWall);
}

// An arrow with heads at both ends between a and b (horizontal or
// vertical), and its name beside it.
void Measure(QPainter& p, QPointF a, QPointF b, const char* name, QPointF namePosition)
{
    p.setPen(QPen(kMeasure, 1));
    p.drawLine(a, b);
    const QPointF d = (b - a) / std::max(1.0, std::hypot(b.x() - a.x(), b.y() - a.y()));
    const QPointF n(-d.y(), d.x());
    for (const auto& [tip, back] : {std::pair{a, d}, std::pair{b, -d}}) {
        QPainterPath head;
        head.moveTo(tip);
        head.lineTo(tip + 4 * back + 2 * n);
        head.lineTo(tip + 4 * back - 2 * n);
        head.closeSubpath();
        p.fillPath(head, kMeasure);
    }
    QFont font("IPAGothic");
    font.setPixelSize(9);
    p.setFont(font);
    p.drawText(namePosition, QString::fromUtf8(name));
}

// A short tick across the wall line where a distance is measured from.
void Tick(QPainter& p, QPointF a, QPointF b)
{
    p.setPen(QPen(kMeasure, 1, Qt::DotLine));
    p.drawLine(a, b);
}

}  // namespace

QImage FittingDistancePicture()
{
    QImage image = BlankPicture();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The wall along the edge from the room's corner, and the corner's other wall.
    Wall(p, {4, 40, 68, 6});
    Wall(p, {4, 40, 6, 35});
    // The door: an opening in the wall, its leaf and swing.
    p.fillRect(QRectF(30, 40, 26, 6), Qt::white);
    p.setPen(QPen(kFitting, 1.5));
    p.drawLine(QPointF(56, 40), QPointF(56, 14));
    p.drawArc(QRectF(30, 14, 52, 52), 90 * 16, 90 * 16);
    Tick(p, {30, 40}, {30, 32});
    Tick(p, {30, 46}, {30, 62});
    Tick(p, {56, 46}, {56, 62});
    Measure(p, {7, 34}, {30, 34}, "距離", {9, 30});
    Measure(p, {30, 60}, {56, 60}, "長さ", {34, 72});
    return image;
}

QImage OpeningDistancePicture()
{
    QImage image = BlankPicture();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The first wall along the top, its corner at the right, the end wall
    // down from it.
    Wall(p, {4, 20, 54, 5});
    Wall(p, {53, 20, 5, 55});
    // The opening along both walls, round the corner.
    p.setPen(QPen(kFitting, 2.5));
    p.drawPolyline(QList<QPointF>{{24, 22.5}, {55.5, 22.5}, {55.5, 52}});
    Tick(p, {24, 20}, {24, 8});
    Tick(p, {52, 52}, {36, 52});
    Measure(p, {6, 12}, {24, 12}, "距離", {7, 9});
    Measure(p, {44, 22.5}, {44, 52}, "長さ", {22, 45});
    QFont font("IPAGothic");
    font.setPixelSize(9);
    p.setFont(font);
    p.setPen(kMeasure);
    p.drawText(QPointF(60, 14), QString::fromUtf8("1"));
    p.drawArc(QRectF(58, 5, 12, 12), 200 * 16, 160 * 16);
    return image;
}
