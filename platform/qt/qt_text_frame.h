// Where a text lands as GDI places it: the reference point, the alignment
// flags and the escapement of the font, in the text's own frame (unturned,
// unstretched) and the transform that turns and stretches that frame onto
// the device.
#pragma once

#include "platform/device_context.h"

#include <QPoint>
#include <QRect>
#include <QTransform>

struct QtTextFrame {
    // Turns the text counter-clockwise on the screen about the reference
    // point by the escapement, and stretches it along its baseline by the
    // font's horizontal scale.
    QTransform frame;
    // The text's cell (its background when opaque) and where its baseline
    // starts, in the frame.
    QRect cell;
    QPoint baseline;
};

// advance: the text's width in the font; ascent and descent the font's.
QtTextFrame TextFrameOf(IntPoint reference, unsigned align, int escapement, double horizontalScale,
                        int ascent, int descent, int advance);
