/*
 * Works out the cell and baseline with the reference point as origin, leaving placing, turning and
 * stretching to the transform.
 */
#include "platform/qt/qt_text_frame.h"

QtTextFrame TextFrameOf(IntPoint reference, unsigned align, int escapement, double horizontalScale,
                        int ascent, int descent, int advance)
{
    const unsigned horizontal = align & TextAlign::HorizontalMask;
    const unsigned vertical = align & TextAlign::VerticalMask;
    const int x = horizontal == TextAlign::Right    ? -advance
                  : horizontal == TextAlign::Center ? -advance / 2
                                                    : 0;
    // Ascent 12 and descent 4 with Bottom put the baseline at -4 and the cell from -16 to 0.
    const int baseline = vertical == TextAlign::Baseline ? 0
                         : vertical == TextAlign::Bottom ? -descent
                                                         : ascent;
    QtTextFrame text;
    text.frame.translate(reference.x, reference.y);
    // Escapement counts tenths of a degree; Qt turns clockwise for positive angles, hence the
    // minus.
    text.frame.rotate(-escapement / 10.0);
    text.frame.scale(horizontalScale, 1.0);
    text.cell = QRect(x, baseline - ascent, advance, ascent + descent);
    text.baseline = QPoint(x, baseline);
    return text;
}
