// Which values of an element are coordinates. One table serves the writer,
// which makes them relative to the file's origin, and the reader's
// recentring, which moves them back: a value the one shifts the other
// shifts too.
#include "formats/trl_file.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool OneOf(std::int16_t code, std::initializer_list<std::int16_t> codes)
{
    return std::ranges::find(codes, code) != codes.end();
}

TrlAxis ByCode(bool x, bool y)
{
    return x ? TrlAxis::X : y ? TrlAxis::Y : TrlAxis::None;
}

// A fill's (and, from its fourth value on, a hatching's) points.
TrlAxis FillAxis(std::int16_t code)
{
    return ByCode(OneOf(code, {0, 1, 4, 10, 50, 60, 62}), OneOf(code, {2, 5, 20, 51, 61, 63}));
}

// A dimension's points: 21/22, 23/24, 42/43 and every 10k + 40/41, so that
// a chain's fourth and later points (70/71, 80/81 ...) move with the rest.
TrlAxis DimensionAxis(std::int16_t code)
{
    const bool tens = code >= 40 && (code - 40) % 10 <= 1;
    return ByCode(OneOf(code, {21, 23, 42}) || (tens && code % 10 == 0),
                  OneOf(code, {22, 24, 43}) || (tens && code % 10 == 1));
}

}  // namespace

TrlAxis TrlAxisOfValue(std::int16_t kind, std::span<const std::int16_t> codes, std::size_t i)
{
    const auto even = [i] { return i % 2 == 0 ? TrlAxis::X : TrlAxis::Y; };
    switch (kind) {
        case EK_POINT:
        case EK_CIRCLE:
        case EK_ARC:
        case EK_TEXT:
            return i < 2 ? even() : TrlAxis::None;
        case EK_LINE:
        case EK_HORIZONTAL_LINE:
        case EK_VERTICAL_LINE:
        case EK_IMAGE:
            return i < 4 ? even() : TrlAxis::None;
        case EK_FREE_CURVE:
        case EK_POLYGON:
            return even();
        default:
            break;
    }
    if (i >= codes.size()) return TrlAxis::None;
    const std::int16_t code = codes[i];
    switch (kind) {
        case EK_SPLINE:
            return ByCode(code == 10, code == 20);
        case EK_LEADER_TEXT:
            return ByCode(OneOf(code, {10, 60, 70, 80}), OneOf(code, {20, 61, 71, 81}));
        case EK_DIMENSION:
            return DimensionAxis(code);
        case EK_SOLID_FILL:
            return FillAxis(code);
        case EK_HATCH:
            return i >= 3 ? FillAxis(code) : TrlAxis::None;
        default:
            return TrlAxis::None;
    }
}
