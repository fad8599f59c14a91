#include "parts/part_extent.h"

#include "geometry/sjis_text.h"

#include <algorithm>
#include <limits>

namespace {

struct Box {
    double minX = std::numeric_limits<double>::max();
    double minY = std::numeric_limits<double>::max();
    double maxX = -std::numeric_limits<double>::max();
    double maxY = -std::numeric_limits<double>::max();
    bool taken = false;

    void Take(double x, double y)
    {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        taken = true;
    }
};

// The value under a group code, or nothing.
std::optional<double> Coded(const EntityRecord& e, std::int16_t code)
{
    for (std::size_t i = 0; i < e.codes.size() && i < e.values.size(); ++i)
        if (e.codes[i] == code) return e.values[i];
    return std::nullopt;
}

void TakePairs(const EntityRecord& e, std::size_t pairs, Box& box)
{
    for (std::size_t i = 0; i < pairs && 2 * i + 1 < e.values.size(); ++i)
        box.Take(e.values[2 * i], e.values[2 * i + 1]);
}

void TakeText(const EntityRecord& e, Box& box)
{
    const auto& v = e.values;
    if (v.size() < 3) return;
    const double height = v[2];
    box.Take(v[0], v[1]);
    box.Take(v[0] + double(CountSjisChars(e.text)) * height / 2.0, v[1] + height);
}

void TakeEntity(const EntityRecord& e, Box& box)
{
    switch (e.kind) {
        case EK_POINT:
            TakePairs(e, 1, box);
            break;
        case EK_LINE:
            TakePairs(e, 2, box);
            break;
        case EK_SPLINE:
        case EK_POLYGON:
            TakePairs(e, e.values.size() / 2, box);
            break;
        case EK_CIRCLE:
        case EK_ARC: {
            const auto x = Coded(e, 10), y = Coded(e, 20), r = Coded(e, 40);
            if (!x || !y || !r) break;
            box.Take(*x - *r, *y - *r);
            box.Take(*x + *r, *y + *r);
            break;
        }
        case EK_TEXT:
            TakeText(e, box);
            break;
        case EK_LEADER_TEXT:
            TakeText(e, box);
            if (e.values.size() >= 9) {
                box.Take(e.values[5], e.values[6]);
                box.Take(e.values[7], e.values[8]);
            }
            break;
        default:
            break;
    }
}

}  // namespace

std::optional<PartExtent> ComputeExtent(const EntityList& part)
{
    Box box;
    for (const EntityRecord* e = part.first(); e; e = e->next) TakeEntity(*e, box);
    if (!box.taken) return std::nullopt;
    return PartExtent{box.minX, box.minY, box.maxX, box.maxY};
}

Point2 ReferencePoint(const PartExtent& extent, int basePoint)
{
    switch (basePoint) {
        case kBaseTopLeft:
            return {extent.minX, extent.maxY};
        case kBaseBottomLeft:
            return {extent.minX, extent.minY};
        default:
            return {(extent.minX + extent.maxX) / 2.0, (extent.minY + extent.maxY) / 2.0};
    }
}
