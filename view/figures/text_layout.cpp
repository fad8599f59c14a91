#include "view/figures/text_layout.h"

#include "model/entity_record.h"
#include "view/state/view_coordinates.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
// Angles within this of 0 keep the anchor straight above (x, y).
constexpr float kLevelAngle = 0.1f;
// LOGFONT's FIXED_PITCH.
constexpr std::uint8_t kFixedPitch = 1;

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

TextCellSize TextCellSizeOf(int textStyle, int scaledHeight, int scaledWidth)
{
    if (textStyle == 0) return {scaledHeight, scaledWidth / 2};
    return {2 * scaledWidth, scaledWidth};
}

int TextEscapement(float angleDegrees)
{
    return SaturatingTrunc(angleDegrees * 10.0f);
}

FontSpec TextFont(TextCellSize cell, int escapement, std::string_view faceName)
{
    FontSpec font;
    font.height = cell.height;
    font.width = cell.width;
    font.escapement = escapement;
    font.orientation = 0;
    font.weight = 0;  // the face's default weight
    font.charSet = kShiftJisCharset;
    font.pitchAndFamily = kFixedPitch;
    font.faceName = faceName.empty() ? std::string(kDefaultFontName) : std::string(faceName);
    return font;
}
