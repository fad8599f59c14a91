#include "app/floor_plan_motif.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <algorithm>

namespace {

// The plan in modules, y downwards: 12 modules wide, 8 deep.
constexpr double kPlanWidth = 12.0;
constexpr double kPlanDepth = 8.0;

struct Segment {
    QPointF from;
    QPointF to;
};

// Walls, with gaps left for the windows and doors below.
constexpr Segment kWalls[] = {
    {{0, 0}, {1.5, 0}}, {{4.5, 0}, {9, 0}}, {{11, 0}, {12, 0}}, {{12, 0}, {12, 8}}, {{0, 8}, {2, 8}},
    {{3, 8}, {12, 8}},  {{0, 0}, {0, 2}},   {{0, 4}, {0, 8}},   {{8, 0}, {8, 1}},   {{8, 2}, {8, 6}},
    {{8, 7}, {8, 8}},   {{8, 3}, {12, 3}},  {{0, 5}, {4, 5}},   {{5, 5}, {8, 5}},
};

constexpr Segment kWindows[] = {
    {{1.5, 0}, {4.5, 0}},
    {{9, 0}, {11, 0}},
    {{0, 2}, {0, 4}},
};

// A door of one module: the leaf stands open from the hinge to leafEnd and
// swings shut to closedEnd.
struct Door {
    QPointF hinge;
    QPointF leafEnd;
    QPointF closedEnd;
};

constexpr Door kDoors[] = {
    {{8, 2}, {9, 2}, {8, 1}},  // living room to tatami room
    {{4, 5}, {4, 4}, {5, 5}},  // hall to living room
    {{8, 7}, {9, 7}, {8, 6}},  // hall to bathroom
    {{2, 8}, {2, 7}, {3, 8}},  // entrance
};

// Six tatami mats in the room at the upper right.
constexpr QRectF kTatami[] = {
    {8, 0, 2, 1}, {10, 0, 2, 1}, {8, 1, 1, 2}, {9, 1, 1, 2}, {10, 1, 1, 2}, {11, 1, 1, 2},
};

}  // namespace

void PaintFloorPlanMotif(QPainter& painter, const QRectF& area, const QColor& colour)
{
    const double unit = std::min(area.width() / kPlanWidth, area.height() / kPlanDepth);
    const QPointF origin = area.center() - QPointF(kPlanWidth, kPlanDepth) * unit / 2.0;
    const auto at = [&](QPointF p) { return origin + p * unit; };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);

    QColor faint = colour;
    faint.setAlphaF(colour.alphaF() * 0.45);
    painter.setPen(QPen(faint, std::max(1.0, unit * 0.04)));
    for (const QRectF& mat : kTatami) {
        const QRectF inset = mat.adjusted(0.12, 0.12, -0.12, -0.12);
        painter.drawRect(QRectF(at(inset.topLeft()), at(inset.bottomRight())));
    }
    // A dining table and a bathtub.
    painter.drawEllipse(at({4, 2.5}), unit * 1.1, unit * 1.1);
    painter.drawRoundedRect(QRectF(at({9.3, 3.6}), at({11.6, 5.2})), unit * 0.3, unit * 0.3);

    QColor thin = colour;
    thin.setAlphaF(colour.alphaF() * 0.8);
    painter.setPen(QPen(thin, std::max(1.0, unit * 0.06)));
    for (const Door& door : kDoors) {
        painter.drawLine(at(door.hinge), at(door.leafEnd));
        QPainterPath swing(at(door.leafEnd));
        const QRectF circle(at(door.hinge) - QPointF(unit, unit), QSizeF(2 * unit, 2 * unit));
        const QLineF leaf(at(door.hinge), at(door.leafEnd));
        const QLineF closed(at(door.hinge), at(door.closedEnd));
        const double sweep = leaf.angleTo(closed);
        swing.arcTo(circle, leaf.angle(), sweep > 180 ? sweep - 360 : sweep);
        painter.drawPath(swing);
    }
    for (const Segment& window : kWindows) {
        const QLineF line(at(window.from), at(window.to));
        const QLineF normal = line.normalVector().unitVector();
        const QPointF offset = (normal.p2() - normal.p1()) * unit * 0.12;
        painter.drawLine(line.translated(offset));
        painter.drawLine(line.translated(-offset));
    }

    painter.setPen(QPen(colour, std::max(1.5, unit * 0.22), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (const Segment& wall : kWalls) painter.drawLine(at(wall.from), at(wall.to));
    painter.restore();
}
