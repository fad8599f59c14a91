// The device context's pens, brushes, fonts, colours and raster operations as
// the Qt objects that draw them.
#pragma once

#include "platform/device_context.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>

QColor ToQColor(COLORREF colour);
// The colour's red, green and blue; alpha is dropped.
COLORREF ToColorRef(const QColor& colour);

// Cosmetic pens (one pixel) get GDI's short style runs in device pixels: dash
// 18 on 6 off, dot 3/3, dash-dot 9,6,3,6, dash-dot-dot 9,3,3,3,3,3. A
// non-geometric pen two or more pixels wide is solid with round ends, as GDI
// makes it; a geometric pen keeps its width, caps, joins and dashes.
QPen ToQPen(const PenSpec& pen);

// Hatched brushes use the 8 x 8 device patterns; in opaque background mode the
// pixels between the hatch lines take the background colour, in transparent
// mode they are left alone.
QBrush ToQBrush(const BrushSpec& brush, BackgroundMode bkMode, COLORREF bkColour);

// A logical font as Qt draws it. Qt has no average-character-width request, so
// a font with a width is drawn with a horizontal scale of the natural glyphs.
struct QtFont {
    QFont font;
    double horizontalScale = 1.0;
};
QtFont ToQtFont(const FontSpec& spec);

// The raster operation on devices other than images (printers, pixmaps).
QPainter::CompositionMode ToCompositionMode(RasterOp op);
