#include "model/painted_band.h"

#include "model/room_types.h"

#include <cmath>

float PaintedBandWidth(std::int16_t kind, std::int16_t subkind, std::int16_t penCode, float widthValue)
{
    // A width that is no number (a damaged drawing's) paints no band.
    const float width = std::isfinite(widthValue) ? std::fabs(widthValue) : 0.0f;
    switch (kind) {
        case EK_WALL:
            return width;
        case EK_WIDE_LINE:
            return RoomTypeHasBand(subkind) ? width : 0.0f;
        case EK_ROOM_RECT:
        case EK_ROOM_POLYGON:
            // Taken whole or refused whole with the band of its outline.
            return RoomTypeHasBand(penCode) ? width : 0.0f;
        default:
            return 0.0f;
    }
}
