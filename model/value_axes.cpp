#include "model/value_axes.h"

#include "model/entity_record.h"
#include "model/fill_boundary.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool OneOf(std::int16_t code, std::initializer_list<std::int16_t> codes)
{
    return std::ranges::find(codes, code) != codes.end();
}

ValueAxis ByCode(bool x, bool y)
{
    return x ? ValueAxis::X : y ? ValueAxis::Y : ValueAxis::None;
}

// A fill's or hatching's value outside its box and its figures, by its code.
ValueAxis FillAxis(std::int16_t code)
{
    return ByCode(OneOf(code, {0, 1, 4, 10, 50, 60, 62}), OneOf(code, {2, 5, 20, 51, 61, 63}));
}

// A dimension's points: 21/22, 23/24, 42/43 and every 10k + 40/41, so that
// a chain's fourth and later points (70/71, 80/81 ...) move with the rest.
ValueAxis DimensionAxis(std::int16_t code)
{
    const bool tens = code >= 40 && (code - 40) % 10 <= 1;
    return ByCode(OneOf(code, {21, 23, 42}) || (tens && code % 10 == 0),
                  OneOf(code, {22, 24, 43}) || (tens && code % 10 == 1));
}

ValueAxis AxisByCode(std::int16_t kind, std::int16_t code)
{
    switch (kind) {
        case EK_SPLINE:
            return ByCode(code == 10, code == 20);
        case EK_LEADER_TEXT:
            return ByCode(OneOf(code, {10, 60, 70, 80}), OneOf(code, {20, 61, 71, 81}));
        case EK_DIMENSION:
            return DimensionAxis(code);
        case EK_SOLID_FILL:
        case EK_HATCH:
            return FillAxis(code);
        default:
            return ValueAxis::None;
    }
}

// A fill's boundary (from value 0) and a hatching's box (values 3 to 6) and
// boundary (from value 7) by where each value lies: the move tool sets the
// codes of a hatching's box to 0, and a figure's codes after its first may
// be anything, so that only the figures' first codes say what they are.
void PaintAxes(std::int16_t kind, std::span<const std::int16_t> codes, std::vector<ValueAxis>& axes)
{
    std::size_t first = 0;
    if (kind == EK_HATCH) {
        constexpr std::size_t kBox = 3;
        std::fill(axes.begin(), axes.begin() + std::ptrdiff_t(std::min(kBox, axes.size())), ValueAxis::None);
        for (std::size_t i = kBox; i < std::min<std::size_t>(kBox + 4, axes.size()); ++i)
            axes[i] = (i - kBox) % 2 == 0 ? ValueAxis::X : ValueAxis::Y;
        first = kBox + 4;
    }
    // A vertex: x, y; an arc: its centre, radius and start point; a circle:
    // its centre and radius.
    static constexpr ValueAxis kFigure[] = {ValueAxis::X, ValueAxis::Y, ValueAxis::None, ValueAxis::X,
                                            ValueAxis::Y};
    WalkBoundary(codes, axes.size(), first, [&axes](std::int16_t code, std::size_t at) {
        std::copy_n(kFigure, BoundaryFigureValues(code), axes.begin() + std::ptrdiff_t(at));
    });
}

}  // namespace

void ValueAxes(std::int16_t kind, std::span<const std::int16_t> codes, std::size_t count,
               std::vector<ValueAxis>& axes)
{
    axes.assign(count, ValueAxis::None);
    const auto pairs = [&axes](std::size_t n) {
        for (std::size_t i = 0; i < std::min(n, axes.size()); ++i)
            axes[i] = i % 2 == 0 ? ValueAxis::X : ValueAxis::Y;
    };
    switch (kind) {
        case EK_POINT:
        case EK_CIRCLE:
        case EK_ARC:
        case EK_TEXT:
            pairs(2);
            return;
        case EK_LINE:
        case EK_IMAGE:
            pairs(4);
            return;
        case EK_HORIZONTAL_LINE:
        case EK_VERTICAL_LINE:
            // Its place: the y of both ends of a horizontal line, the x of a
            // vertical one.
            for (std::size_t i = kind == EK_HORIZONTAL_LINE ? 1 : 0; i < std::min<std::size_t>(4, count);
                 i += 2)
                axes[i] = kind == EK_HORIZONTAL_LINE ? ValueAxis::Y : ValueAxis::X;
            return;
        case EK_FREE_CURVE:
        case EK_POLYGON:
            pairs(count);
            return;
        default:
            break;
    }
    for (std::size_t i = 0; i < std::min(count, codes.size()); ++i) axes[i] = AxisByCode(kind, codes[i]);
    if (kind == EK_SOLID_FILL || kind == EK_HATCH) PaintAxes(kind, codes, axes);
}

namespace {

template <class Value>
void MoveInto(std::int16_t kind, std::span<const std::int16_t> codes, std::span<const Value> from,
              std::span<float> to, double dx, double dy)
{
    // The axes' storage is kept from one element to the next: an import
    // moves millions of them.
    thread_local std::vector<ValueAxis> axes;
    ValueAxes(kind, codes, from.size(), axes);
    for (std::size_t i = 0; i < from.size(); ++i) {
        const double shift = axes[i] == ValueAxis::X ? dx : axes[i] == ValueAxis::Y ? dy : 0.0;
        to[i] = axes[i] == ValueAxis::None ? float(from[i]) : float(double(from[i]) + shift);
    }
}

}  // namespace

void MoveValues(std::int16_t kind, std::span<const std::int16_t> codes, std::span<const float> from,
                std::span<float> to, double dx, double dy)
{
    MoveInto(kind, codes, from, to, dx, dy);
}

void MoveValues(std::int16_t kind, std::span<const std::int16_t> codes, std::span<const double> from,
                std::span<float> to, double dx, double dy)
{
    MoveInto(kind, codes, from, to, dx, dy);
}
