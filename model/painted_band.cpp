#include "model/painted_band.h"

#include <cmath>

namespace {

// Room types, kept in a room's pen code and in its outline's sub-kind.
constexpr std::int16_t kBalconyType = 1;
constexpr std::int16_t kTatamiRoomType = 3;

}  // namespace

float PaintedBandWidth(std::int16_t kind, std::int16_t subkind, std::int16_t penCode, float widthValue)
{
    // A width that is no number (a damaged drawing's) paints no band.
    const float width = std::isfinite(widthValue) ? std::fabs(widthValue) : 0.0f;
    switch (kind) {
        case EK_WALL:
            return width;
        case EK_WIDE_LINE:
            return subkind >= kBalconyType && subkind <= kTatamiRoomType ? width : 0.0f;
        case EK_ROOM_RECT:
        case EK_ROOM_POLYGON:
            // Taken whole or refused whole with the band of its outline.
            return penCode >= kBalconyType && penCode <= kTatamiRoomType ? width : 0.0f;
        default:
            return 0.0f;
    }
}
