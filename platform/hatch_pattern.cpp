/*
 * Looks up a style's eight row bytes and picks one bit of them by device position, so a pixel's
 * answer depends on nothing but the style and its coordinates.
 */
#include "platform/hatch_pattern.h"

HatchRows HatchPattern(HatchStyle style)
{
    switch (style) {
        case HatchStyle::Horizontal:
            return {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00};
        case HatchStyle::Vertical:
            return {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08};
        case HatchStyle::FDiagonal:
            return {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
        case HatchStyle::BDiagonal:
            return {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};
        case HatchStyle::Cross:
            return {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08};
        case HatchStyle::DiagCross:
            return {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};
    }
    // A style number outside the table (from a damaged file) hatches horizontally.
    return HatchPattern(HatchStyle::Horizontal);
}

bool HatchPixelSet(HatchStyle style, int deviceX, int deviceY)
{
    const HatchRows rows = HatchPattern(style);
    // Unsigned arithmetic keeps the pattern going left of and above zero: -1 maps to 7, where a
    // signed remainder would be -1. For Vertical at x = 4, 0x08 shifted by 3 gives 1.
    return (rows[unsigned(deviceY) % 8] >> (7 - unsigned(deviceX) % 8)) & 1;
}
