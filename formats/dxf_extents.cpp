#include "formats/dxf_extents.h"

#include "platform/cp932.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// A circle's or arc's value under the group code, 0 when it has none.
double ValueByCode(std::span<const std::int16_t> codes, std::span<const float> values, std::int16_t code)
{
    for (std::size_t i = 0; i < codes.size() && i < values.size(); ++i)
        if (codes[i] == code) return values[i];
    return 0.0;
}

std::span<const float> Head(std::span<const float> values, std::size_t count)
{
    return values.first(std::min(values.size(), count));
}

}  // namespace

void ExtentsBox::Take(double x, double y)
{
    // A point that is no number has no place; taken first, it would make
    // the whole box no number and move every element there.
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    if (empty_) {
        box_ = {x, y, x, y};
        empty_ = false;
        return;
    }
    box_.minX = std::min(box_.minX, x);
    box_.minY = std::min(box_.minY, y);
    box_.maxX = std::max(box_.maxX, x);
    box_.maxY = std::max(box_.maxY, y);
}

void ExtentsBox::TakePairs(std::span<const float> values)
{
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) Take(values[i], values[i + 1]);
}

void ExtentsBox::TakeText(std::span<const float> values, std::string_view text)
{
    if (values.size() < 3) return;
    Take(values[0], values[1]);
    Take(values[0] + double(CountCp932Chars(text)) * values[2] / 2.0, values[1] + values[2]);
}

void ExtentsBox::TakeElement(std::int16_t kind, std::span<const std::int16_t> codes,
                             std::span<const float> values, std::string_view text)
{
    switch (kind) {
        case EK_POINT:
            TakePairs(Head(values, 2));
            break;
        case EK_LINE:
            TakePairs(Head(values, 4));
            break;
        case EK_SPLINE:
        case EK_POLYGON:
            TakePairs(values);
            break;
        case EK_CIRCLE:
        case EK_ARC: {
            const double x = ValueByCode(codes, values, 10), y = ValueByCode(codes, values, 20);
            const double r = ValueByCode(codes, values, 40);
            Take(x - r, y - r);
            Take(x + r, y + r);
            break;
        }
        case EK_TEXT:
            TakeText(values, text);
            break;
        case EK_LEADER_TEXT:
            TakeText(values, text);
            if (values.size() >= 9) TakePairs(values.subspan(5, 4));
            break;
        default:
            break;
    }
}

DxfExtents ExtentsBox::Widened() const
{
    if (empty_) return {};
    const double margin = 0.1 * std::max(box_.maxX - box_.minX, box_.maxY - box_.minY);
    return {box_.minX - margin, box_.minY - margin, box_.maxX + margin, box_.maxY + margin};
}

ExtentsBox ExtentsOf(std::int16_t kind, std::span<const std::int16_t> codes, std::span<const float> values,
                     std::string_view text)
{
    ExtentsBox box;
    box.TakeElement(kind, codes, values, text);
    return box;
}

DxfExtents ComputeExtents(const EntityList& list)
{
    ExtentsBox box;
    for (const EntityRecord* e = list.first(); e; e = e->next)
        box.TakeElement(e->kind, e->codes, e->values, e->text);
    return box.Widened();
}

CentringMove CentringMoveOf(const ExtentsBox& box)
{
    if (box.Empty()) return {};
    const DxfExtents extents = box.Widened();
    return {float(kImportCentreX - ((extents.maxX - extents.minX) * 0.5 + extents.minX)),
            float(kImportCentreY - ((extents.maxY - extents.minY) * 0.5 + extents.minY))};
}

void MovePlainElement(std::int16_t kind, std::span<float> values, CentringMove move)
{
    const std::size_t points = std::min<std::size_t>(kind == EK_LINE ? 2 : 1, values.size() / 2);
    for (std::size_t p = 0; p < points; ++p) {
        values[2 * p] += move.dx;
        values[2 * p + 1] += move.dy;
    }
}
