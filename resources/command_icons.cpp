/*
 * Pictures are kept as outlines on a 16 x 16 grid and painted into pixmaps of the size asked for.
 * One picture is the set of table rows that share an icon, painted in table order, so a later row
 * covers an earlier one. The path text of a row is parsed on each draw and goes to the outline
 * painter or, when the row has a text, to the text painter as a box. Both count on a painter
 * already scaled from grid units to pixels. The table is constant and nothing is cached, so calls
 * share no changing state.
 */
#include "resources/command_icons.h"

#include <QPainter>
#include <QPainterPath>

#include <sstream>

namespace {

// None leaves out the line or the filling, while Paper is opaque white and hides what lies beneath
// it. A new colour also needs a case in ColourOf, or it comes out transparent.
enum class Ink { None, Dark, Blue, Sky, Paper, Red, Green, Wood, Sand, Yellow, Grey, Silver };

QColor ColourOf(Ink ink)
{
    switch (ink) {
        case Ink::Dark:
            return QColor(0x30, 0x30, 0x30);
        case Ink::Blue:
            return QColor(0x1f, 0x5f, 0xb4);
        case Ink::Sky:
            return QColor(0xc8, 0xdc, 0xf4);
        case Ink::Paper:
            return Qt::white;
        case Ink::Red:
            return QColor(0xd0, 0x2c, 0x26);
        case Ink::Green:
            return QColor(0x23, 0x8a, 0x3a);
        case Ink::Wood:
            return QColor(0xc9, 0x95, 0x55);
        case Ink::Sand:
            return QColor(0xf3, 0xe2, 0xb0);
        case Ink::Yellow:
            return QColor(0xf2, 0xc2, 0x3c);
        case Ink::Grey:
            return QColor(0x9a, 0x9a, 0x9a);
        case Ink::Silver:
            return QColor(0xd8, 0xd8, 0xd8);
        case Ink::None:
            break;
    }
    // Alpha 0 is the mark by which DrawOutline leaves out the pen or the brush.
    return Qt::transparent;
}

// One outline of a picture, on the 16 x 16 grid. The path is a list of
// commands: "M x y" moves, "L x y" draws a line, "Z" closes, "R x y w h" is a
// rectangle, "E cx cy rx ry" an ellipse, "A cx cy r start sweep" an arc in
// degrees, counter-clockwise as seen on screen. A stroke with a text writes
// it, bold and as large as fits, into the path's bounds ('#' stands for the
// button's number), sized so that fitTo (the widest text of its kind) fits.
struct Stroke {
    // Rows with the same icon stack in table order: the lens of Preview comes after the page and
    // so covers part of its right edge.
    CommandIcon icon;
    // For a row with a text this is the colour of the letters, and fill, width and dashed have no
    // effect.
    Ink pen;
    Ink fill;
    const char* path;
    // In grid units, so it grows with the picture: 1.5 is 1.5 pixels at size 16 and 3 pixels at
    // size 32.
    float width = 1.0f;
    bool dashed = false;
    const char* text = nullptr;
    // Layers measure "00", so 5 is written no larger than 20; "CAD" has no number and measures
    // itself.
    const char* fitTo = nullptr;
};

using enum CommandIcon;

// Lines on half units fall on whole pixels at 16 x 16.
const Stroke kStrokes[] = {
    {New, Ink::Dark, Ink::Paper, "M3.5 1.5 L10.5 1.5 L13.5 4.5 L13.5 14.5 L3.5 14.5 Z"},
    {New, Ink::Dark, Ink::Silver, "M10.5 1.5 L10.5 4.5 L13.5 4.5 Z"},
    {Open, Ink::Dark, Ink::Yellow, "M1.5 3.5 L6.5 3.5 L7.5 5.5 L13.5 5.5 L13.5 13.5 L1.5 13.5 Z"},
    {Open, Ink::Dark, Ink::Sand, "M1.5 13.5 L4 7.5 L15.5 7.5 L13.5 13.5 Z"},
    {Save, Ink::Dark, Ink::Blue, "M1.5 1.5 L12.5 1.5 L14.5 3.5 L14.5 14.5 L1.5 14.5 Z"},
    {Save, Ink::Dark, Ink::Paper, "R4.5 1.5 7 5"},
    {Save, Ink::Dark, Ink::Silver, "R4.5 9.5 7 5"},
    {Print, Ink::Dark, Ink::Paper, "R4.5 1.5 7 5"},
    {Print, Ink::Dark, Ink::Grey, "R1.5 6.5 13 6"},
    {Print, Ink::Dark, Ink::Paper, "R4.5 10.5 7 4"},
    {Print, Ink::Green, Ink::Green, "R11.5 8 1 1"},
    {Preview, Ink::Dark, Ink::Paper, "M2.5 1.5 L10.5 1.5 L10.5 14.5 L2.5 14.5 Z"},
    {Preview, Ink::Dark, Ink::Sky, "E9.5 8.5 3.5 3.5", 1.2f},
    {Preview, Ink::Dark, Ink::None, "M12 11 L15 14", 2.2f},
    {Undo, Ink::Blue, Ink::None, "A8.5 10 5 0 180", 2.0f},
    {Undo, Ink::Blue, Ink::Blue, "M0.8 8.8 L6.2 8.8 L3.5 12.8 Z"},
    {Copy, Ink::Dark, Ink::Paper, "R1.5 1.5 8 10"},
    {Copy, Ink::Dark, Ink::Paper, "R6.5 4.5 8 10"},
    {Copy, Ink::Blue, Ink::None, "M8.5 7.5 L12.5 7.5 M8.5 9.5 L12.5 9.5 M8.5 11.5 L11.5 11.5"},
    {Redraw, Ink::Green, Ink::None, "A8 8.5 5.5 40 290", 2.0f},
    {Redraw, Ink::Green, Ink::Green, "M9.6 1.2 L15.2 3.6 L11.2 7.6 Z"},
    {BaseView, Ink::Dark, Ink::Sky, "M4.5 8.5 L11.5 8.5 L11.5 14.5 L4.5 14.5 Z"},
    {BaseView, Ink::Dark, Ink::None, "M1.5 9 L8 2.5 L14.5 9", 1.6f},
    {BaseView, Ink::Dark, Ink::Dark, "R7 11 2 3.5"},
    {FitAll, Ink::Blue, Ink::Sky, "R4.5 4.5 7 7"},
    {FitAll, Ink::Dark, Ink::None,
     "M1.5 5 L1.5 1.5 L5 1.5 M11 1.5 L14.5 1.5 L14.5 5 M14.5 11 L14.5 14.5 L11 14.5 M5 14.5 L1.5 14.5 L1.5 "
     "11",
     1.5f},
    {ZoomIn, Ink::Dark, Ink::Paper, "E6.5 6.5 5 5", 1.5f},
    {ZoomIn, Ink::Dark, Ink::None, "M10.2 10.2 L14.5 14.5", 2.6f},
    {ZoomIn, Ink::Blue, Ink::None, "M4 6.5 L9 6.5 M6.5 4 L6.5 9", 1.6f},
    {ZoomOut, Ink::Dark, Ink::Paper, "E6.5 6.5 5 5", 1.5f},
    {ZoomOut, Ink::Dark, Ink::None, "M10.2 10.2 L14.5 14.5", 2.6f},
    {ZoomOut, Ink::Blue, Ink::None, "M4 6.5 L9 6.5", 1.6f},
    {RangeZoom, Ink::Blue, Ink::None, "R1.5 1.5 10 8", 1.0f, true},
    {RangeZoom, Ink::Dark, Ink::Paper, "E9.5 9.5 3.5 3.5", 1.4f},
    {RangeZoom, Ink::Dark, Ink::None, "M12 12 L15 15", 2.4f},
    {Select, Ink::Dark, Ink::Paper, "M3.5 1.5 L3.5 13 L6.5 10.2 L8.8 15 L10.8 14 L8.6 9.4 L12.5 9.4 Z"},
    {RoomRect, Ink::Dark, Ink::Sand, "R2.5 3.5 11 9", 2.0f},
    {RoomLines, Ink::Dark, Ink::Sand, "M2.5 2.5 L9.5 2.5 L9.5 7.5 L13.5 7.5 L13.5 13.5 L2.5 13.5 Z", 2.0f},
    {RoomLines, Ink::Blue, Ink::Blue, "R8.5 1.5 2 2 R12.5 6.5 2 2"},
    {Pillar, Ink::Dark, Ink::Paper, "R3.5 3.5 9 9", 1.5f},
    {Pillar, Ink::Dark, Ink::None, "M3.5 3.5 L12.5 12.5 M12.5 3.5 L3.5 12.5"},
    {Wall, Ink::Dark, Ink::Grey, "M1.5 5.5 L14.5 5.5 L14.5 10.5 L6.5 10.5 L6.5 14.5 L1.5 14.5 Z"},
    {Wall, Ink::Red, Ink::None, "M1 8 L12 8", 1.0f, true},
    {Fitting, Ink::Dark, Ink::Dark, "R0.5 12 3 3.5 R12.5 12 3 3.5"},
    {Fitting, Ink::Blue, Ink::None, "A3.5 13.5 9 0 90"},
    {Fitting, Ink::Dark, Ink::None, "M3.5 13.5 L3.5 4.5", 1.8f},
    {Stairs, Ink::Dark, Ink::Wood,
     "M1.5 14.5 L1.5 11.5 L5 11.5 L5 8 L8.5 8 L8.5 4.5 L12 4.5 L12 1.5 L14.5 1.5 L14.5 14.5 Z"},
    {Equipment, Ink::Dark, Ink::Paper, "R4.5 1.5 7 3"},
    {Equipment, Ink::Dark, Ink::Paper, "E8 10 4.5 5"},
    {Equipment, Ink::Blue, Ink::Sky, "E8 10.5 2.2 3"},
    {Parts, Ink::Dark, Ink::Sand, "M2.5 5.5 L5.5 2.5 L13.5 2.5 L10.5 5.5 Z"},
    {Parts, Ink::Dark, Ink::Wood, "M10.5 5.5 L13.5 2.5 L13.5 10.5 L10.5 13.5 Z"},
    {Parts, Ink::Dark, Ink::Yellow, "R2.5 5.5 8 8"},
    {General, Ink::Dark, Ink::None, "M1.5 14.5 L14.5 1.5", 1.4f},
    {General, Ink::Blue, Ink::None, "E10 10 4 4", 1.4f},
    {General, Ink::Red, Ink::None, "M1.5 4.5 L7.5 4.5 M4.5 1.5 L4.5 7.5"},
    {Delete, Ink::Red, Ink::None, "M3 3 L13 13 M13 3 L3 13", 2.6f},
    {AreaTable, Ink::Dark, Ink::Paper, "R1.5 2.5 13 11"},
    {AreaTable, Ink::Dark, Ink::Sky, "R1.5 2.5 13 3.5"},
    {AreaTable, Ink::Dark, Ink::None, "M1.5 9.5 L14.5 9.5 M6.5 2.5 L6.5 13.5"},
    {CadDrawing, Ink::Blue, Ink::Paper, "R0.5 3.5 15 9"},
    {CadDrawing, Ink::Blue, Ink::None, "R1 4 14 8", 1.0f, false, "CAD", "CAD"},
    {Grid, Ink::Grey, Ink::Paper, "R1.5 1.5 13 13"},
    {Grid, Ink::Grey, Ink::None,
     "M1.5 5.5 L14.5 5.5 M1.5 10.5 L14.5 10.5 M5.5 1.5 L5.5 14.5 M10.5 1.5 L10.5 14.5"},
    {Grid, Ink::Blue, Ink::Blue, "R4.5 4.5 2 2 R9.5 9.5 2 2 R9.5 4.5 2 2 R4.5 9.5 2 2"},
    {PlanInfo, Ink::Dark, Ink::Paper, "M3.5 1.5 L10.5 1.5 L13.5 4.5 L13.5 14.5 L3.5 14.5 Z"},
    {PlanInfo, Ink::Blue, Ink::None, "M5.5 6.5 L11.5 6.5 M5.5 9 L11.5 9 M5.5 11.5 L9.5 11.5"},
    {LayerSettings, Ink::Dark, Ink::Sky, "M1.5 12.5 L5.5 9.5 L14.5 9.5 L10.5 12.5 Z"},
    {LayerSettings, Ink::Dark, Ink::Paper, "M1.5 9 L5.5 6 L14.5 6 L10.5 9 Z"},
    {LayerSettings, Ink::Dark, Ink::Yellow, "M1.5 5.5 L5.5 2.5 L14.5 2.5 L10.5 5.5 Z"},
    {Floor, Ink::Dark, Ink::Sand, "R0.5 0.5 15 15"},
    {Floor, Ink::Dark, Ink::None, "R1 1 14 14", 1.0f, false, "#F", "0F"},
    {Layer, Ink::Blue, Ink::Sky, "R0.5 0.5 15 15"},
    {Layer, Ink::Dark, Ink::None, "R1 1 14 14", 1.0f, false, "#", "00"},
};

// Reads a letter and then as many numbers as that letter takes, until the text ends. A missing
// number counts as 0 and makes the stream fail, so that command is still added and the loop then
// stops.
QPainterPath ParsePath(const char* commands)
{
    QPainterPath path;
    std::istringstream in(commands);
    // Keeps the point as the decimal sign whatever global locale is set; under a decimal comma,
    // "3.5" would be read as 3.
    in.imbue(std::locale::classic());
    char command = 0;
    while (in >> command) {
        double a = 0, b = 0, c = 0, d = 0, e = 0;
        switch (command) {
            case 'M':
                in >> a >> b;
                path.moveTo(a, b);
                break;
            case 'L':
                in >> a >> b;
                path.lineTo(a, b);
                break;
            case 'Z':
                path.closeSubpath();
                break;
            case 'R':
                in >> a >> b >> c >> d;
                path.addRect(a, b, c, d);
                break;
            case 'E':
                in >> a >> b >> c >> d;
                path.addEllipse(QPointF(a, b), c, d);
                break;
            case 'A': {
                in >> a >> b >> c >> d >> e;
                // Qt wants the box of the full circle. "A8.5 10 5 0 180" gives a box at 3.5, 5
                // that is 10 wide and high, and the arc runs from (13.5, 10) over the top to (3.5,
                // 10), where the arrowhead of Undo sits.
                const QRectF box(a - c, b - c, 2 * c, 2 * c);
                // Without this move, arcTo would first draw a line from the current point to the
                // start of the arc.
                path.arcMoveTo(box, d);
                path.arcTo(box, d, e);
                break;
            }
            default:
                // An unknown letter adds nothing, and the characters of its numbers are then read
                // as commands and skipped here too.
                break;
        }
    }
    return path;
}

// Takes its box in grid units. Only the horizontal scale of the painter is read, so the painter
// must be scaled evenly and not rotated.
void DrawText(QPainter& painter, const QRectF& box, const QString& text, const QString& fitTo,
              const QColor& colour)
{
    QFont font("DejaVu Sans");
    font.setBold(true);
    // The largest size at which fitTo fits the box, so that every button of
    // a bar shows its number at the same size.
    const double scale = painter.transform().m11();
    // A box 14 high is tried at 14, 13.5, 13 and so on; if nothing fits, the last size tried, 1.5,
    // stays in the font.
    for (double size = box.height(); size > 1.0; size -= 0.5) {
        // Fonts are sized in whole device pixels, so the measured lengths are divided by the scale
        // again before they are compared with the box. At icon size 32 the scale is 2, and 13.5 is
        // tried as 27 pixels.
        font.setPixelSize(qMax(1, qRound(size * scale)));
        const QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(fitTo) / scale <= box.width() &&
            metrics.capHeight() / scale <= box.height() * 0.8)
            break;
    }
    // Drawn untransformed, so that the glyphs are hinted at the real size.
    painter.save();
    // Must come before the reset, while the grid scale is still known: at icon size 32 the box 1,
    // 1, 14, 14 becomes 2, 2, 28, 28.
    const QRectF target = painter.transform().mapRect(box);
    painter.resetTransform();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(target, Qt::AlignCenter, text);
    // Brings back the grid scale for the rows still to be drawn.
    painter.restore();
}

void DrawOutline(QPainter& painter, const QPainterPath& path, const IconOutline& outline)
{
    QPen pen(outline.pen, outline.width);
    // Transparency is tested first, so an outline without a pen colour stays invisible even when
    // dashed.
    pen.setStyle(outline.pen.alpha() == 0 ? Qt::NoPen : outline.dashed ? Qt::DashLine : Qt::SolidLine);
    // Flat caps end a line exactly at its point; Qt's default square caps would lengthen it by
    // half its width at both ends.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // Qt fills an open path as if it were closed, so rows of open lines use Ink::None as their
    // fill.
    painter.setBrush(outline.fill.alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(outline.fill));
    painter.drawPath(path);
}

}  // namespace

QPixmap DrawCommandIcon(CommandIcon icon, int number, int size)
{
    QPixmap pixmap(size, size);
    // A new pixmap has undefined contents; clearing it keeps the uncovered parts see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The division must be in floating point: size 20 gives a scale of 1.25, where whole numbers
    // would give 1.
    painter.scale(size / 16.0, size / 16.0);
    for (const Stroke& stroke : kStrokes) {
        if (stroke.icon != icon) continue;
        const QPainterPath path = ParsePath(stroke.path);
        // The path of such a row is never drawn; only its bounds are used, as the box for the
        // text.
        if (stroke.text) {
            // For floor 2, "#F" becomes "2F". Pictures without a '#' ignore the number.
            const QString text = QString::fromUtf8(stroke.text).replace('#', QString::number(number));
            DrawText(painter, path.boundingRect(), text, QString::fromUtf8(stroke.fitTo),
                     ColourOf(stroke.pen));
            continue;
        }
        DrawOutline(painter, path,
                    {ColourOf(stroke.pen), ColourOf(stroke.fill), stroke.path, stroke.width, stroke.dashed});
    }
    return pixmap;
}

// Takes the same steps as DrawCommandIcon but with the caller's colours and no texts. The path
// strings need to live only until the call returns.
QPixmap DrawIconOutlines(std::span<const IconOutline> outlines, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);
    for (const IconOutline& outline : outlines) DrawOutline(painter, ParsePath(outline.path), outline);
    return pixmap;
}

QIcon CommandIconOf(CommandIcon icon, int number)
{
    // Without this return the icon would hold five blank pixmaps and would not count as null.
    if (icon == CommandIcon::None) return {};
    QIcon result;
    // Drawing each size from the outlines keeps the lines sharper than scaling one pixmap would.
    for (int size : {16, 20, 24, 32, 48}) result.addPixmap(DrawCommandIcon(icon, number, size));
    return result;
}
