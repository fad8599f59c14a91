// What the tests ask of a drawn picture: the box of its ink, and where two
// pictures differ.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <string>

// The box of the pixels other than the background (opaque); null for none.
inline QRect InkBounds(const QImage& picture, QRgb background)
{
    // Rows read as they are stored: an opaque pixel stores its colour in
    // every 32-bit format.
    const QImage image = picture.depth() == 32 ? picture : picture.convertToFormat(QImage::Format_ARGB32);
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] != background) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Where two pictures of one size differ: the box of the pixels that differ
// and the first of them; empty when they are the same.
inline std::string DifferingPixels(const QImage& a, const QImage& b)
{
    QRect box;
    std::string first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            if (box.isNull())
                first = std::to_string(x) + "," + std::to_string(y) + ": " +
                        QColor(a.pixel(x, y)).name().toStdString() + " for " +
                        QColor(b.pixel(x, y)).name().toStdString();
            box |= QRect(x, y, 1, 1);
        }
    if (box.isNull()) return {};
    return "pixels differ in " + std::to_string(box.x()) + "," + std::to_string(box.y()) + " " +
           std::to_string(box.width()) + "x" + std::to_string(box.height()) + "; first at " + first;
}
