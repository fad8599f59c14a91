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

namespace {

// A text's font height and the width of its half-width cell.
struct TextCell {
    double fontHeight = 0.0;
    double width = 0.0;
};

TextCell CellOf(std::span<const float> v, int textStyle)
{
    const double height = std::fabs(double(v[2])), width = std::fabs(double(v[3]));
    return textStyle == 0 ? TextCell{height, width / 2.0} : TextCell{2.0 * width, width};
}

// The frame from `before` to `along` along the baseline from the text's
// top-left corner and from `above` to `down` below it, turned as the glyphs
// turn: by the whole tenths of a degree of the escapement.
std::array<Point2, 4> TurnedFrame(std::span<const float> v, double before, double along, double above,
                                  double down)
{
    const Point2 corner = TextTopLeft(v[0], v[1], v[2], v[4]);
    const int escapement = TextEscapement(v[4]);
    const double turn = double(escapement) / 10.0 * kRadiansPerDegree;
    // Most texts are level: they need no turn worked out.
    const double alongX = escapement == 0 ? 1.0 : std::cos(turn),
                 alongY = escapement == 0 ? 0.0 : std::sin(turn);
    std::array<Point2, 4> frame;
    std::size_t i = 0;
    for (const double a : {before, along}) {
        for (const double d : {above, down})
            frame[i++] = {corner.x + a * alongX + d * alongY, corner.y + a * alongY - d * alongX};
    }
    return frame;
}

}  // namespace

std::array<Point2, 4> TextGlyphFrame(std::span<const float> v, std::size_t bytes, int textStyle)
{
    const TextCell cell = CellOf(v, textStyle);
    const double perByte =
        cell.width > 0.0 ? kCellWidthsPerByte * cell.width : kHeightsPerByte * cell.fontHeight;
    const double margin = kGlyphMarginHeights * cell.fontHeight;
    return TurnedFrame(v, -margin, double(bytes) * perByte + margin, -margin, cell.fontHeight + margin);
}

std::array<Point2, 4> TextLayoutFrame(std::span<const float> v, std::size_t bytes, int textStyle,
                                      const FaceAdvance& face)
{
    const TextCell cell = CellOf(v, textStyle);
    // A text of no width keeps its face's proportions: the advance is a part
    // of its font height.
    const double perByte =
        cell.width > 0.0 ? face.cellsPerByte * cell.width : face.heightsPerByte * cell.fontHeight;
    return TurnedFrame(v, 0.0, double(bytes) * perByte, 0.0, cell.fontHeight);
}
