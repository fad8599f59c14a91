#include "model/text_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
// Angles within this of 0 keep the anchor straight above (x, y).
constexpr float kLevelAngle = 0.1f;
// The escapement is held where the device contexts' logical coordinates are.
constexpr std::int32_t kMostEscapement = 1 << 29;

// A text's glyphs advance along its baseline at most this many of its
// character cells' widths per byte of its string (a full-width character has
// two bytes), whatever its face: the cell width stretches the face's average
// character, and no glyph, not even one from a fallback face, advances more
// than two average characters per byte (a wide Latin face's '@' nearly
// does): a quarter more, to spare.
constexpr double kCellWidthsPerByte = 2.5;
// A text of no width keeps its face's proportions: a glyph advances at most
// one font height (the cell, more than the em) per byte; a quarter more, to
// spare.
constexpr double kHeightsPerByte = 1.25;
// Around the cells the glyphs advance through, in font heights: overhangs,
// accents, underlines and the rounding of the font to whole pixels.
constexpr double kGlyphMarginHeights = 1.0;

// A corner far beyond the float range (from a huge stored height) is held at
// its limit; the view's conversion saturates it further.
float HeldToFloat(double value)
{
    constexpr double kMax = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -kMax, kMax));
}

}  // namespace

Point2 TextTopLeft(float x, float y, float height, float angleDegrees)
{
    if (!(std::fabs(angleDegrees) > kLevelAngle)) return {x, HeldToFloat(double(y) + height)};
    const double a = angleDegrees * kRadiansPerDegree;
    return {HeldToFloat(x - height * std::sin(a)), HeldToFloat(y + height * std::cos(a))};
}

int TextEscapement(float angleDegrees)
{
    const float tenths = angleDegrees * 10.0f;
    if (std::isnan(tenths)) return 0;
    if (tenths >= float(kMostEscapement)) return kMostEscapement;
    if (tenths <= -float(kMostEscapement)) return -kMostEscapement;
    return static_cast<int>(tenths);
}

std::array<Point2, 4> TextGlyphFrame(std::span<const float> v, std::size_t bytes, int textStyle)
{
    const double height = std::fabs(double(v[2])), width = std::fabs(double(v[3]));
    const double fontHeight = textStyle == 0 ? height : 2.0 * width;
    const double cellWidth = textStyle == 0 ? width / 2.0 : width;
    const double perByte = width > 0.0 ? kCellWidthsPerByte * cellWidth : kHeightsPerByte * fontHeight;
    const double margin = kGlyphMarginHeights * fontHeight;
    const Point2 corner = TextTopLeft(v[0], v[1], v[2], v[4]);
    // The glyphs turn by the whole tenths of a degree of the escapement.
    const double turn = double(TextEscapement(v[4])) / 10.0 * kRadiansPerDegree;
    const double alongX = std::cos(turn), alongY = std::sin(turn);
    std::array<Point2, 4> frame;
    std::size_t i = 0;
    for (const double along : {-margin, double(bytes) * perByte + margin}) {
        for (const double down : {-margin, fontHeight + margin})
            frame[i++] = {corner.x + along * alongX + down * alongY,
                          corner.y + along * alongY - down * alongX};
    }
    return frame;
}
